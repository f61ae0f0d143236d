// How the rewards come onto the reward screen, and how they leave it for their counters.

#include <algorithm>

#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/pinata/activity_pinata_manager.h"
#include "frame/kit/panel.h"
#include "frame/player/user_data.h"
#include "frame/save/counters.h"
#include "frame/sound/audio_manager.h"
#include "frame/tools/ui_tool.h"
#include "home/rewards/common_reward_layer.h"
#include "home/rewards/reward_manager.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kFlyInSeconds = 0.5f;
constexpr float kDoublingSeconds = 0.3f;
// Shorter than a flight, so several items are in the air at once.
constexpr float kFlightGap = 0.2f;
constexpr float kFlightSeconds = 0.65f;
constexpr float kLandingSeconds = 0.5f;
constexpr float kRegainSeconds = 0.3f;  // back to its own size

std::vector<Vec2> ArcToCounter(EPropID kind, Vec2 from, Vec2 to) {
  const Vec2 bend = kind == EPropID::MagicStick ? Vec2(-180, 360)
                                                : Vec2(-100, 300 / UserData::Instance().m_fCanvasHeightScale);
  return UITool::Bezier3Path(from, from + Vec2(-180, 180), from + bend, to, 20);
}

}  // namespace

void CommonRewardLayer::FlyInFirstReward() {
  m_pTop->SetActive(false);
  m_pHorizontalGroup->Arrange();
  // The layout gives the items their places once and is then switched off, or it could pull the
  // flying item back; it comes on again after the landing.
  m_pHorizontalGroup->SetEnabled(false);
  m_pTitle->SetOpacity(0);
  // Nothing can be collected before it has arrived.
  m_pBtnsRoot->SetOpacity(0).SetHitTestable(false);
  // ShowControls has already decided whether a tap on the mask collects; that answer is kept for
  // the landing.
  const bool mask_collects = m_pMaskBtn->IsInteractable();
  m_pMaskBtn->SetInteractable(false);

  const Vec2 from = RewardManager::Inst().GetTurntableRewardStartPos();
  const Vec2 to = m_pRewardRoot->WorldPosition();
  const float across = from.x - to.x;
  // With from at (300, 0) and to at (0, 0), across is 300 and the two control points are (200, 0)
  // and (50, -60), so the path curves away from the straight line.
  const std::vector<Vec2> arc = UITool::Bezier3Path(from, from - Vec2(across / 3, 0),
                                                    (from + to) / 2 - Vec2(across / 3, across / 5), to, 10);
  Node& item = m_pRewardRoot->Child(0).SetWorldPosition(from).SetScale(0.5f);
  Sequence(*this)
      .Append(MoveAlong(item, arc, kFlyInSeconds, PathType::Linear, Space::World).Ease(Ease::InSine))
      .Join(ScaleTo(item, 1, kFlyInSeconds))
      .Then([this, mask_collects] {
        m_pHorizontalGroup->SetEnabled(true);
        m_pTop->SetActive(true);
        m_pBtnsRoot->SetHitTestable(true);
        m_pMaskBtn->SetInteractable(mask_collects);
      })
      .Append(FadeTo(m_pShadow, kShade, kFadeSeconds))
      .Join(FadeTo(m_pTitle, 1, kFadeSeconds))
      .Join(FadeTo(m_pBtnsRoot, 1, kFadeSeconds));
}

// Runs after the grant.
void CommonRewardLayer::CloseSelf(int held_gold, int held_sticks) {
  // The flights are laid out on a panel at rest.
  CompleteTweens(*m_pLayer);
  m_pHorizontalGroup->SetEnabled(false);
  m_pBtnsRoot->SetHitTestable(false);
  rewardAnimationSequence = Sequence(*this).Id("CloseUI");
  for (const Ref<Node>& part : {m_pTitle, m_pBtnsRoot, m_pTop}) {
    rewardAnimationSequence.Insert(0, FadeTo(part, 0, kFadeSeconds));
  }

  // Doubled numbers count up first, and the flights wait until that is done.
  const float start = bIsDouble ? kDoublingSeconds : 0;
  float at = start;
  float regain_at = 0;
  for (const Flight& flight : flights_) {
    if (flight.reward.m_ePropId == EPropID::MagicStick) regain_at = at - start;
    AddFlight(flight, at, regain_at);
    // Two gold rewards without doubling take off at 0 and 0.2. The first regains its size from 0,
    // the second from 0.65 + 0.5 = 1.15, when it has already landed at 0.85.
    regain_at = at + kFlightSeconds + kLandingSeconds;  // the next item's, unless a magic stick
    at += kFlightGap;
  }
  const UserData& player = UserData::Instance();
  AddCounting(EPropID::Gold, *m_pGoldNum, held_gold, player.GetGoldNum(), start);
  AddCounting(EPropID::MagicStick, *m_pMagicStickNum, held_sticks, player.GetMagicNum(), start);

  // The mask starts to fade 0.4 seconds before the end. With no flights the sequence is only the
  // 0.2 second fade, and the lower limit keeps the start from being negative.
  const float clear_at = std::max(rewardAnimationSequence.Duration() - 0.4f, 0.0f);
  rewardAnimationSequence.Insert(clear_at, FadeTo(m_pMaskBtn, 0, 0.3f)).Then([this] { LayerDismiss(); });
  AudioManager::Instance().PlaySound(sound::kGold);
}

