#include "engine/platform/application.h"

void Application::NotifyPause(bool paused) {
  if (std::exchange(paused_, paused) != paused) on_pause.Emit(paused);
}

void Application::NotifyQuitting() {
  Quit();
  if (!std::exchange(quitting_, true)) on_quitting.Emit();
}
