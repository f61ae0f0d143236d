/*
 * Makes the engine's singletons in a fixed order, advances them step by step and tears them down
 * again. In a step, posted work and assets come before the scene's update, so that the update sees
 * their results, and after_step listeners run when the frame has ended. Picture collects the scene
 * into a draw list and rasterizes that.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/assets/asset_store.h"
#include "engine/audio/audio.h"
#include "engine/motion/motion.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/rasterizer.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kMaxCanvasHeight = 1850;

// Singletons go in reverse order of first use, so these outlast everything that the game makes.
template <class... Singletons>
void MakeFirst() {
  (Singletons::Inst(), ...);
}

}  // namespace

Vec2 CanvasSizeFor(Vec2 screen_size) {
  // A 1000 by 3000 screen asks for a height of 2304, which is cut to 1850.
  const float height = kCanvasWidth * screen_size.y / screen_size.x;
  return {kCanvasWidth, std::clamp(height, kMinCanvasHeight, kMaxCanvasHeight)};
}

Engine::Engine(Vec2 screen_size) {
  DestroyAll();
  // Listed from the last destroyed to the first, so a new entry belongs after those that its
  // destructor needs.
  MakeFirst<DataFolder, Clock, Random, Device, Application, MainLoop, Audio, AssetStore, Input, Scene>();
  Device::Inst().screen_size = screen_size;
  Scene::Inst().SetCanvasSize(CanvasSizeFor(screen_size));
  Application::Inst().on_pause.Add(*this, [](bool paused) {
    Audio::Inst().SetPaused(paused);
    if (paused) Input::Inst().Cancel();
  });
}

Engine::~Engine() { DestroyAll(); }

void Engine::Step() {
  before_step.Emit();
  Scene& scene = Scene::Inst();
  Clock::Inst().Step();
  Audio::Inst().Step(kStepSeconds);
  MainLoop::Inst().RunPosted();
  AssetStore::Inst().Step();
  scene.Update();
  // Between the two updates, so that LateUpdate sees this step's motion.
  StepMotion(scene.DeltaTime(), kStepSeconds);
  scene.LateUpdate();
  scene.EndFrame();
  after_step.Emit();
}

Bitmap Engine::Picture() const {
  const Vec2 screen = Device::Inst().screen_size;
  const Vec2 canvas = Scene::Inst().CanvasSize();
  DrawList list;
  // The smaller ratio fits the whole canvas when its height was clamped: 1000 by 3000 gives 1.30
  // across and 1.62 up, and 1.30 is used.
  list.SetView(canvas, std::min(screen.x / canvas.x, screen.y / canvas.y));
  Scene::Inst().Draw(list);
  return Rasterize(list);
}

void Engine::DestroyAll() {
  if (Scene* scene = Scene::IfAlive()) scene->Clear();
  DestroySingletons();
}