// A flight that begins while its item regains its size shrinks only once that is done, and lands in time.
void CommonRewardLayer::AddFlight(const Flight& flight, float at, float regain_at) {
  CommonRewardItem& item = *flight.item;
  Node& node = item.GetNode();
  const auto [kind, amount] = flight.reward;
  if (bIsDouble && kind != EPropID::PinataStick) {
    rewardAnimationSequence.Insert(0,
                                   CountTo(item, amount, SaturatingMultiply(amount, 2), kDoublingSeconds,
                                           [&item](int shown) { item.m_pRewardNumTex->SetNumber(shown); }));
  }
  const Vec2 from = node.LocalPosition();
  // The target is known in world space but the path is local, so the node is moved there for a
  // moment to read its local position, then put back.
  const Vec2 to = node.SetWorldPosition(WorldTargetOf(kind)).LocalPosition();
  node.SetLocalPosition(from);
  // Undoubled, the first item has at 0 and regain_at 0, so it shrinks from 0.3 to 0.65 and reaches
  // 0.6 of its size just as it lands. If the regain comes later than the take-off, shrinking
  // starts with the flight.
  const float shrink_at = regain_at <= at ? std::max(at, regain_at + kRegainSeconds) : at;
  rewardAnimationSequence.Insert(regain_at, ScaleTo(node, 1, kRegainSeconds))
      .Insert(at, MoveAlong(node, ArcToCounter(kind, from, to), kFlightSeconds).Ease(Ease::InSine))
      .Insert(shrink_at, ScaleTo(node, 0.6f, at + kFlightSeconds - shrink_at))
      .At(at + kFlightSeconds,
          [&item] {
            item.m_pRoot->SetActive(false);
            item.m_pGoldAddingParticle->SetActive(true);
          })
      .At(at + kFlightSeconds + kLandingSeconds, [&item] { item.m_pGoldAddingParticle->SetActive(false); });
}

// Each flight adds its amount as it lands, and the last one ends on the balance.
void CommonRewardLayer::AddCounting(EPropID kind, Text& counter, int held, int balance, float first_at) {
  const Flight* last = nullptr;
  for (const Flight& flight : flights_) {
    // The last flight is remembered by address, because two rewards may have the same kind and
    // amount.
    if (flight.reward.m_ePropId == kind) last = &flight;
  }
  float lands_at = first_at + kFlightSeconds;
  for (const Flight& flight : flights_) {
    if (flight.reward.m_ePropId == kind) {
      // Holding 100 with rewards of 50 and 30 and a balance of 180, the counter goes to 150 and
      // then to 180. The limit keeps an early step from passing the balance, and the saturating
      // arithmetic keeps huge amounts from overflowing.
      const int amount = SaturatingAdd(held, SaturatingMultiply(flight.reward.m_nNum, bIsDouble ? 2 : 1));
      const int total = &flight == last ? balance : std::min(amount, balance);
      rewardAnimationSequence.Insert(lands_at,
                                     CountTo(counter, held, total, kLandingSeconds, [&counter](int shown) {
                                       kit::SetCount(counter, shown, /*with_thousands=*/true);
                                     }));
      held = total;
    }
    // Flights of other kinds take a turn as well, which keeps these times in step with CloseSelf.
    lands_at += kFlightGap;
  }
}

Vec2 CommonRewardLayer::WorldTargetOf(EPropID kind) const {
  if (kind == EPropID::PinataStick) return ActivityPinataManager::Inst().m_pPinataIconPos;
  return (kind == EPropID::MagicStick ? m_pMagicStick : m_pGold)->WorldPosition();
}
