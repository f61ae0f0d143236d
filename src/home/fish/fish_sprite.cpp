/*
 * Sends a fish across the screen on one tween after another: NormalFishMove picks a side and two
 * heights, FishMove starts the tween, and its end calls NormalFishMove again. Update compares the
 * position with the last one stored to set angle, size and brightness. A touch changes the playing
 * speed of the same tween, so the fish dashes or dawdles without leaving its path, and CalmDown
 * restores the speed when the animation ends.
 */
#include "home/fish/fish_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/clip_player.h"
#include "engine/motion/tweens.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "frame/sound/sound_path.h"
#include "home/fish/fish_speak_type.h"

namespace {

constexpr float kBeyondEdge = 200;
constexpr float kLowest = -500, kHighest = 300;  // on the reference canvas
constexpr float kShortestCrossing = 15, kLongestCrossing = 20;
constexpr float kScreenMargin = 50;
constexpr float kResizeSeconds = 0.35f;
constexpr float kTouchGuardSeconds = 0.36f;
constexpr float kDashSpeed = 10, kDashSeconds = 0.5f, kDashBrakingSeconds = 0.35f;
constexpr float kPuffedSpeed = 0.5f;

}  // namespace

void FishSprite::Init() {
  if (!m_pFishAnimation) return;
  m_fScreenHeight = UserData::Instance().GetCanvasHeight() / kCanvasUnitsPerWorldUnit;
  m_pFishAnimation->Loop("idle");
  NormalFishMove();
}

void FishSprite::OnDisable() {
  m_pFishAnimation = {};
  m_pMoveSeq.Kill();
}

void FishSprite::NormalFishMove() {
  const UserData& player = UserData::Instance();
  Random& random = Random::Inst();
  const float edge = player.GetCanvasWidth() / 2 + kBeyondEdge;
  const float x = random.Range(0, 100) < 50 ? -edge : edge;
  const auto height = [&] { return random.Range(kLowest, kHighest) / player.m_fCanvasHeightScale; };
  const Vec2 from{x, height()};
  FishMove(from, {-x, height()});
}

void FishSprite::FishMove(Vec2 from, Vec2 to) {
  GetNode().SetLocalPosition(from);
  // This also stores the new start in m_eOldPos; otherwise Update would take the jump from the end
  // of the last crossing for a movement and turn the fish along it.
  Head(from, to);
  m_bStarMove = true;

  Random& random = Random::Inst();
  const float bend = random.Range(0.45f, 0.55f);
  // The two x values cancel out, so the middle point lies at x 0 and bend only shifts its height:
  // heights of -200 and 100 give between -45 and -55. Exactly 0.5 would put the point on the
  // straight line and is replaced.
  const Vec2 middle = (from + to) * (bend == 0.5f ? 0.55f : bend);
  const float seconds = random.Range(kShortestCrossing, kLongestCrossing);
  m_pMoveSeq.Kill();
  m_pMoveSeq = Sequence(*this)
                   .Delay(std::exchange(m_fDelayTime, 0))
                   .Append(MoveAlong(*this, {middle, to}, seconds, PathType::CatmullRom).Ease(Ease::Linear))
                   .OnComplete([this] { NormalFishMove(); });
}

void FishSprite::Update() {
  SlowDownAfterDash();
  const Vec2 position = GetNode().LocalPosition();
  if (m_bStarMove && m_pFishAnimation && position != m_eOldPos) Head(m_eOldPos, position);
}

void FishSprite::Head(Vec2 from, Vec2 to) {
  m_fRotation = AngleOf(to - from);
  m_nDirection = from.x >= to.x ? -1 : 1;
  m_eOldPos = GetNode().LocalPosition();
  MeasureDepth();
  ShowPose();
}

