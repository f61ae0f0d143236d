/*
 * Carries messages from any thread to receivers that stay on the main thread. Open files a
 * receiver under a ticket and returns a function that knows just the ticket and the inbox;
 * RunPosted matches the two again.
 */
#include "engine/platform/main_loop.h"

#include <mutex>
#include <vector>

// All that other threads touch; it outlives the loop if they do.
struct MainLoop::Inbox {
  using Letter = std::pair<std::uint64_t, std::any>;

  void Put(Letter letter) {
    const std::lock_guard lock(mutex);
    letters.push_back(std::move(letter));
  }
  std::vector<Letter> TakeAll() {
    const std::lock_guard lock(mutex);
    // Emptied in one go, so receivers run without the lock and whatever they post waits for the
    // next RunPosted.
    return std::exchange(letters, {});
  }

  std::mutex mutex;
  std::vector<Letter> letters;
};

MainLoop::MainLoop() : inbox_(std::make_shared<Inbox>()) {}

Action MainLoop::Prepare(const Object& owner, Action work) {
  return std::bind_front(Open(owner, /*once=*/true, [work = std::move(work)](const std::any&) { work(); }),
                         std::any());
}

std::function<void(std::any)> MainLoop::Open(const Object& owner, bool once,
                                             std::function<void(const std::any&)> receive) {
  // Clears out receivers whose owners died, which would otherwise pile up if their functions were
  // never called.
  std::erase_if(receivers_, [](const auto& each) { return !each.second.owner.IsAlive(); });
  // Tickets are not reused, so a late message cannot reach a newer receiver.
  const std::uint64_t ticket = next_ticket_++;
  receivers_[ticket] = {owner.Life(), once, std::move(receive)};
  return [inbox = inbox_, ticket](std::any message) { inbox->Put({ticket, std::move(message)}); };
}

void MainLoop::RunPosted() {
  for (const auto& [ticket, message] : inbox_->TakeAll()) {
    const auto found = receivers_.find(ticket);
    if (found == receivers_.end()) continue;
    // A copy, because the receiver may call Open, which can erase entries, or may itself be erased
    // on the next line.
    const Receiver receiver = found->second;
    // Erased before it runs: a second call of a prepared action finds no ticket and is skipped.
    if (receiver.once) receivers_.erase(found);
    if (receiver.owner.IsAlive()) receiver.receive(message);
  }
}
