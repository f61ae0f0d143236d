#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/signal.h"

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  virtual void SetDefault(const std::string& key, std::int64_t value, const Object& owner, Action done) = 0;
  // Always asks the server. What it brings has no effect until it is activated.
  virtual void Fetch(const Object& owner, std::function<void(bool fetched)> done) = 0;
  virtual void Activate(const Object& owner, Action done) = 0;
  // Nothing when the value is not an integer.
  virtual std::optional<std::int64_t> GetInteger(const std::string& key) const = 0;
};
