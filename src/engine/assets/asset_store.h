#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/singleton.h"

class Worker;

// Shares each asset among its loads, and finishes asynchronous loads. Game code uses the functions of
// assets.h.
class AssetStore : public Singleton<AssetStore> {
 public:
  enum class Timing { Now, Later };

  AssetStore();
  ~AssetStore() override;

  AnyAssetHandle Load(const AssetKind& kind, std::string_view path, Timing timing);

  // From now on an asynchronous load decodes its pictures on the worker thread, and may take several steps.
  void UseWorker();
  // Finishes the loads that were started before this step and are ready, oldest first.
  void Step();

  int LiveCount() const;

 private:
  void Prepare(AssetLoad& load);

  std::map<std::pair<std::type_index, std::string>, std::weak_ptr<const Asset>> live_;
  std::vector<std::shared_ptr<AssetLoad>> pending_;
  std::unique_ptr<Worker> worker_;
};
