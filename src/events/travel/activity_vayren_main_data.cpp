/*
 * Carries the travel series from start to close in its saved record. IsOpen drives it: asking
 * whether the series is open may itself start or close one. A start deals one distinct hand per
 * level, CompleteLevel moves through them and notes the rewards as owed, and a close sets the wins
 * for the next series and turns the reward index. Repair brings a loaded record back within the
 * bounds that the other methods rely on.
 */
#include "events/travel/activity_vayren_main_data.h"

#include <algorithm>

#include "engine/platform/random.h"
#include "events/travel/activity_vayren_manager.h"
#include "frame/player/user_data.h"
#include "frame/save/counters.h"
#include "frame/vh_const_data.h"
#include "home/themes/theme_cfg.h"

namespace {

constexpr int kRewardRounds = 3;

// A half-open range of deal ids: {30001, 30100} yields 30001 to 30099.
struct DealPool {
  int first;
  int end;  // never drawn
};

DealPool PoolOf(EDrawType type) {
  switch (type) {
    case EDrawType::TravelDraw1SimpleCfg: return {30001, 30100};
    case EDrawType::TravelDraw1CommonCfg: return {31001, 31200};
    case EDrawType::TravelDraw3SimpleCfg: return {340001, 340050};
    case EDrawType::TravelDraw3CommonCfg: return {350001, 350050};
    case EDrawType::TravelDraw1HardCfg: return {32001, 32400};
    case EDrawType::TravelDraw3HardCfg: return {36001, 36150};
    case EDrawType::TravelDraw1Hard2Cfg: return {33001, 33240};
    case EDrawType::TravelDraw3Hard2Cfg: return {37001, 37100};
    // This pool lies inside that of TravelDraw1SimpleCfg, so two draw types can come up with the
    // same id. The check in GetARandomLevelId therefore looks at all the levels dealt so far.
    default: return {30001, 30060};
  }
}

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

bool IsDestination(int background) {
  return !ThemeCfg::GetThemeGameBGCfgOfId(EThemeGameBG{background}).vayrenActivityPic.empty();
}

bool IsTravelReward(const RewardData& reward) {
  // For a background m_nNum is its id, not an amount, so it is looked up among the destinations.
  // Gold and magic sticks need a positive amount, and any other prop is refused.
  if (reward.m_ePropId == EPropID::SkinGameBg) return IsDestination(reward.m_nNum);
  return reward.m_nNum > 0 && (reward.m_ePropId == EPropID::Gold || reward.m_ePropId == EPropID::MagicStick);
}

void KeepTravelRewards(std::string& text) {
  RewardList rewards = ParseRewards(text);
  std::erase_if(rewards, [](const RewardData& reward) { return !IsTravelReward(reward); });
  text = FormatRewards(rewards);
}

}  // namespace

bool ActivityVayrenMainData::IsOpen() {
  const int need = GetNextOpenNeedLevel();
  if (m_bIsActivityOpen) {
    // The end moment itself still counts as open. A call that closes the series answers false and
    // does not start another, and since the close asks for one more win, neither does the next
    // call without it.
    if (DateTime::Now() > m_pEndTime) CloseActivity();
  } else if (UserData::Instance().GetAllWinNum() >= need) {
    StartNewActivity();
  }
  return m_bIsActivityOpen;
}

void ActivityVayrenMainData::StartNewActivity() {
  // The old ids must go before CreateLevelIds, which appends to the list and avoids what is in it.
  m_pLevelIds.clear();
  m_nCurLevelIndex = 0;
  CreateLevelIds();
  m_pStartTime = DateTime::Now();
  m_pEndTime = m_pStartTime.AddDays(VHConstData::ActivityVayrenDuration);
  m_bIsCompleteAllLevel = false;
  m_bIsActivityOpen = true;
  // Cleared so that the new series works out its own final reward. m_pUnpaidRewards is left alone,
  // as those are still owed.
  m_pFinalRewards.clear();
  TravelLevelCfg::Inst().ResetTravelLevelData();
  ActivityVayrenManager::Inst().ResetCurShowLevelIndex();
}

