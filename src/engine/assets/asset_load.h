#pragma once

#include <future>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/signal.h"
#include "engine/render/bitmap.h"

// What the copies of a handle share. Only the store and the handle look inside.
struct AssetLoad {
  enum class State { Loading, Done, Released };

  struct Decoding {
    Sprite sprite;
    std::future<Bitmap> picture;
  };

  bool IsReady() const;
  void Finish();

  State state = State::Loading;
  std::shared_ptr<const Asset> asset;
  std::vector<Decoding> decodings;
  std::vector<Sprite> prepared;  // held until the load ends, so that the decoding was not in vain
  std::vector<Action> callbacks;
};
