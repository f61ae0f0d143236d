#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/presenter.h"

inline constexpr Vec2 kBenchCanvas{768, 1280};

// A window for the engine and for bare SDL calls alike. Without a display SDL draws off screen.
class BenchWindow {
 public:
  BenchWindow();
  ~BenchWindow();

  SDL_Renderer* Renderer() const { return presenter_->Renderer(); }
  std::string RendererName() const;

  // Shows the scene if it changed, as the game's loop does. True when it drew.
  bool ShowScene();
  // Waits until the frame is really drawn, so that its cost is not charged to the next.
  void Finish() const;

 private:
  SDL_Window* window_;
  std::unique_ptr<Presenter> presenter_;
};

// The yardstick: a background and 52 moving cards, drawn by SDL alone. It must go before its window.
class BareTable {
 public:
  static constexpr int kCards = 52;
  static constexpr const char* kBackground = "Theme/GameBg/SimpleBGLayer1/SimpleBGLayer1";
  static constexpr Vec2 kCardSize{112, 164};

  static std::string CardSprite(int card);
  static Vec2 CardPosition(int card, int frame);  // canvas units

  explicit BareTable(const BenchWindow& window);

  void Draw(int frame);

 private:
  std::shared_ptr<SDL_Texture> Load(const std::string& sprite) const;

  SDL_Renderer* renderer_;
  std::shared_ptr<SDL_Texture> background_;
  std::vector<std::shared_ptr<SDL_Texture>> cards_;
};
