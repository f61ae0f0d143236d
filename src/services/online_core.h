#pragma once

#include <string>

#include "engine/core/signal.h"

enum class DependencyStatus { kAvailable = 0, kUnavailableOther = 7 };

// What the online services need of the device before any of them can start.
class OnlineCore {
 public:
  virtual ~OnlineCore() = default;
  virtual void CheckAndFixDependencies(const Object& owner, std::function<void(DependencyStatus)> done) = 0;
  // Calls back whether or not it worked.
  virtual void Initialize(const std::string& environment, const Object& owner, Action done) = 0;
};
