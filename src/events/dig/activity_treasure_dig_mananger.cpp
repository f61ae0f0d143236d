/*
 * Runs the dig event on top of one saved record, which holds its times, hammers, level, treasures
 * and open cells. Starting an event or moving up a level places new treasures, resets the cells
 * and then rebuilds the tally of pictures from them, in that order. Digging opens cells, takes
 * treasures that lie bare and leaves a finished level's reward owed until it is paid. Most queries
 * accept a missing record, but those that read the board need one.
 */
#include "events/dig/activity_treasure_dig_mananger.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "events/rotation/activity_loop_manager.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/save/vh_save_data.h"
#include "frame/text/vh_core.h"
#include "frame/vh_const_data.h"
#include "home/rewards/reward_manager.h"
#include "services/store/product_grants.h"
#include "services/store/products.h"

using enum TreasureDigGuideStep;

const char* const ActivityTreasureDigMananger::DelayTimePayId = products::kTreasureDig;

void ActivityTreasureDigMananger::Initialize() {
  m_pActivityData =
      VHSaveData::Inst().LoadOrNew<ActivityTreasureDiggingData>(VHSaveDataType::ActivityTreasureDigging);
  // A running event whose saved board does not fit the grid of its level gets a new board, since
  // the cell lookups rely on that size.
  if (IsMarkedOpen() && !m_pActivityData->HasBoardOf(GetChessGrid())) SetTreasureData();
  // The tally is not part of the record, so it is rebuilt from the treasures after loading.
  ResetAllTargetInfo();
  RegisterProductGrant(DelayTimePayId, [] { return Inst().DelayActivitySuccess(); });
}

void ActivityTreasureDigMananger::SaveData() const {
  VHSaveData::Inst().SaveData(VHSaveDataType::ActivityTreasureDigging, m_pActivityData);
}

void ActivityTreasureDigMananger::LoopActivitySetNextOpenCardLevel(int cardLevel) {
  if (m_pActivityData) m_pActivityData->SetNextOpenCardLevel(cardLevel);
}

void ActivityTreasureDigMananger::StartNewActivity() {
  if (!m_pActivityData) m_pActivityData = std::make_unique<ActivityTreasureDiggingData>();
  // The record starts over first, because the placement below reads the current level from it.
  m_pActivityData->StartNewActivity();
  SetTreasureData();
  ResetAllTargetInfo();
  // Last, so that its save holds the new event.
  ActivityLoopManager::Inst().StartOneActivity();
}

void ActivityTreasureDigMananger::CloseActivity() {
  if (!IsMarkedOpen()) return;
  m_pActivityData->CompleteActivity();
  ActivityLoopManager::Inst().CloseOneActivity();
}

bool ActivityTreasureDigMananger::IsActivityOpen() {
  if (!IsMarkedOpen()) return false;
  // With the clock set back the event is reported as not open, but it is not closed, so it can go
  // on later.
  if (IsHeldBeforeStart(*m_pActivityData)) return false;
  // The later of the two ends counts, so the dig stays open after m_pEndTime for as long as
  // m_pDelayEndTime lies ahead.
  if (DateTime::Now() < std::max(m_pActivityData->m_pEndTime, m_pActivityData->m_pDelayEndTime)) return true;
  const auto& rotation = ActivityLoopManager::Inst().m_pActivityLoopData;
  if (rotation && rotation->m_bIsActivityOpening) CloseActivity();
  return false;
}

bool ActivityTreasureDigMananger::CheckActivityStartTime() const {
  return m_pActivityData && m_pActivityData->m_pStartTime < DateTime::Now();
}

std::string ActivityTreasureDigMananger::RefreshCDTime() const {
  // A dig that has not started gives an empty text too, so callers need CheckActivityStartTime to
  // tell that from one that is over.
  return CheckActivityStartTime() ? VHCore::FormatCountdown(m_pActivityData->m_pEndTime - DateTime::Now())
                                  : "";
}

std::string ActivityTreasureDigMananger::RefreshDelayTime() const {
  return m_pActivityData ? VHCore::FormatCountdown(m_pActivityData->m_pDelayEndTime - DateTime::Now()) : "";
}

bool ActivityTreasureDigMananger::IsDelayUIDue() const {
  // A level's reward is covered twice: while it is still owed, and after payment while the reward
  // manager lists rewards.
  return IsCanShowDelayUI() && !IsDelayUIHasPop() && !IsLevelRewardOwed() &&
         RewardManager::Inst().GetAllRewardData().empty() &&
         LayerManagement::Instance().IsAddLayer(ELayerName::CommonRewardLayer);
}

