#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"

// Hands work over to the start of the next step. Work whose owner is gone by then is dropped.
class MainLoop : public Singleton<MainLoop> {
 public:
  MainLoop();

  // Main thread only.
  void Post(const Object& owner, Action work) { Prepare(owner, std::move(work))(); }
  // Main thread only, but the result may be copied and called on any thread, at any time: it posts
  // `work`, once. The work and its owner never leave the main thread, so it may hold Refs.
  Action Prepare(const Object& owner, Action work);

  // Runs what was posted before this call, in order.
  void RunPosted();

 private:
  struct Inbox;

  std::shared_ptr<Inbox> inbox_;
  std::map<std::uint64_t, Action> prepared_;
  std::uint64_t next_ticket_ = 0;
};
