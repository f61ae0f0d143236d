#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/render/sprite.h"

// "SpriteAtlas/Kit/coin" is sprite "coin" of atlas "SpriteAtlas/Kit". Null, and recorded as missing, when
// unknown.
Sprite LoadSprite(std::string_view address);
bool HasSprite(std::string_view address);

// Keeps every sprite that LoadSprite finds while it lives. Main thread only; they may nest.
class SpriteRecorder {
 public:
  SpriteRecorder();
  SpriteRecorder(const SpriteRecorder&) = delete;
  SpriteRecorder& operator=(const SpriteRecorder&) = delete;
  ~SpriteRecorder();

  std::vector<Sprite> sprites;

 private:
  SpriteRecorder* outer_;
};

// How the store makes assets of one kind.
struct AssetKind {
  template <class Kind>
  static AssetKind Of() {
    return {typeid(Kind),
            [](std::string_view path) -> std::shared_ptr<const Asset> { return Kind::Load(path); }};
  }

  const std::type_info& type;
  std::shared_ptr<const Asset> (*load)(std::string_view path);
};

AnyAssetHandle LoadAsset(const AssetKind& kind, std::string_view path);
AnyAssetHandle LoadAssetAsync(const AssetKind& kind, std::string_view path);

// Kind is Atlas, Template, SoundClip, Font or any other Asset. The handle is done on return.
template <class Kind>
AssetHandle<Kind> LoadAsset(std::string_view path) {
  return AssetHandle<Kind>(LoadAsset(AssetKind::Of<Kind>(), path));
}

// Finishes on a later step: the next one, unless a window has pictures to decode for it.
template <class Kind>
AssetHandle<Kind> LoadAssetAsync(std::string_view path) {
  return AssetHandle<Kind>(LoadAssetAsync(AssetKind::Of<Kind>(), path));
}

// `callback(AssetHandle<Kind>)` runs on success and on failure, whether or not the returned handle is kept.
template <class Kind, class Callback>
AssetHandle<Kind> LoadAssetAsync(std::string_view path, const Object& owner, Callback callback) {
  auto handle = LoadAssetAsync<Kind>(path);
  handle.OnComplete(owner, [handle, callback = std::move(callback)]() mutable { callback(handle); });
  return handle;
}

// A missing asset or animation never stops the game; it is recorded once, so that the tests can fail on it.
void ReportMissingAsset(std::string_view what);
const std::vector<std::string>& MissingAssets();

int LiveAssetCount();  // loaded assets and held sprites
