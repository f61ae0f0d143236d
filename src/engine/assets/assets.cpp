/*
 * Forwards the game's requests for assets to the store and the sprite catalogue. Beside that it
 * keeps the list of missing names and the chain of sprite recorders, whose innermost member hears
 * of each sprite LoadSprite finds.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <utility>

#include "engine/assets/asset_store.h"
#include "engine/assets/sprite_catalogue.h"
#include "engine/platform/log.h"

namespace {

struct MissingList : Singleton<MissingList> {
  std::vector<std::string> names;
};

SpriteRecorder* recorder = nullptr;  // the innermost

}  // namespace

Sprite LoadSprite(std::string_view address) {
  Sprite sprite = SpriteCatalogue::Inst().Find(address);
  if (!sprite) ReportMissingAsset(address);
  if (recorder && sprite) recorder->sprites.push_back(sprite);
  return sprite;
}

// Becomes the innermost recorder and remembers the one before it, null for the first.
SpriteRecorder::SpriteRecorder() : outer_(std::exchange(recorder, this)) {}

// Recorders must end in the reverse order of their making, since each puts its predecessor back.
// The outer one receives the sprites only now, not while they are found.
SpriteRecorder::~SpriteRecorder() {
  recorder = outer_;
  if (outer_) outer_->sprites.insert(outer_->sprites.end(), sprites.begin(), sprites.end());
}

// Reports nothing when the sprite is unknown, unlike LoadSprite, so it suits a mere question.
bool HasSprite(std::string_view address) { return static_cast<bool>(SpriteCatalogue::Inst().Find(address)); }

AnyAssetHandle LoadAsset(const AssetKind& kind, std::string_view path) {
  return AssetStore::Inst().Load(kind, path, AssetStore::Timing::Now);
}

AnyAssetHandle LoadAssetAsync(const AssetKind& kind, std::string_view path) {
  return AssetStore::Inst().Load(kind, path, AssetStore::Timing::Later);
}

void ReportMissingAsset(std::string_view what) {
  auto& names = MissingList::Inst().names;
  // Each name is kept and logged once, however often it is asked for.
  if (std::ranges::find(names, what) != names.end()) return;
  names.emplace_back(what);
  Log::Warn("Missing asset: {}", what);
}

const std::vector<std::string>& MissingAssets() { return MissingList::Inst().names; }

int LiveAssetCount() { return AssetStore::Inst().LiveCount() + SpriteCatalogue::Inst().LiveCount(); }
