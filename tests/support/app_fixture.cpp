/*
 * Owns the App of a test and runs frames only when told to. Restart and the destructor both go
 * through Stop, which checks for missing assets, unless they are allowed, before it destroys the
 * App.
 */
#include "support/app_fixture.h"

#include <cmath>

#include "app/app.h"
#include "engine/platform/clock.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene.h"

AppTest::AppTest() : app_(std::make_unique<App>(options)) {}

AppTest::~AppTest() { Stop(); }

Node& AppTest::Canvas() { return Scene::Inst().Canvas(); }

void AppTest::Step(int frames) {
  for (; frames > 0; --frames) app_->GetEngine().Step();
}

void AppTest::Wait(double seconds) { Step(static_cast<int>(std::lround(seconds * kStepsPerSecond))); }

void AppTest::Skip(double seconds) { Clock::Inst().Skip(TimeSpan::FromSeconds(seconds)); }

Bitmap AppTest::Picture() { return app_->GetEngine().Picture(); }

void AppTest::Restart() {
  // Taken before the old App goes, so that the next one starts at this time and not at the fixed
  // one.
  options.now = DateTime::Now();
  Stop();
  app_ = std::make_unique<App>(options);
}

void AppTest::Stop() {
  if (!allows_missing_) ExpectNoMissingAssets();
  app_.reset();
}
