#pragma once

#include <memory>

#include "engine/core/singleton.h"

// Holds whoever does the work behind a service's interface. The App installs each before the game starts.
template <class Interface>
class Provider : public Singleton<Provider<Interface>> {
 public:
  static void Install(std::unique_ptr<Interface> provider) {
    Provider::Inst().provider_ = std::move(provider);
  }
  static Interface& Get() { return *Provider::Inst().provider_; }

 private:
  std::unique_ptr<Interface> provider_;
};