void FishSprite::MeasureDepth() {
  constexpr float kBottomPercent = 125, kLeastPercent = 36;
  const float height = UserData::Instance().GetCanvasHeight();
  const float depth = 1 - (GetNode().AnchoredPosition().y + height / 2) / height;
  // Depth runs from 0 at the top to 1 at the bottom. On a canvas 1920 high, y -480 gives 0.75,
  // floored to 93 percent, and times 0.8 that is 0.744; at y 480 the 31 percent is raised to 36.
  // Whole percents also keep the tween below from restarting at every small movement.
  const float scale = m_fMaxScale * std::max(std::floor(depth * kBottomPercent), kLeastPercent) / 100;
  if (std::exchange(m_fScale, scale) != scale) {
    scaleTweener.Kill();
    scaleTweener = ScaleTo(*this, m_fScale, kResizeSeconds);
  }
  const float altitude = GetNode().WorldPosition().y / m_fScreenHeight + 0.5f;
  m_fColour = std::min(Lerp(m_fMaxColour, m_fMinColour, altitude), 1.0f);
}

void FishSprite::ShowPose() {
  m_pFishAnimation->GetNode().SetScale({1, m_nDirection}).SetRotation(m_fRotation);
  m_pFishAnimation->SetColor({m_fColour, m_fColour, m_fColour, 1});
}

bool FishSprite::IsWellOnScreen(const Node& fish) {
  const float reach = (UserData::Instance().GetCanvasWidth() - fish.Size().x) / 2 - kScreenMargin;
  return std::abs(fish.AnchoredPosition().x) < reach;
}

bool FishSprite::IsInHalf() const {
  return m_pMoveSeq.IsPlaying() && m_pMoveSeq.Elapsed() <= m_pMoveSeq.Duration() / 2 &&
         IsWellOnScreen(GetNode());
}

void FishSprite::BtnItmeAction(Vec2 world_position) {
  if (!m_pFishAnimation || std::exchange(m_bIsTouch, true)) return;
  seqtouch.Kill();
  seqtouch = Sequence(*this).Wait(kTouchGuardSeconds).Then([this] { m_bIsTouch = false; });
  AudioManager::Instance().PlaySound(sound::kTouchFish);
  EventManager::Dispatch(VHEventType::OnTouchFish, world_position, m_fScale);

  if (m_eFishType == EFishType::Normal) {
    React("active", kDashSpeed, kDashSeconds);
  } else if (Random::Inst().Range(0, 2) == 1) {
    React("quickly", kDashSpeed, kDashSeconds);
  } else {
    // With no dash time SlowDownAfterDash leaves the speed alone, and the fish stays slow until
    // its animation ends.
    React("active1", kPuffedSpeed, 0);
  }

  if (!IsInHalf()) return;
  // The target goes out before the reason, because FishSpeakManager picks its speaker while
  // handling the click.
  EventManager::Dispatch(VHEventType::OnSetFishTarget, GetNode());
  EventManager::Dispatch(VHEventType::OnSetFishSpeak, EFishSpeakType::PlayerClick);
}

void FishSprite::React(const char* animation, float speed, float dash_seconds) {
  m_pFishAnimation->Play(animation).Then(*this, [this] { CalmDown(); }).ThenLoop("idle");
  m_fTimeScale = speed;
  m_fQuicklyTime = dash_seconds;
  m_pMoveSeq.Speed(speed);
}

void FishSprite::CalmDown() {
  m_fTimeScale = 1;
  m_pMoveSeq.Speed(1);
  m_bIsTouch = false;
}

void FishSprite::SlowDownAfterDash() {
  if (m_fQuicklyTime <= 0) return;
  m_fQuicklyTime -= Scene::Inst().DeltaTime();
  // Braking takes up the last 0.35 of the 0.5 seconds. From speed 10 the first frame takes off 0.9
  // and the next 0.81; near normal speed the step is at least 0.07, and the result never falls
  // below 1.
  if (m_fQuicklyTime <= kDashBrakingSeconds) {
    m_fTimeScale = std::max(m_fTimeScale - std::max(0.1f * (m_fTimeScale - 1), 0.07f), 1.0f);
  }
  m_pMoveSeq.Speed(m_fTimeScale);
}
