#pragma once

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

struct Bitmap;

// 768 wide, and as high as the screen's shape asks for, within what the layouts are made for.
Vec2 CanvasSizeFor(Vec2 screen_size);

// One life of the engine. It starts from a clean slate and takes the scene and all singletons with it,
// so only one may exist at a time.
class Engine : public Object {
 public:
  explicit Engine(Vec2 screen_size);
  ~Engine() override;

  // Advances everything by kStepSeconds.
  void Step();
  // The scene as it is now, at the screen's resolution.
  Bitmap Picture() const;

  // Destroys the scene while its hooks can still reach the singletons, and then those.
  static void DestroyAll();

  Signal<> before_step;
  Signal<> after_step;
};
