/*
 * Shows one balance as a number and animates a pending amount into it. InitItem reads the balance
 * for the counter's kind and is the one place that writes the number here. Gold arrives as a
 * stream of coins whose components update the text themselves, while ShowCollect commits the
 * amount first, flies a single icon and calls InitItem again as it lands. The templates are
 * preloaded when something is pending, so that a flight need not wait for them.
 */
#include "home/counters/home_btn_item.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/merge/merge_data.h"
#include "frame/kit/panel.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "frame/tools/ui_tool.h"
#include "home/counters/layouts.h"

using namespace DataConstant;

namespace {

constexpr int kCoins = 15;
constexpr float kCoinInterval = 0.05f;
constexpr float kFirstPulse = 0.75f;
constexpr float kPulseInterval = 0.1f;
constexpr int kPulses = 10;

}  // namespace

void HomeBtnItem::Init(HomeBtnItemType kind) {
  m_eBtnItemType = kind;
  InitItem();
}

void HomeBtnItem::InitItem() {
  const UserData& player = UserData::Instance();
  switch (m_eBtnItemType) {
    case kHomeBtnItemType_Gold:
      kit::SetCount(*m_pGoldNum, player.GetGoldNum());
      if (player.GetGoldChangeNum() > 0) Preload(kFlyingCoinTemplate, m_pGoldRotation);
      break;
    case kHomeBtnItemType_Star:
      kit::SetCount(*m_pGoldNum, player.GetCurStarsNum());
      if (player.GetStartsChangeNum() > 0) Preload(kStarTrailTemplate, m_pStarTrail);
      break;
    case kHomeBtnItemType_MagicStick: kit::SetCount(*m_pGoldNum, player.GetMagicNum()); break;
    // This balance already includes what is pending, so the pending part is taken off: 12 held
    // with 5 pending shows 7, and 12 once CommitCollected has cleared the 5. The lower bound of 0
    // covers a pending amount larger than the balance.
    case kHomeBtnItemType_OneAndOne: {
      MergeData& merge = MergeData::Instance();
      kit::SetCount(*m_pGoldNum,
                    std::max(merge.m_nActivityMonetaryNum - merge.GetActivityMonetaryChangeNum(), 0));
      break;
    }
    default: break;
  }
}

// The callback keeps a reference to the caller's pointer and writes to it when the load ends, so
// pass a member of this object and not a local. Once the pointer is set, further calls do nothing.
void HomeBtnItem::Preload(const char* path, const Template*& into) {
  if (!into) LoadAnsyc<Template>(path, [&into](const Template& loaded) { into = &loaded; });
}

float HomeBtnItem::ShowGoldChangeFly(const Node& start, Node& end, Node& parent) {
  // The preload may not have finished, or may never have begun if nothing was pending at the last
  // InitItem, so the template is loaded here if it is still null.
  if (!m_pGoldRotation) m_pGoldRotation = Load<Template>(kFlyingCoinTemplate).get();
  StartRoutine(*this, UITool::CoinFlyAnimation(*m_pGoldRotation, start, end, parent, m_pGoldNum, kCoins,
                                               kCoinInterval));
  PulseWithCoins();
  // The last pulse starts at 0.75 + 9 * 0.1 = 1.65 and ends at 1.8 seconds; this gives 1.95, a
  // little after it.
  return kFirstPulse + kPulses * kPulseInterval + 0.2f;
}

void HomeBtnItem::PulseWithCoins() {
  for (int pulse = 0; pulse < kPulses; ++pulse) {
    Sequence(*this)
        .Id("homebtnItemGoldSeq")
        .Wait(kFirstPulse + pulse * kPulseInterval)
        .Append(ScaleTo(*this, 0.95f, 0.05f))
        .Append(ScaleTo(*this, 1.05f, 0.05f))
        .Append(ScaleTo(*this, 1, 0.05f));
  }
}

float HomeBtnItem::ShowCollect(Vec2 world_start, Vec2 world_end) {
  if (!m_pCollectNode || !m_pCollectIcon) return 0;
  if (m_pFlyEndPos) world_end = m_pFlyEndPos->WorldPosition();
  // CommitCollected runs here, as an argument, so the data is settled before the flight begins and
  // does not depend on its end. The number on screen stays as it was until InitItem runs at 0.7
  // seconds.
  SetSpriteFromAtlasAnsyc("SpriteAtlas/CommonResources", CommitCollected(), m_pCollectIcon, nullptr,
                          /*setNative=*/true);

  m_pAnimationCollect_Boom->SetActive(false);
  m_pCollectNode->SetActive(true);
  Node& icon = m_pCollectIcon->GetNode().SetScale(1).SetOpacity(1).SetWorldPosition(world_start);
  // A caller that waits the 1.5 seconds returned can start again before the callback at 1.99.
  // Without the kill, that callback would hide the node in the middle of the new flight.
  m_pSeq_Collect.Kill();
  m_pSeq_Collect = Sequence(*this)
                       .Append(ScaleTo(icon, 1.3f, 0.1f))
                       .Append(ScaleTo(icon, 1.25f, 0.05f))
                       .Append(ScaleTo(icon, 1, 0.5f))
                       .Join(JumpTo(icon, world_end, /*height=*/2, 0.5f, Space::World).Ease(Ease::InSine))
                       .Append(FadeTo(icon, 0, 0.1f))
                       .At(0.5f,
                           [this] {
                             m_pAnimationCollect_Boom->Play("animation").SetActive(true);
                             AudioManager::Instance().PlaySound(sound::kTreasureDigGet);  // lands in its slot
                           })
                       .At(0.7f, [this] { InitItem(); })
                       .Insert(0.65f, ScaleTo(*this, 0.85f, 0.05f))
                       .Insert(0.7f, ScaleTo(*this, 1.15f, 0.05f))
                       .Insert(0.75f, ScaleTo(*this, 1, 0.05f))
                       .At(1.99f, [this] { m_pCollectNode->SetActive(false); });
  return 1.5f;
}

// Sticks are added to the balance here, since InitItem shows their balance as it is. Merge
// currency is already in its balance, so clearing the pending amount is enough.
const char* HomeBtnItem::CommitCollected() {
  if (m_eBtnItemType == kHomeBtnItemType_OneAndOne) {
    MergeData::Instance().SetActivityMonetaryChangeNum(0);
    return "Incon_Cinderella";
  }
  UserData& player = UserData::Instance();
  if (m_eBtnItemType == kHomeBtnItemType_MagicStick) {
    const int sticks = player.GetMagicChangeNum();
    player.SetMagicChangeNum(0);
    player.AddMagicNum(sticks);
  }
  return "btn_magicStick";
}
