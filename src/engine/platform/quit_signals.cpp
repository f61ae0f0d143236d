#include "engine/platform/quit_signals.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> arrived = false;

}  // namespace

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { arrived = true; };
  // A closed terminal or session hangs up: the game is being closed just the same.
  for (const int quit : {SIGINT, SIGTERM, SIGHUP}) sigaction(quit, &action, nullptr);
  // Nor may a reader of the output that goes away cost the player's progress.
  std::signal(SIGPIPE, SIG_IGN);
}

bool QuitSignalArrived() { return arrived; }
