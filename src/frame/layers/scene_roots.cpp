/*
 * Looks up the canvas's fixed children by name on each call and keeps no reference to them.
 */
#include "frame/layers/scene_roots.h"

#include "engine/scene/scene.h"

namespace {

constexpr const char* kBackground = "GameBgLayer";
constexpr const char* kCommonUI = "GameCommonUILayer";
constexpr const char* kTop = "GameTopLayer";
constexpr const char* kPool = "UIObjectPool";

Node& Root(const char* name) {
  Node& canvas = Scene::Inst().Canvas();
  if (!canvas.Find(name)) {
    // All four are added together, so their order stays the same even when TopRoot is asked for
    // first.
    for (const char* each : {kBackground, kCommonUI, kTop, kPool}) canvas.AddChild(each).Stretch();
  }
  return *canvas.Find(name);
}

}  // namespace

Node& BackgroundRoot() { return Root(kBackground); }
Node& CommonUIRoot() { return Root(kCommonUI); }
Node& TopRoot() { return Root(kTop); }
Node& PoolRoot() { return Root(kPool); }
