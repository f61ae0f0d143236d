#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "frame/assets/resource_manager.h"

class Image;

// A component that records the assets it loads, and gives them all back when it goes.
class AssetBehaviour : public Component {
 public:
  ~AssetBehaviour() override;

  // Kind is Template, Atlas or any other asset. Null when there is none.
  template <class Kind>
  std::shared_ptr<const Kind> Load(const std::string& path) {
    auto asset = ResourceManager::Inst().Load<Kind>(path);
    if (asset) LoadedAssetKey.push_back(path);
    return asset;
  }

  template <class Kind>
  std::shared_ptr<AddressableAnsycData> LoadAnsyc(const std::string& path,
                                                  std::function<void(const Kind&)> success,
                                                  Action failure = nullptr, bool AutoSave = true) {
    auto record =
        ResourceManager::Inst().LoadAsync<Kind>(path, *this, std::move(success), std::move(failure));
    if (AutoSave) LoadedHandle.push_back(record);
    return record;
  }

  // The image is hidden until the atlas arrives; once this object has the atlas, it all happens at once.
  void SetSpriteFromAtlasAnsyc(const std::string& atlasPath, const std::string& spriteName,
                               const Ref<Image>& image, const std::function<void(Sprite)>& success = nullptr,
                               bool setNative = false);

  void UnLoad(const std::string& path);
  // By value: the caller may pass the very entry that is erased.
  void UnLoadHandle(std::shared_ptr<IAssetData> assetData);  // NOLINT(performance-unnecessary-value-param)
  void UnLoadAll();

 private:
  std::vector<std::string> LoadedAssetKey;  // an entry for each reference taken
  std::vector<std::shared_ptr<IAssetData>> LoadedHandle;
  std::map<std::string, std::shared_ptr<IAssetData>> atlasHandleDic;
};
