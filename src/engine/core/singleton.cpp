/*
 * Holds a destroyer for each living singleton and runs them from the back.
 */
#include "engine/core/singleton.h"

#include <vector>

namespace {

std::vector<void (*)()>& Destroyers() {
  static std::vector<void (*)()> destroyers;
  return destroyers;
}

}  // namespace

void RememberSingleton(void (*destroy)()) { Destroyers().push_back(destroy); }

void DestroySingletons() {
  while (!Destroyers().empty()) {
    const auto destroy = Destroyers().back();
    // Popped before the call, since a destructor may make another singleton and so push onto this
    // list.
    Destroyers().pop_back();
    destroy();
  }
}
