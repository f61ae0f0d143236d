#include "engine/platform/quit_signals.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> arrived = false;

}  // namespace

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { arrived = true; };
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // Nor may a reader of the output that goes away cost the player's progress.
  std::signal(SIGPIPE, SIG_IGN);
}

bool QuitSignalArrived() { return arrived; }
