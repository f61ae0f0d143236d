/*
 * Moves an animal sideways within a band of heights, bouncing it between the band's limits, and
 * sends it in again from a random side once it has left the screen. Init sets place, direction and
 * speed, and Update applies them each frame; a tap enlarges the step for a second without changing
 * pSpeed.
 */
#include "home/fish/theme_game_bg_fish.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/clip_player.h"
#include "engine/motion/timer.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "frame/player/user_data.h"
#include "frame/vh_const_data.h"

namespace {

constexpr int kBottom = VHConstData::ThemeGameFishBottomPos, kTop = VHConstData::ThemeGameFishUpPos;
constexpr float kScaleAtTop = 0.7f;
constexpr float kSteepestRadians = 0.5f, kClimbShare = 0.2f;
constexpr float kHurry = 4, kHurrySeconds = 1;

}  // namespace

float ThemeGameBgFish::OffScreenX() const {
  return (UserData::Instance().GetCanvasWidth() + GetNode().Size().x) / 2;
}

void ThemeGameBgFish::Init(Entry entry) {
  Random& random = Random::Inst();
  eMoveState = EMoveState::Moving;
  bIsLeft = random.Value() <= 0.5f;
  const float forward = bIsLeft ? 1 : -1;
  const float width = UserData::Instance().GetCanvasWidth();
  // The first place is anywhere within a canvas width of the centre, which may be out of sight;
  // Update then brings the animal in from a side.
  const float behind = entry == Entry::Anywhere ? random.Range(-width, width) : OffScreenX();
  GetNode().At(-forward * behind, static_cast<float>(random.Range(kBottom, kTop)));

  const float angle = random.Range(-kSteepestRadians, kSteepestRadians);
  pSpeed = Vec2{std::cos(angle) * forward, std::sin(angle) * kClimbShare} * m_nConfigSpeed;
  pSkeletonGraphic->Loop("idle").GetNode().SetScale({forward, 1});
}

void ThemeGameBgFish::Update() {
  if (eMoveState != EMoveState::Moving) return;
  Node& node = GetNode();
  Vec2 position = node.AnchoredPosition();
  nScaleFactor = Lerp(1, kScaleAtTop, std::abs(position.y - kBottom) / (kTop - kBottom));
  node.SetScale(nScaleFactor);
  pSkeletonGraphic->SetColor({nScaleFactor, nScaleFactor, nScaleFactor, 1});

  position += pSpeed * (Scene::Inst().DeltaTime() * (bIsSpeedUping ? kHurry : 1));
  // The sign is set rather than flipped, so a frame that is still outside the band can't turn the
  // animal back out.
  if (position.y > kTop) pSpeed.y = -std::abs(pSpeed.y);
  if (position.y < kBottom) pSpeed.y = std::abs(pSpeed.y);
  node.At(position.x, std::clamp<float>(position.y, kBottom, kTop));
  // An animal entering starts exactly at OffScreenX, and the strict comparison doesn't count that
  // as having left.
  if (std::abs(position.x) > OffScreenX()) Init(Entry::FromTheSide);
}

void ThemeGameBgFish::OnPointerClick() {
  if (std::exchange(bIsSpeedUping, true)) return;
  pSkeletonGraphic->Play("active").ThenLoop("idle");
  After(*this, kHurrySeconds, [this] { CancelSpeedUp(); });
}
