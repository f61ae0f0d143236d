/*
 * Gives each request its own load but lets loads of the same kind and path share one living asset.
 * Load finds or makes the asset at once; what can wait for a later Step is the decoding of its
 * pictures and the callbacks.
 */
#include "engine/assets/asset_store.h"

#include "engine/assets/asset_load.h"
#include "engine/assets/worker.h"
#include "engine/render/texture.h"

AssetStore::AssetStore() = default;

// Callbacks often hold their own handle, which would keep an unfinished load alive for ever.
AssetStore::~AssetStore() {
  for (const auto& load : pending_) AnyAssetHandle(load).Release();
}

AnyAssetHandle AssetStore::Load(const AssetKind& kind, std::string_view path, Timing timing) {
  auto load = std::make_shared<AssetLoad>();
  // The type is part of the key, so one path can serve two kinds. A map keeps this reference valid
  // even if kind.load adds entries.
  auto& shared = live_[{kind.type, std::string(path)}];
  load->asset = shared.lock();
  if (!load->asset) shared = load->asset = kind.load(path);
  // The load goes on with a null asset and still finishes, so its callbacks run on failure too.
  if (!load->asset) ReportMissingAsset(path);

  if (timing == Timing::Now) {
    load->Finish();
  } else {
    if (worker_ && load->asset) Prepare(*load);
    pending_.push_back(load);
  }
  return AnyAssetHandle(load);
}

void AssetStore::Prepare(AssetLoad& load) {
  std::vector<Sprite> sprites = load.asset->SpritesToPrepare();
  // Null sprites have no texture to ask below.
  std::erase(sprites, Sprite());
  for (const Sprite& sprite : sprites) {
    const Texture& texture = *sprite.GetTexture();
    if (!texture.IsProduced()) load.decodings.push_back({sprite, worker_->Decode(texture.Producer())});
  }
  load.prepared = std::move(sprites);
}

void AssetStore::UseWorker() {
  if (!worker_) worker_ = std::make_unique<Worker>();
}

void AssetStore::Step() {
  // The list is taken out first, so a load started by a callback waits for the next step. Released
  // loads have nothing left to decode and drop out here.
  for (const auto& load : std::exchange(pending_, {})) {
    if (load->IsReady()) {
      load->Finish();
    } else {
      pending_.push_back(load);
    }
  }
}

int AssetStore::LiveCount() const {
  int count = 0;
  // Entries outlive their assets, so the expired ones must not be counted.
  for (const auto& [key, asset] : live_) count += !asset.expired();
  return count;
}
