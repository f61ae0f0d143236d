/*
 * Lets a test tap or swipe by sending pointer events, with a frame stepped after each move and
 * after the release.
 */
#pragma once

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "support/app_fixture.h"

class PointerTest : public AppTest {
 protected:
  void Tap(Vec2 point) { Swipe(point, point, 1); }

  void Swipe(Vec2 from, Vec2 to, int frames) {
    Input::Inst().Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
      Input::Inst().Move(Lerp(from, to, static_cast<float>(frame) / frames));
      Step();
    }
    Input::Inst().Release(to);
    Step();
  }
};
