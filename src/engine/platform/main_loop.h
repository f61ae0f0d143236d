#pragma once

#include <any>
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
  // The same for any number of calls, each of which brings `receive` a message.
  template <class Message>
  std::function<void(Message)> Channel(const Object& owner, std::function<void(const Message&)> receive) {
    return Open(owner, /*once=*/false,
                [receive](const std::any& message) { receive(std::any_cast<const Message&>(message)); });
  }

  // Runs what was posted before this call, in order.
  void RunPosted();

 private:
  struct Inbox;
  struct Receiver {
    Lifeline owner;
    bool once;
    std::function<void(const std::any&)> receive;
  };

  std::function<void(std::any)> Open(const Object& owner, bool once,
                                     std::function<void(const std::any&)> receive);

  std::shared_ptr<Inbox> inbox_;
  std::map<std::uint64_t, Receiver> receivers_;
  std::uint64_t next_ticket_ = 0;
};