bool ActivityTreasureDigMananger::DelayActivitySuccess() {
  if (!IsCanShowDelayUI()) return false;
  m_pActivityData->DelayActivity();
  ActivityLoopManager::Inst().SaveData();
  EventManager::Dispatch(VHEventType::OnTreasureDelayEnd);  // the home screen shows the dig's button again
  return true;
}

void ActivityTreasureDigMananger::FirstPopDelayUI() {
  if (m_pActivityData) m_pActivityData->ShowDelayUI();
}

OwedScreen ActivityTreasureDigMananger::OwedDelayOffer() const {
  // Whether the offer is due is settled when this is called; the callback is what marks it as
  // shown.
  return {ELayerName::ActivityTreasureDigDelayTimeLayer, IsDelayUIDue(), [] { Inst().FirstPopDelayUI(); }};
}

int ActivityTreasureDigMananger::HammersOfThisHand() {
  // Both the grant and the number on the home icon come from here, so they agree as long as the
  // draw mode has not changed in between.
  return UserData::Instance().Get3CardPattern() ? VHConstData::TreasureDigGetHummerDraw3
                                                : VHConstData::TreasureDigGetHummerDraw1;
}

void ActivityTreasureDigMananger::CompleteLevel() {
  if (m_pActivityData) {
    // A hand won after m_pEndTime earns nothing, even while the dig itself is still open for
    // digging.
    if (DateTime::Now() > m_pActivityData->m_pEndTime) return;
    m_pActivityData->FinishSolitaireLevel(HammersOfThisHand());
    m_bIsShowGetProp = true;
  }
  ActivityLoopManager::Inst().SaveData();
}

bool ActivityTreasureDigMananger::ConsumeProp() {
  // GetPropNum gives 0 without a record, so this test also guards the access below.
  if (GetPropNum() <= 0) return false;
  --m_pActivityData->m_nHammerProp;
  EventManager::Dispatch(VHEventType::OnTreasureHummerChange);
  return true;
}

void ActivityTreasureDigMananger::GMAddProp(int count) {
  if (!m_pActivityData) return;
  // Goes through the same call as a won hand but leaves m_bIsShowGetProp alone, so the home icon
  // has no gain to play.
  m_pActivityData->FinishSolitaireLevel(count);
  UserData::Instance().SaveAtStepEnd();
}

void ActivityTreasureDigMananger::AddCanAdNum(DateTime offered_on) {
  if (!m_pActivityData) return;
  const int left = GetCanAdNum();
  m_pActivityData->SetCanAdNum(LeftAfterUsingOne(left, offered_on, m_pActivityData->m_pLastADDate));
}

const TreasureCfgInfo& ActivityTreasureDigMananger::GetLevelCfg() const {
  // After the last level the current level equals the level count, so it is held to the last
  // entry: with ten levels, level 10 reads entry 9. Grid and reward lookups therefore stay valid
  // once all is done.
  return treasure_cfg::m_pAllLevelCfg[std::min(GetCurLevel(), GetAllLevelCount() - 1)];
}

void ActivityTreasureDigMananger::LevelUp() {
  m_pActivityData->LevelUp();
  // The level is left one past the last, which is how the finish screen knows that all of them
  // were done.
  if (GetCurLevel() >= GetAllLevelCount()) return CloseActivity();
  SetTreasureData();
  ResetAllTargetInfo();
  ActivityLoopManager::Inst().SaveData();
}

void ActivityTreasureDigMananger::SetTreasureData() {
  // Placement adds to this list, so treasures of the previous level must go first.
  m_pCreateAllTreasureData.clear();
  SelectRandomGrids(false);
  m_pActivityData->ActivityLevelUpSetTreasureData(m_pCreateAllTreasureData);
  m_pActivityData->ActivityLevelUpResetGrid(GetChessGrid());
}

void ActivityTreasureDigMananger::OpenGrid(int x, int y) {
  // Compared with the state after the dig, so that only the dig that completes the level saves
  // here; other digs do not.
  const bool was_complete = IsLevelComplete();
  m_pActivityData->OpenChessGrid(x, y);
  TakeDugTreasures();
  if (!was_complete && IsLevelComplete()) ActivityLoopManager::Inst().SaveData();
}

void ActivityTreasureDigMananger::TakeDugTreasures() {
  int coins = 0;
  for (TreasureData& treasure : GetAllGridTarget()) {
    // The flag makes each treasure count once, however often this runs. Two coins bared by one dig
    // pay 2 * 3 = 6 gold. Pictures are just flagged here; CompleteCollectTarget raises their tally
    // separately.
    if (treasure.m_bIsCollectComplete || !IsTreasureUncovered(treasure)) continue;
    treasure.m_bIsCollectComplete = true;
    coins += treasure.IsCoin();
  }
  if (coins == 0) return;
  UserData::Instance().AddGold(coins * kCoinGold);  // saved with the cells dug for it
  EventManager::Dispatch(VHEventType::RefreshHomeLayer);
}

