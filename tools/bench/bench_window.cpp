/*
 * Opens the window in which drawing is measured, and draws a comparable table with bare SDL calls.
 * BenchWindow passes the scene through a Presenter, while BareTable borrows the renderer of its
 * window and draws its textures directly. Finish belongs inside the timed part, after the drawing,
 * or work still queued is missed.
 */
#include "bench/bench_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

#include "engine/assets/asset_folder.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kCardDesigns = 4;

SDL_Window* OpenWindow() {
  SDL_Window* window = SDL_InitSubSystem(SDL_INIT_VIDEO) != 0
                           ? nullptr
                           : SDL_CreateWindow("solitaire-bench", 0, 0, kBenchCanvas.x, kBenchCanvas.y, 0);
  if (!window) throw std::runtime_error(SDL_GetError());
  return window;
}

}  // namespace

BenchWindow::BenchWindow(Presenter::Frames frames)
    : window_(OpenWindow()), presenter_(std::make_unique<Presenter>(window_, kBenchCanvas, frames)) {}

BenchWindow::~BenchWindow() {
  // The presenter was made on this window, so it goes first. Left to the member's own destruction,
  // it would go after the window and the video subsystem.
  presenter_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string BenchWindow::RendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(Renderer(), &info) == 0 ? info.name : "unknown";
}

bool BenchWindow::ShowScene() {
  if (!Scene::HasChanged()) return false;
  Scene::Inst().Draw(presenter_->Begin());
  return presenter_->Show();
}

void BenchWindow::Finish() const {
  const SDL_Rect corner{0, 0, 1, 1};
  // Reading back a single pixel makes SDL carry out the drawing it has queued, since the result
  // depends on it.
  Uint32 pixel = 0;
  SDL_RenderReadPixels(Renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

std::string BareTable::CardSprite(int card) {
  return "SpriteAtlas/ThemeLayer/CardFace_" + std::to_string(card % kCardDesigns);
}

Vec2 BareTable::CardPosition(int card, int frame) {
  // Seven columns and eight rows around the centre, with a sway that each card starts 20 steps
  // after the one before. Card 51 is in column 2 of row 7, so it sways about (-1, 3.5) * (100,
  // 130) = (-100, 455).
  return Vec2(card % 7 - 3, card / 7 - 3.5) * Vec2(100, 130) +
         Direction(static_cast<float>(frame + card * 20)) * 20;
}

BareTable::BareTable(const BenchWindow& window)
    : renderer_(window.Renderer()), background_(Load(kBackground)) {
  for (int card = 0; card < kCardDesigns; ++card) cards_.push_back(Load(CardSprite(card)));
}

std::shared_ptr<SDL_Texture> BareTable::Load(const std::string& sprite) const {
  SDL_Texture* texture = IMG_LoadTexture(renderer_, AssetFile("art/" + sprite + ".png").c_str());
  if (!texture) throw std::runtime_error(SDL_GetError());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return {texture, SDL_DestroyTexture};
}

void BareTable::Draw(int frame) {
  // DrawBeat leaves its clip on the renderer, which would cut this full frame down to the square.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, background_.get(), nullptr, nullptr);
  for (int card = 0; card < kCards; ++card) {
    // Turns centred canvas units with y upwards into SDL's top left corner with y downwards. Card
    // 51 without its sway goes from (-100, 455) to (-100 + 328, -455 + 558) = (228, 103).
    const Vec2 corner = CardPosition(card, frame) * Vec2(1, -1) + (kBenchCanvas - kCardSize) / 2;
    const SDL_FRect place{corner.x, corner.y, kCardSize.x, kCardSize.y};
    SDL_RenderCopyF(renderer_, cards_[card % kCardDesigns].get(), nullptr, &place);
  }
  SDL_RenderPresent(renderer_);
}

void BareTable::DrawBeat(int frame, const SDL_Rect& square, const SubBufferCopy* copier) {
  SDL_RenderSetClipRect(renderer_, &square);
  SDL_RenderCopy(renderer_, background_.get(), nullptr, nullptr);
  // Swings between 0.6 and 1. At 0.6 in a square 100 wide, the card starts 20 in and is 60 wide,
  // so it stays centred.
  const float scale = 0.8f + 0.2f * std::sin(static_cast<float>(frame) / 5);
  const SDL_FRect card{static_cast<float>(square.x) + static_cast<float>(square.w) * (1 - scale) / 2,
                       static_cast<float>(square.y) + static_cast<float>(square.h) * (1 - scale) / 2,
                       static_cast<float>(square.w) * scale, static_cast<float>(square.h) * scale};
  SDL_RenderCopyF(renderer_, cards_[0].get(), nullptr, &card);
  if (copier) {
    copier->Show({&square, 1});
  } else {
    SDL_RenderPresent(renderer_);
  }
}
