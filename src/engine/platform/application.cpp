/*
 * Compares system notices with stored flags, so that repeated ones are dropped before the signals
 * go out.
 */
#include "engine/platform/application.h"

#include "engine/platform/log.h"

void Application::NotifyPause(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  Log::Info("{}", paused ? "Paused" : "Resumed");
  on_pause.Emit(paused);
}

void Application::NotifyQuitting() {
  Quit();
  // Set before the signals, so a quit notice from a listener does not send them again.
  if (std::exchange(quitting_, true)) return;
  on_finishing.Emit();
  on_quitting.Emit();
  Log::Info("Closed");
}
