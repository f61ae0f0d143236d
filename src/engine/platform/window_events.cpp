/*
 * Routes SDL events to the application, the input and the presenter. Pointer positions pass
 * through the presenter first, so that the game sees canvas units and never window points. Events
 * without a case are ignored.
 */
#include "engine/platform/window_events.h"

#include <SDL_events.h>

#include <cmath>

#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/render/presenter.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"

namespace {

void HandleStateChange(Uint8 change, Presenter& presenter) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED: return Application::Inst().NotifyPause(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    // Any of these ends a pause, but only minimising starts one. Losing focus cancels the input
    // and lets the game run on.
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::Inst().NotifyPause(false);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Input::Inst().Cancel();
    case SDL_WINDOWEVENT_EXPOSED:
    // Both calls matter: Run draws only when the scene has changed, and the presenter skips a
    // frame equal to the last unless it has been invalidated.
    case SDL_WINDOWEVENT_SIZE_CHANGED: presenter.Invalidate(); return Scene::MarkChanged();
  }
}

// SDL reports the first finger as the left button, and that is the one pointer the game has.
void HandleButton(const SDL_MouseButtonEvent& event, const Presenter& presenter) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = presenter.ToCanvas({event.x, event.y});
  if (event.state == SDL_PRESSED) {
    if (Application::Inst().is_dev)
      Log::Info("Press at {},{}", std::lround(position.x), std::lround(position.y));
    Input::Inst().Press(position);
  } else {
    Input::Inst().Release(position);
  }
}

void HandleWheel(const SDL_MouseWheelEvent& event, const Presenter& presenter) {
  int x = 0, y = 0;
  // Reads the pointer's latest known position, since the wheel's own fields used here carry only
  // the amount.
  SDL_GetMouseState(&x, &y);
  Input::Inst().Wheel(presenter.ToCanvas({x, y}), event.preciseY);
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  // A held Escape counts once, or key repeat would go back several times. Backspace below is let
  // repeat, so holding it deletes on.
  if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat) Input::Inst().Back();
  if (key == SDLK_BACKSPACE) Input::Inst().Backspace();
}

}  // namespace

void HandleWindowEvent(const SDL_Event& event, Presenter& presenter) {
  switch (event.type) {
    case SDL_QUIT: return Application::Inst().Quit();
    case SDL_WINDOWEVENT: return HandleStateChange(event.window.event, presenter);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleButton(event.button, presenter);
    // Passed on whether or not a button is down, so telling a drag from a hover is left to Input.
    case SDL_MOUSEMOTION: return Input::Inst().Move(presenter.ToCanvas({event.motion.x, event.motion.y}));
    case SDL_MOUSEWHEEL: return HandleWheel(event.wheel, presenter);
    case SDL_KEYDOWN: return HandleKey(event.key);
    case SDL_TEXTINPUT: return Input::Inst().Type(event.text.text);
  }
}
