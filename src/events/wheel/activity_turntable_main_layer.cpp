/*
 * Runs the wheel screen from the spin to its prize. OnShow draws the progress and the coming
 * bonus; StartRotate draws the prize before the wheel moves, so the turn merely leads to a known
 * result. The spin is used up and its prize booked in owed_ at once, not when the wheel stops.
 * ShowReward then reveals the prize, and UnRegisterEvents hands over whatever owed_ still holds.
 */
#include "events/wheel/activity_turntable_main_layer.h"

#include <cmath>

#include "engine/assets/atlas.h"
#include "engine/motion/tweens.h"
#include "events/wheel/activity_turntable_manager.h"
#include "events/wheel/layouts.h"
#include "frame/events/event_manager.h"
#include "frame/kit/kit.h"
#include "frame/sound/audio_manager.h"
#include "frame/text/game_text.h"
#include "home/counters/home_btn_item.h"
#include "home/rewards/reward_manager.h"
#include "services/ads/rewarded_video_button.h"

namespace {

constexpr float kTurnSeconds = 5;
constexpr int kFullTurns = 4;
constexpr RewardData kGoldBonus{EPropID::Gold, 150};
constexpr RewardData kStickBonus{EPropID::MagicStick, 2};

ActivityTurntableManager& Wheel() { return ActivityTurntableManager::Inst(); }

// The pegs sit between the segments, half a segment from the pointer at rest.
int PegsPassed(const Node& wheel) {
  constexpr float kSegment = ActivityTurntableMainLayer::kSegmentDegrees;
  // Counts pegs from the clockwise angle: rotation 0 gives 0, -30 gives 1 and -1560 gives 26.
  return static_cast<int>(std::floor((-wheel.Rotation() + kSegment / 2) / kSegment));
}

}  // namespace

void ActivityTurntableMainLayer::RegisterEvents() {
  OnClick(m_pCloseBtn, &ActivityTurntableMainLayer::OnCloseBtnClick);
  OnClick(m_pStopBtn, &ActivityTurntableMainLayer::StartRotate);
  OnClick(m_pGetBtn, &ActivityTurntableMainLayer::OnGetBtnClick);
  m_pADBtn->Offer(*this,
                  {.event = "Turntable_VideoCompleted", .on_reward = [this] { VideoAdsCompletedDone(); }});
  EventManager::Register(VHEventType::CommonRewardLayerDismiss, *this, [this] { LayerDismiss(); });
}

// However the screen closes, a spin that was taken is paid.
void ActivityTurntableMainLayer::UnRegisterEvents() {
  EventManager::UnRegisterAll(*this);
  // Stops the turn before its completion step can call ShowReward on a closed screen.
  turn_.Kill();
  // The exchange empties owed_ as it is read, so the same payout is not handed in twice.
  RewardManager::Inst().AddReward(std::exchange(owed_, 0), /*is_double=*/false);
}

void ActivityTurntableMainLayer::OnShow() {
  SetAllTargetLevel();
  RefreshAllTurntableState();
  // The atlas must be loaded before SetSpecialRewardData, which takes its icon from it.
  m_pUISpriteAtlas = Load<Atlas>(kWheelAtlas);
  SetSpecialRewardData();
  m_pGetRewardRoot->SetOpacity(0).SetActive(false);
  m_pGoldBtn->Init(DataConstant::kHomeBtnItemType_Gold);
  m_pMagicStick->Init(DataConstant::kHomeBtnItemType_MagicStick);
  // The grey look mirrors the test that StartRotate makes again on a click.
  kit::SetGreyed(*m_pStopBtn, !Wheel().IsCanSpin());
}

void ActivityTurntableMainLayer::OnHideLayer() { EventManager::Dispatch(VHEventType::RefreshHomeLayer); }

void ActivityTurntableMainLayer::SetAllTargetLevel() {
  int number = 0;
  for (const Ref<Text>& text : m_pTurntableTexts) text->SetNumber(++number);
}

void ActivityTurntableMainLayer::RefreshAllTurntableState() {
  // Position within the current bonus round: markers below it are done, the one equal to it is
  // next. After a full round the remainder is 0 and the track starts empty again.
  const int taken = Wheel().GetTodayTurntableNum() % ActivityTurntableManager::kSpinsPerBonus;
  for (int marker = 0; marker < std::ssize(m_pTurntableLevel); ++marker) {
    m_pTurntableLevel[marker]->SetActive(marker < taken);
    m_pTurntableSpine[marker]->SetActive(marker == taken);
  }
  const int missing = Wheel().GetCurTargetLevelCount() - Wheel().GetCurLevelCount();
  // An extra win makes the difference negative, for example 3 - 4 = -1, and that still reads as an
  // earned spin.
  const int key = missing <= 0 ? txt::kEarnedSpin : missing == 1 ? txt::kWinGameToSpin : txt::kWinGamesToSpin;
  m_pLevelTips->SetText(GameText::Format(key, missing));
}

