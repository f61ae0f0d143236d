#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"

class Engine;
class Presenter;
struct SDL_Window;

// The desktop window. It stays hidden until Run, so that a start which fails shows nothing.
class Window {
 public:
  // Without a size it opens portrait and fits the desktop. Throws StartupError when there is no display.
  Window(const std::string& title, std::optional<Vec2> size);
  ~Window();

  Vec2 Size() const { return size_; }
  void SetIcon(std::string_view asset_file);

  // Gives the engine the real machine: its details and language, its sound device and a worker thread.
  void ConnectDevices();
  // Steps and shows the engine in real time, until the game or the system asks to quit.
  void Run(Engine& engine);

 private:
  struct Video {
    Video();
    ~Video();
  };

  void Draw();

  Video video_;
  Vec2 size_;
  std::shared_ptr<SDL_Window> window_;
  std::unique_ptr<Presenter> presenter_;
};
