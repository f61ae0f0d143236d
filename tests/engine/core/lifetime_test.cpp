/*
 * Checks that references, guarded calls and signal listeners stop working once their owner is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/signal.h"

namespace {

TEST(Lifetime, RefsGuardsAndListenersDieWithTheirOwner) {
  auto owner = std::make_unique<Object>();
  Object survivor;
  const Ref<Object> ref = *owner;
  std::string calls;
  auto guarded = Guard(*owner, [&] { calls += "guarded"; });
  Signal<> signal;
  // Destroys the owner while the signal is being sent, so its listener further down must be
  // skipped without losing the last one.
  signal.Add(survivor, [&] { owner.reset(); });
  signal.Add(*owner, [&] { calls += "dead"; });
  signal.Add(survivor, [&] { calls += "alive"; });

  signal.Emit();
  guarded();

  EXPECT_FALSE(ref);
  EXPECT_EQ(calls, "alive");
}

}  // namespace
