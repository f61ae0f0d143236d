#pragma once

#include <memory>

#include "engine/assets/asset_handle.h"

enum class AssetDataEnum { Resource, Addressable };

// The record of one loaded asset.
class IAssetData : public Object {
 public:
  virtual AssetDataEnum Type() const { return AssetDataEnum::Addressable; }
  // True when that freed the asset.
  virtual bool Release() = 0;
  virtual bool IsValid() const { return true; }
  virtual bool IsDone() const { return true; }
  virtual std::shared_ptr<const Asset> Result() const = 0;
  bool IsLoading() const { return IsValid() && !IsDone(); }

  int ReferenceCount = 1;
};

// A built-in resource, which the asset store knows nothing of.
class ResourceData : public IAssetData {
 public:
  explicit ResourceData(std::shared_ptr<const Asset> asset) : obj(std::move(asset)) {}

  AssetDataEnum Type() const override { return AssetDataEnum::Resource; }
  bool Release() override;
  std::shared_ptr<const Asset> Result() const override { return obj; }

 private:
  std::shared_ptr<const Asset> obj;
};

// A finished load from the asset store, shared by counting.
class AddressableData : public IAssetData {
 public:
  explicit AddressableData(AnyAssetHandle load) : handle(std::move(load)) {}

  bool Release() override;
  std::shared_ptr<const Asset> Result() const override { return handle.Result(); }

 protected:
  AnyAssetHandle handle;
};

// An asynchronous load, which belongs to one owner. Releasing it also cancels its callbacks.
class AddressableAnsycData : public AddressableData {
 public:
  using AddressableData::AddressableData;

  bool Release() override;
  bool IsValid() const override { return handle.IsValid(); }
  bool IsDone() const override { return handle.IsDone(); }
};
