#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/presenter.h"
#include "engine/render/sub_buffer_copy.h"

inline constexpr Vec2 kBenchCanvas{768, 1280};

// A window for the engine or for bare SDL calls. Without a display SDL draws off screen. The engine and the
// bare table each need one of their own: the engine keeps what it drew, and draws again only what changed.
class BenchWindow {
 public:
  explicit BenchWindow(Presenter::Frames frames = Presenter::Frames::kChosen);
  ~BenchWindow();

  SDL_Renderer* Renderer() const { return presenter_->Renderer(); }
  SDL_Window* Window() const { return window_; }
  std::string RendererName() const;
  // How the scene reaches this window: only what changed, or whole frames.
  bool DrawsChanges() const { return presenter_->DrawsChanges(); }
  // The renderer and that path, which a figure of drawing depends on.
  std::string Label() const {
    return RendererName() + (DrawsChanges() ? ", only what changed" : ", whole frames");
  }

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
  // Draws only `square`, with a card in it at the size of the frame's beat, and shows it as the game shows a
  // part of a frame.
  void DrawBeat(int frame, const SDL_Rect& square, const SubBufferCopy* copier);

 private:
  std::shared_ptr<SDL_Texture> Load(const std::string& sprite) const;

  SDL_Renderer* renderer_;
  std::shared_ptr<SDL_Texture> background_;
  std::vector<std::shared_ptr<SDL_Texture>> cards_;
};
