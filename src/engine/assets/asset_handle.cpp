/*
 * Takes a load from Loading to Done or Released and lets the handles that share it ask for its
 * state. Finish hands the decoded pictures to their textures before the callbacks run, so a
 * callback finds them ready.
 */
#include "engine/assets/asset_handle.h"

#include <algorithm>

#include "engine/assets/asset_load.h"
#include "engine/render/texture.h"

using State = AssetLoad::State;

bool AssetLoad::IsReady() const {
  return std::ranges::all_of(decodings, [](const Decoding& each) {
    // A wait of zero seconds asks without blocking. A load with nothing to decode is ready at
    // once.
    return each.picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
}

void AssetLoad::Finish() {
  if (state != State::Loading) return;
  // Set before the callbacks, so that they see a finished load and a nested Finish or Wait does
  // nothing.
  state = State::Done;
  for (Decoding& each : std::exchange(decodings, {})) {
    Texture& texture = *each.sprite.GetTexture();
    // Another load may have produced the texture meanwhile. Otherwise get() blocks until the
    // worker is through, which is how Wait finishes early.
    if (!texture.IsProduced()) texture.Supply(each.picture.get());
  }
  for (const Action& callback : std::exchange(callbacks, {})) {
    // A callback may release the load, and the remaining ones are then skipped.
    if (state == State::Done) callback();
  }
}

bool AnyAssetHandle::IsValid() const { return load_ && load_->state != State::Released; }

bool AnyAssetHandle::IsDone() const { return !load_ || load_->state != State::Loading; }

std::shared_ptr<const Asset> AnyAssetHandle::Result() const {
  return load_ && load_->state == State::Done ? load_->asset : nullptr;
}

void AnyAssetHandle::Wait() const {
  // A callback may overwrite this very handle.
  if (const auto load = load_) load->Finish();
}

void AnyAssetHandle::OnComplete(const Object& owner, std::function<void()> callback) const {
  if (!IsValid()) return;
  if (IsDone()) return callback();
  load_->callbacks.emplace_back(Guard(owner, std::move(callback)));
}

void AnyAssetHandle::Release() {
  // Clears the shared record, so all copies of the handle see the release, and the asset, pictures
  // and callbacks are let go.
  if (const auto load = std::exchange(load_, nullptr)) *load = {.state = State::Released};
}
