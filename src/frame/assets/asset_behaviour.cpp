/*
 * Keeps a component's own account of its loads, so that each reference it took is given back to
 * ResourceManager once. Atlases are also kept by path, which lets later sprites from the same
 * atlas skip the load.
 */
#include "frame/assets/asset_behaviour.h"

#include <algorithm>

#include "engine/assets/atlas.h"
#include "engine/ui/image.h"

AssetBehaviour::~AssetBehaviour() {
  // At shutdown the manager may go first, and then there is nothing to give back to.
  if (ResourceManager::IfAlive()) UnLoadAll();
}

void AssetBehaviour::SetSpriteFromAtlasAnsyc(const std::string& atlasPath, const std::string& spriteName,
                                             const Ref<Image>& image,
                                             const std::function<void(Sprite)>& success, bool setNative) {
  if (!image) return;
  image->SetSprite(Sprite());
  // Captured by value, since the load may finish after this call has returned; the image is tested
  // again because it may be gone by then.
  const auto show = [=](const Atlas& atlas) {
    const Sprite sprite = atlas.GetSprite(spriteName);
    if (image) {
      image->SetSprite(sprite).SetActive(true);
      if (setNative) image->SetNativeSize();
    }
    if (success) success(sprite);
  };

  if (const auto held = atlasHandleDic.find(atlasPath); held != atlasHandleDic.end()) {
    if (held->second->IsValid()) show(static_cast<const Atlas&>(*held->second->Result()));
    return;
  }
  image->SetActive(false);
  // The callback needs its own record, which exists only once the load has begun.
  const auto record = std::make_shared<std::weak_ptr<IAssetData>>();
  *record = LoadAnsyc<Atlas>(atlasPath, [this, atlasPath, record, show](const Atlas& atlas) {
    // Two requests may load one atlas at the same time. The later arrival takes the entry and
    // releases the earlier record; for the first arrival the old entry is null, which UnLoadHandle
    // accepts.
    UnLoadHandle(std::exchange(atlasHandleDic[atlasPath], record->lock()));
    show(atlas);
  });
}

void AssetBehaviour::UnLoad(const std::string& path) {
  const auto found = std::ranges::find(LoadedAssetKey, path);
  if (found != LoadedAssetKey.end()) LoadedAssetKey.erase(found);
  ResourceManager::Inst().UnLoad(path);
}

void AssetBehaviour::UnLoadHandle(
    std::shared_ptr<IAssetData> assetData) {  // NOLINT(performance-unnecessary-value-param)
  std::erase(LoadedHandle, assetData);
  ResourceManager::Inst().UnLoad(assetData.get());
}

void AssetBehaviour::UnLoadAll() {
  for (const std::string& path : std::exchange(LoadedAssetKey, {})) ResourceManager::Inst().UnLoad(path);
  for (const auto& record : std::exchange(LoadedHandle, {})) ResourceManager::Inst().UnLoad(record.get());
  atlasHandleDic.clear();
}
