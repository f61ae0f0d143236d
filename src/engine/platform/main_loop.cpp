#include "engine/platform/main_loop.h"

#include <mutex>
#include <vector>

// All that other threads touch; it outlives the loop if they do.
struct MainLoop::Inbox {
  void Put(std::uint64_t ticket) {
    const std::lock_guard lock(mutex);
    tickets.push_back(ticket);
  }
  std::vector<std::uint64_t> TakeAll() {
    const std::lock_guard lock(mutex);
    return std::exchange(tickets, {});
  }

  std::mutex mutex;
  std::vector<std::uint64_t> tickets;
};

MainLoop::MainLoop() : inbox_(std::make_shared<Inbox>()) {}

Action MainLoop::Prepare(const Object& owner, Action work) {
  const std::uint64_t ticket = next_ticket_++;
  prepared_[ticket] = Guard(owner, std::move(work));
  return [inbox = inbox_, ticket] { inbox->Put(ticket); };
}

void MainLoop::RunPosted() {
  for (const std::uint64_t ticket : inbox_->TakeAll()) {
    if (auto work = prepared_.extract(ticket)) work.mapped()();
  }
}