void ActivityVayrenMainData::CloseActivity() {
  m_nNeedCardLevel = SaturatingAdd(UserData::Instance().GetAllWinNum(), 1);
  m_bHasFirstShow = false;
  m_bIsActivityOpen = false;
  m_pEndTime = DateTime::Now();
  // The index runs 0, 1, 2 and back to 0, so the next series starts its search at another place.
  m_nCurRewardIndex = (m_nCurRewardIndex + 1) % kRewardRounds;
  ActivityVayrenManager::Inst().ResetCurShowLevelIndex();
}

int ActivityVayrenMainData::GetNextOpenNeedLevel() {
  // Zero stands for a count not yet set, and is replaced for good by the opening level.
  if (m_nNeedCardLevel == 0) m_nNeedCardLevel = VHConstData::ActivityVayrenOpenLevel;
  return m_nNeedCardLevel;
}

void ActivityVayrenMainData::CreateLevelIds() {
  for (const TravelLevelData& level : TravelLevelCfg::Inst().m_pTravelLevelDataList) {
    // Ids follow the order of the level table, so a place in m_pLevelIds is also the level's
    // index.
    m_pLevelIds.push_back(GetARandomLevelId(level.m_eType));
  }
}

// Every pool is far larger than the number of its levels, so a free deal soon comes up.
int ActivityVayrenMainData::GetARandomLevelId(EDrawType eDrawType) const {
  const DealPool pool = PoolOf(eDrawType);
  while (true) {
    const int id = Random::Inst().Range(pool.first, pool.end);
    if (!Holds(m_pLevelIds, id)) return id;
  }
}

void ActivityVayrenMainData::CompleteLevel() {
  // Wins after the last level, or without any deals, earn nothing here.
  if (m_nCurLevelIndex >= LevelCount()) return;
  const RewardList& won = ActivityVayrenManager::GetTravelDataByIndex(m_nCurLevelIndex).m_pAllRewards;
  // New rewards join those still unpaid, so two levels won before a payment are both owed. The
  // rewards are read before the index moves on to the next level.
  RewardList unpaid = ParseRewards(m_pUnpaidRewards);
  unpaid.insert(unpaid.end(), won.begin(), won.end());
  m_pUnpaidRewards = FormatRewards(unpaid);
  if (++m_nCurLevelIndex == LevelCount()) m_bIsCompleteAllLevel = true;
}

void ActivityVayrenMainData::AddSpecialFestivalCfg() {
  // The list is built anew, so a second call does not add the festival reward twice.
  m_pAllRewardIds.assign(std::begin(TravelLevelCfg::NormalReward), std::end(TravelLevelCfg::NormalReward));
  // A running series keeps the reward that it has announced.
  const int place = m_nCurRewardIndex + (m_bIsActivityOpen ? 1 : 0);
  // With index 1 and a running series the reward goes in at 2, and place 1 keeps what was
  // announced. With none running it goes in at 1, where the next search starts. The place can
  // reach 3, so NormalReward needs at least three entries.
  m_pAllRewardIds.insert(m_pAllRewardIds.begin() + place, TravelLevelCfg::FestivalReward);
  m_bIsAddSpecialFestivalCfg = true;
}

bool ActivityVayrenMainData::IsAddSpecialFestivalCfg() const {
  // The flag alone is not enough, because Repair may drop the id from the list and leave the flag
  // set.
  return m_bIsAddSpecialFestivalCfg && Holds(m_pAllRewardIds, TravelLevelCfg::FestivalReward);
}

bool ActivityVayrenMainData::Repair() {
  // Without a deal for each level a series cannot go on; a new one is announced in its place.
  if (LevelCount() != TravelLevelCfg::kLevelCount) {
    m_pLevelIds.clear();
    m_bIsActivityOpen = m_bHasFirstShow = false;
  }
  // LevelCount itself is allowed and means that all levels are won. This comes after the ids may
  // have been cleared, when the index becomes 0.
  m_nCurLevelIndex = std::clamp(m_nCurLevelIndex, 0, LevelCount());
  RepairRange(m_nCurRewardIndex, 0, kRewardRounds - 1, 0);
  RepairCounters(m_nNeedCardLevel);
  // Backgrounds that are no longer destinations leave the offer, and the two reward texts are
  // filtered by the same test.
  std::erase_if(m_pAllRewardIds, [](int id) { return !IsDestination(id); });
  KeepTravelRewards(m_pUnpaidRewards);
  KeepTravelRewards(m_pFinalRewards);
  return true;
}
