#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/core/singleton.h"
#include "engine/scene/component.h"
#include "frame/layers/layer_name.h"

class Template;

// Marks an item with the screen and the template that it is pooled under.
class ObjectPoolItem : public Component {
 public:
  void SetPath(ELayerName layer, std::string path) {
    m_eLayerName = layer;
    m_pPath = std::move(path);
  }
  const std::string& GetPath() const { return m_pPath; }
  ELayerName GetELayerName() const { return m_eLayerName; }

 private:
  ELayerName m_eLayerName = ELayerName::None;
  std::string m_pPath;
};

// Keeps items that come and go often, such as cards and score texts, for as long as their screen is open.
class UIObjectPool : public Singleton<UIObjectPool> {
 public:
  // An active item at scale 1 under `parent`; null when the template is missing.
  Node* GetObjectItemFormPool(ELayerName eLayerName, const std::string& path, Node& parent);
  void ReturnItemToPool(Node& item);
  void CleanPoolByLayerName(ELayerName eLayerName);

 private:
  Node* TakeIdleItem(ELayerName layer, const std::string& path, Node& parent);
  Node* MakeItem(ELayerName layer, const std::string& path, Node& parent);

  std::map<ELayerName, std::map<std::string, std::vector<Ref<Node>>>> pObjectPools;  // oldest first
  std::map<ELayerName, std::map<std::string, AssetHandle<Template>>> pAllObjHandleDicByLayerName;
};
