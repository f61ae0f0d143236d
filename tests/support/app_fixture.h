#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/test_setting.h"

class App;
class Node;
struct Bitmap;

// An App with all templates and an empty scene: the game is not launched. It has a data folder of its own
// and RepeatableOptions, and fails on any missing asset.
class AppTest : public testing::Test {
 protected:
  AppTest();
  ~AppTest() override;

  Node& Canvas();
  void Step(int frames = 1);
  void Wait(double seconds);
  void Skip(double seconds);  // moves the calendar clock without running frames
  Bitmap Picture();

  // A new App from `options`, on the same files and at the time reached. Nothing is saved for it.
  void Restart();
  // For the tests that ask for something absent on purpose.
  void AllowMissingAssets() { allows_missing_ = true; }

  TempFolder folder;
  AppOptions options = RepeatableOptions(folder.Path());

 private:
  void Stop();

  std::unique_ptr<App> app_;
  bool allows_missing_ = false;
};
