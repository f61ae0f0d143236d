/*
 * Renders the current scene to a bitmap in memory by way of a draw list, so tests can check what
 * it looks like pixel by pixel.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/rasterizer.h"
#include "engine/scene/scene.h"

// A scene of its own for each test, and pictures of it.
class PictureTest : public testing::Test {
 protected:
  static Node& Canvas() { return Scene::Inst().Canvas(); }

  static DrawList Frame(float pixels_per_unit = 1) {
    DrawList list;
    list.SetView(Scene::Inst().CanvasSize(), pixels_per_unit);
    Scene::Inst().Draw(list);
    return list;
  }
  static Bitmap Picture(float pixels_per_unit = 1) { return Rasterize(Frame(pixels_per_unit)); }

  // As a member it is built anew for each test and destroyed with it.
  Engine engine_{{kCanvasWidth, kMinCanvasHeight}};
};
