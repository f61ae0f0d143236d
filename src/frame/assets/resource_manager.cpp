/*
 * Shares one counted record for each path, so an asset loaded twice goes 1, 2 and must be unloaded
 * twice before its record is dropped. The asset store is asked first and the built-in resources
 * second.
 */
#include "frame/assets/resource_manager.h"

std::shared_ptr<const Asset> ResourceManager::Load(const AssetKind& kind, const std::string& path) {
  if (const auto found = assetDic.find(path); found != assetDic.end()) {
    ++found->second->ReferenceCount;
    return found->second->Result();
  }
  if (const AnyAssetHandle load = LoadAsset(kind, path); load.Succeeded()) {
    assetDic[path] = std::make_unique<AddressableData>(load);
    return load.Result();
  }
  auto built_in = kind.load("Resources/" + path);
  if (built_in) assetDic[path] = std::make_unique<ResourceData>(built_in);
  return built_in;
}

void ResourceManager::UnLoad(const std::string& path) {
  const auto found = assetDic.find(path);
  if (found != assetDic.end() && found->second->Release()) assetDic.erase(found);
}

void ResourceManager::UnLoad(IAssetData* data) {
  // Asynchronous records never enter assetDic, so there is no entry to erase.
  if (data) data->Release();
}

const IAssetData* ResourceManager::Find(const std::string& path) const {
  const auto found = assetDic.find(path);
  return found == assetDic.end() ? nullptr : found->second.get();
}
