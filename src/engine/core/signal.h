#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

using Action = std::function<void()>;

// A list of listeners, each of which dies with its owner.
template <class... Args>
class Signal {
 public:
  void Add(const Object& owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners_, [](const Listener& each) { return !each.owner.IsAlive(); });
    listeners_.push_back({owner.Life(), std::move(listener)});
  }
  void Remove(const Object& owner) {
    std::erase_if(listeners_, [&](const Listener& each) { return each.owner == owner.Life(); });
  }
  void Clear() { listeners_.clear(); }

  // Calls those who listened when it began, in order; they may add and remove listeners meanwhile.
  void Emit(Args... args) const {
    for (const Listener& each : std::vector(listeners_)) {
      if (each.owner.IsAlive()) each.call(args...);
    }
  }

  int Count() const {
    int count = 0;
    for (const Listener& each : listeners_) count += each.owner.IsAlive();
    return count;
  }

 private:
  struct Listener {
    Lifeline owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
};
