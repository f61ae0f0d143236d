#pragma once

#include <functional>
#include <memory>

#include "engine/assets/asset.h"
#include "engine/core/object.h"

struct AssetLoad;

// One load of an asset of any kind. Copies share the load, which ends with Release() or with the last copy.
// The asset itself is freed when its last load has ended and nobody holds its result.
class AnyAssetHandle {
 public:
  AnyAssetHandle() = default;
  explicit AnyAssetHandle(std::shared_ptr<AssetLoad> load) : load_(std::move(load)) {}

  bool operator==(const AnyAssetHandle&) const = default;
  bool IsValid() const;  // started and not released
  bool IsDone() const;   // not loading, whatever the outcome
  bool Succeeded() const { return Result() != nullptr; }
  std::shared_ptr<const Asset> Result() const;  // null unless done and found

  void Wait() const;  // finishes the load now, callbacks included
  // Calls back on success and on failure, at once when already done; never after Release() or the owner's
  // end.
  void OnComplete(const Object& owner, std::function<void()> callback) const;
  void Release();

 private:
  std::shared_ptr<AssetLoad> load_;
};

template <class Kind>
class AssetHandle : public AnyAssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(AnyAssetHandle handle) : AnyAssetHandle(std::move(handle)) {}

  std::shared_ptr<const Kind> Result() const {
    return std::dynamic_pointer_cast<const Kind>(AnyAssetHandle::Result());
  }
};