bool ActivityTreasureDigMananger::IsLevelComplete() const {
  // Past the last level, or with no fitting board, nothing is complete, and so no reward is owed.
  if (GetCurLevel() >= GetAllLevelCount() || !HasBoard()) return false;
  return std::ranges::all_of(m_pActivityData->m_pCurLevelAllTreasure, [this](const TreasureData& treasure) {
    // Tests the cells rather than the collected flag, and coins may stay buried.
    return treasure.IsCoin() || IsTreasureUncovered(treasure);
  });
}

RewardData ActivityTreasureDigMananger::GetLevelReward() const {
  // The text is a kind and an amount: "2|5" gives five magic sticks and "1|100" gives 100 gold, as
  // any kind but 2 is gold. An amount that cannot be parsed becomes 0, while a missing field
  // throws.
  const std::vector<std::string_view> fields = Split(GetLevelCfg().m_rewardStr, '|');
  return {fields.at(0) == "2" ? EPropID::MagicStick : EPropID::Gold, ParseInt(fields.at(1)).value_or(0)};
}

// Noted as paid before the debt is saved, so that however the game ends the level pays only once.
bool ActivityTreasureDigMananger::PayLevelReward(Vec2 from) {
  if (!IsLevelRewardOwed()) return false;
  m_pActivityData->m_nPaidLevel = GetCurLevel();
  RewardManager& rewards = RewardManager::Inst();
  rewards.ObtainsRewards({GetLevelReward()}, ERewardType::Normal, ERewardSource::TreasureDig);
  rewards.SetTurntableRewardStartPos(from);
  rewards.OpenRewardScreen();
  return true;
}

bool ActivityTreasureDigMananger::GetGridOpenState(int x, int y) const {
  // Columns come first, then rows. The record must exist, and both indices are checked against the
  // board.
  return m_pActivityData->m_pCurLevelAllGridState.at(x).at(y) == 1;
}

bool ActivityTreasureDigMananger::IsTreasureUncovered(const TreasureData& treasure) const {
  return std::ranges::all_of(treasure.m_pAllGridIndex,
                             [this](TreasureGridPos cell) { return GetGridOpenState(cell.x, cell.y); });
}

int ActivityTreasureDigMananger::GetAllTargetCount() const {
  return std::ranges::count(m_pActivityData->m_pCurLevelAllTreasure, false, &TreasureData::IsCoin);
}

TreasureTargetInfo* ActivityTreasureDigMananger::FindTargetInfo(int treasureId) {
  auto& tally = m_pAllTreasureTargetInfoDic;
  const auto found = std::ranges::find(tally, treasureId, &TreasureTargetInfo::m_nTargetId);
  // Points into the vector, so it must not be kept across a rebuild or an added kind.
  return found == tally.end() ? nullptr : &*found;
}

void ActivityTreasureDigMananger::ResetAllTargetInfo() {
  m_pAllTreasureTargetInfoDic.clear();
  for (const TreasureData& treasure : GetAllGridTarget()) {
    if (treasure.IsCoin()) continue;
    TreasureTargetInfo* kind = FindTargetInfo(treasure.m_pTreasureId);
    // Treasures 4, 4 and 7 with one of the 4s collected give two kinds: 1 of 2 for 4, and 0 of 1
    // for 7.
    if (!kind) kind = &m_pAllTreasureTargetInfoDic.emplace_back(treasure.m_pTreasureId);
    ++kind->m_nTargetNum;
    kind->m_nCurCollectNum += treasure.m_bIsCollectComplete;
  }
}

void ActivityTreasureDigMananger::CompleteCollectTarget(int treasureId) {
  if (TreasureTargetInfo* kind = FindTargetInfo(treasureId)) ++kind->m_nCurCollectNum;
}

TreasureDigGuideStep ActivityTreasureDigMananger::GetCurGuideStep() const {
  return m_pActivityData ? m_pActivityData->m_eGuideStep : GuideFinish;
}

void ActivityTreasureDigMananger::DoNextGuide() {
  if (!m_pActivityData) return;
  // Any step but the first leads to the finish, so a further call changes nothing.
  m_pActivityData->m_eGuideStep = GetCurGuideStep() == GuideStep1 ? GuideStep2 : GuideFinish;
  EventManager::Dispatch(VHEventType::OnDoNextGuideRefreshUI);
}
