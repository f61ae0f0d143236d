#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "frame/layers/layer_name.h"

class Node;
class Template;
class TextTipsLayer;
class VHLayer;

// Opens and closes screens, and keeps the stack of those that are open.
class LayerManagement : public Singleton<LayerManagement> {
 public:
  LayerManagement();
  static LayerManagement& Instance() { return Inst(); }

  // Opens the screen on a later frame. Dropped while another is loading, and when this one is open.
  void ShowLayer(ELayerName name) { ShowLayer(name, *this, nullptr); }
  void ShowLayer(ELayerName name, const Object& owner, std::function<void(VHLayer&)> on_open);
  void DismissLayer(ELayerName name);
  void RemoveAllCommonLayer();

  // True when the screen is NOT open. A name stays open until the end of its closing.
  bool IsAddLayer(ELayerName name) const { return !m_pLayerTagDic.contains(name); }
  void AddLayer(ELayerName name) { m_pLayerTagDic.insert(name); }
  // Forgets the name and tells everyone; leaves the screen's node alone.
  void RemovesLayer(ELayerName name);
  int GetLayerCount() const { return static_cast<int>(m_pAllLayerStack.size()); }
  bool HasFullWindow(ELayerName except) const;

  // Hides the screens that a full-window screen covers.
  void ShowLayerComplete();
  // Takes a closing screen off the stack, and shows those that it covered.
  void PreRemoveLayer(ELayerName name);

  void ShowTips(const std::string& text);
  // The confirm dialog, outside the stack. A key of 0 keeps the dialog's own title or button text.
  void ShowMessageWithOKAndCancel(int contentKey, int titleKey, int confirmBtnKey, int cancelBtnKey,
                                  const Object& owner, Action confirmCall, Action cancelCall = nullptr);
  // The same dialog with only its OK button, over every screen: something the player should know, with
  // nothing to choose.
  void ShowWarning(int contentKey);

  // The path of a template's variant in the current language; empty for a blank path.
  static std::string GetLanguageOfGameObject(const std::string& path);

  Ref<Node> m_pGameTopLayerTrans;
  Ref<Node> m_pGameCommonUILayerTrans;
  bool bIsLoadingLayer = false;

 private:
  VHLayer* BringUp(ELayerName name, const Template& layout);

  Ref<TextTipsLayer> m_pTextTipsLayer;
  AssetHandle<Template> tipHandle;
  AssetHandle<Template> arriving_;  // the load in flight
  std::map<ELayerName, AssetHandle<Template>> pAllOperationHandles;
  std::vector<Ref<VHLayer>> m_pAllLayerStack;  // bottom first
  std::set<ELayerName> m_pLayerTagDic;
};
