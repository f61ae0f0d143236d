#pragma once

#include <map>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "frame/assets/asset_data.h"

// Loads assets by path and counts who holds them.
class ResourceManager : public Singleton<ResourceManager> {
 public:
  // From the asset store, or else from the built-in resources under "Resources/". Null when neither has it.
  template <class Kind>
  std::shared_ptr<const Kind> Load(const std::string& path) {
    return std::dynamic_pointer_cast<const Kind>(Load(AssetKind::Of<Kind>(), path));
  }

  // The callbacks may be empty, and die with `owner`.
  template <class Kind>
  std::shared_ptr<AddressableAnsycData> LoadAsync(const std::string& path, const Object& owner,
                                                  std::function<void(const Kind&)> success,
                                                  const Action& failure = nullptr) {
    return std::make_shared<AddressableAnsycData>(
        LoadAssetAsync<Kind>(path, owner, [success, failure](AssetHandle<Kind> load) {
          if (const auto asset = load.Result()) {
            if (success) success(*asset);
            return;
          }
          if (failure) failure();
          load.Release();
        }));
  }

  void UnLoad(const std::string& path);
  void UnLoad(IAssetData* data);

  // Null unless the path is loaded.
  const IAssetData* Find(const std::string& path) const;

 private:
  std::shared_ptr<const Asset> Load(const AssetKind& kind, const std::string& path);

  std::map<std::string, std::unique_ptr<IAssetData>> assetDic;
};