// Shown before the spin that moves the index on, hence the other way round than it is paid.
void ActivityTurntableMainLayer::SetSpecialRewardData() {
  const bool gold = Wheel().GetSpecialRewardIndex() == 0;
  m_pSpecialRewardIcon->SetSprite(m_pUISpriteAtlas->GetSprite(gold ? "rewardGold2" : "rewardStick2"));
  m_pSpecialRewardNum->SetNumber((gold ? kGoldBonus : kStickBonus).m_nNum);
}

void ActivityTurntableMainLayer::OnCloseBtnClick() {
  // The first click sets the lock and later ones see it set, so the layer is dismissed once.
  if (std::exchange(m_bLock, true)) return;
  LayerDismiss();
}

void ActivityTurntableMainLayer::StartRotate() {
  if (!Wheel().IsCanSpin()) return;
  m_nTargetRewardIndex = Wheel().GetRewardBasedOnWeight();
  // Must be read before the turn starts, so that the first peg is noticed as a change.
  pegs_passed_ = PegsPassed(*m_pTurntableRoot);
  // Full turns do not affect where the wheel stops. Index 2 turns it to -(1440 + 120) = -1560, two
  // segments past the pointer, with OutCubic slowing it toward the end.
  turn_ =
      RotateTo(m_pTurntableRoot, -(kFullTurns * 360 + kSegmentDegrees * m_nTargetRewardIndex), kTurnSeconds)
          .Ease(Ease::OutCubic)
          .OnUpdate([this] {
            FlickPointer();
            TickPastPeg();
          })
          .OnComplete([this] { ShowReward(); });
  lights->Loop("chase");
  m_pNormalBottom->SetActive(false);
  m_pCloseBtn->SetActive(false);
  Wheel().FinishedTurntable();

  // The spin is spent now, so from now on its prize is owed.
  const TurntableRewardData& segment = Wheel().GetRewardDataByIndex(m_nTargetRewardIndex);
  RewardList owed{{segment.m_nRewardId, segment.m_nRewardNum}};
  // Asked after FinishedTurntable has moved the index on, so 1 here is the bonus that
  // SetSpecialRewardData announced as gold at index 0.
  if (Wheel().IsCanGetSpecialReward())
    owed.push_back(Wheel().GetSpecialRewardIndex() == 1 ? kGoldBonus : kStickBonus);
  owed_ = RewardManager::Inst().ObtainsRewards(std::move(owed), ERewardType::Normal);
}

// The peg between two segments pushes the pointer aside as it passes.
void ActivityTurntableMainLayer::FlickPointer() {
  constexpr float kReach = 11;
  constexpr float kDeflection = 24;
  // Distance from the nearest peg, in degrees. At rotation -90 it is 0 and the pointer leans the
  // full 24; 5.5 degrees away it leans 12, and from 11 degrees on it is upright.
  const float past_peg = std::fmod(-m_pTurntableRoot->Rotation(), kSegmentDegrees) - kSegmentDegrees / 2;
  pointer->SetRotation(kDeflection * std::max(0.0f, 1 - std::abs(past_peg) / kReach));
}

// One tick a peg, so that the ticks slow down with the wheel.
void ActivityTurntableMainLayer::TickPastPeg() {
  const int passed = PegsPassed(*m_pTurntableRoot);
  // Stores the new count while comparing the old one. A frame in which several pegs go by plays a
  // single tick.
  if (std::exchange(pegs_passed_, passed) != passed)
    AudioManager::Instance().PlaySound(sound::kTurntableTick);
}

void ActivityTurntableMainLayer::ShowReward() {
  constexpr float kGrowSeconds = 0.5f;
  AudioManager::Instance().PlaySound(sound::kTurntablePrize);
  const TurntableRewardData& segment = Wheel().GetRewardDataByIndex(m_nTargetRewardIndex);
  // Sticks use a separate large picture, hence the smaller end scale of 0.75 against 1.5.
  const bool sticks = segment.m_nRewardId == EPropID::MagicStick;
  lights->Loop("win");
  m_pRewardIcon
      ->SetSprite(m_pUISpriteAtlas->GetSprite(sticks ? "rewardStick1_big" : segment.m_rewardIconName))
      .SetNativeSize();
  m_pRewardNum->SetNumber(segment.m_nRewardNum);
  ScaleTo(m_pRewardIcon, sticks ? 0.75f : 1.5f, kGrowSeconds).From(0);
  ScaleTo(m_pRewardNum, 1, kGrowSeconds).From(0);
  FadeTo(m_pRewardRoot->SetActive(true), 1, kGrowSeconds).From(0);
  // Needs no starting value, because OnShow has already set this root's opacity to 0.
  FadeTo(m_pGetRewardRoot->SetActive(true), 1, kGrowSeconds);
}
