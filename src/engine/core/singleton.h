#pragma once

#include "engine/core/object.h"

// Destroys every singleton, the newest first. The next use of each makes a fresh one.
void DestroySingletons();

void RememberSingleton(void (*destroy)());

// `class Shop : public Singleton<Shop>` gives `Shop::Inst()`, made on first use and destroyed with the App.
// A constructor must not reach its own Inst(); destructors reach other singletons through IfAlive().
template <class T>
class Singleton : public Object {
 public:
  static T& Inst() {
    if (!instance_) {
      instance_ = new T;
      RememberSingleton([] { delete std::exchange(instance_, nullptr); });
    }
    return *instance_;
  }
  static T* IfAlive() { return instance_; }

 private:
  static inline T* instance_ = nullptr;
};
