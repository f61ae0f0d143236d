#pragma once

#include <string>

#include "app/app_options.h"
#include "engine/engine.h"
#include "engine/platform/folder_lock.h"

// The engine, the services and the templates, put together. Only one exists at a time; destroying it and
// making another restarts the game.
class App {
 public:
  // Throws StartupError when the data folder cannot be used.
  explicit App(const AppOptions& options);
  ~App();

  // Puts the game into the scene. It starts up at the next step.
  void Launch();
  // As the system closing the game: everything is saved. Destroying the App without it is like a crash.
  void Close();

  Engine& GetEngine() { return engine_; }

 private:
  std::string data_dir_;
  std::string services_db_;
  FolderLock lock_;
  Engine engine_;
};
