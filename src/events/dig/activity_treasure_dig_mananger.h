#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/singleton.h"
#include "events/dig/activity_treasure_digging_data.h"
#include "events/dig/treasure_cfg.h"
#include "events/rotation/activity_loop_interface.h"
#include "frame/layers/owed_screen.h"
#include "home/rewards/reward_data.h"

// The treasure dig: won hands earn hammers, a hammer digs one cell, and a level is done when all its
// pictures are out. It runs for a week, and a bought extension can follow.
class ActivityTreasureDigMananger : public Singleton<ActivityTreasureDigMananger>,
                                    public IActivityLoopInterface {
 public:
  static const char* const DelayTimePayId;
  static constexpr int kCoinGold = 3;

  // Loads the record, and registers the grant of the extension with the store.
  void Initialize();
  void SaveData() const;
  void LoopActivitySetNextOpenCardLevel(int cardLevel) override;

  void StartNewActivity();
  void CloseActivity();
  // True in the grace day too. Closes an event that has run out.
  bool IsActivityOpen();
  bool IsMarkedOpen() const { return m_pActivityData && m_pActivityData->m_bIsOpening; }
  // Open, but with the clock set back before its start: it takes nothing until the clock passes it again.
  bool IsHeld() const { return IsMarkedOpen() && IsHeldBeforeStart(*m_pActivityData); }
  bool CheckActivityStartTime() const;
  std::string RefreshCDTime() const;

  // The extension.
  std::string RefreshDelayTime() const;
  bool IsCanShowDelayUI() const { return m_pActivityData && m_pActivityData->IsCanShowDelayTip(); }
  // Once by itself, and never over a level's reward: it waits until that screen has gone.
  bool IsDelayUIDue() const;
  // Grants a bought extension, whether its screen sold it or the store delivers it later. False, with nothing
  // changed, once the dig is past its last day or extended already, so that the sale is refunded.
  bool DelayActivitySuccess();
  bool IsDelayUIHasPop() const { return m_pActivityData && m_pActivityData->IsDelayUIHasFirstShow(); }
  void FirstPopDelayUI();
  OwedScreen OwedDelayOffer() const;  // by itself, once an event

  // Hammers.
  static int HammersOfThisHand();
  void CompleteLevel();  // of solitaire
  bool ConsumeProp();
  int GetPropNum() const { return m_pActivityData ? m_pActivityData->m_nHammerProp : 0; }
  void GMAddProp(int count);  // saved with this step
  int GetCanAdNum() { return m_pActivityData ? m_pActivityData->GetCanAdNum() : 0; }
  // Uses one up, of the day on which it was offered: none of a new day's, once midnight has passed.
  void AddCanAdNum(DateTime offered_on = DateTime::Today());

  // Levels.
  static int GetAllLevelCount() { return treasure_cfg::kLevelCount; }
  int GetCurLevel() const { return m_pActivityData ? m_pActivityData->m_nCurLevel : 0; }
  bool IsLastLevel() const { return GetCurLevel() == GetAllLevelCount() - 1; }
  const TreasureCfgInfo& GetLevelCfg() const;
  TreasureGridPos GetChessGrid() const { return {GetLevelCfg().m_nGridX, GetLevelCfg().m_nGridY}; }
  bool HasBoard() const { return m_pActivityData && m_pActivityData->HasBoardOf(GetChessGrid()); }
  void LevelUp();
  void SetTreasureData();

  // The board of a running event. The dig that uncovers a treasure's last stone takes it, so that nothing
  // of it waits for the board: a coin's gold is the player's, saved in the same step, and a picture counts
  // for its level. The dig that uncovers a level's last picture finishes the level, and is saved at once,
  // since the level's reward is owed from then on.
  void OpenGrid(int x, int y);
  // Takes every treasure that lies uncovered: those of a dig, and those that an older game left untaken.
  void TakeDugTreasures();
  bool GetGridOpenState(int x, int y) const;
  std::vector<TreasureData>& GetAllGridTarget() { return m_pActivityData->GetCurTreasureDatas(); }
  int GetAllTargetCount() const;
  // Every picture of the level is dug out.
  bool IsLevelComplete() const;
  bool IsLevelRewardPaid() const { return m_pActivityData && m_pActivityData->m_nPaidLevel == GetCurLevel(); }
  // A finished level whose reward has not been handed over, also after the board or the event has closed.
  bool IsLevelRewardOwed() const { return IsLevelComplete() && !IsLevelRewardPaid(); }
  RewardData GetLevelReward() const;
  // Hands an owed level reward to the reward screen, whose fly starts at `from`, once. True when it did.
  bool PayLevelReward(Vec2 from);
  bool IsTreasureUncovered(const TreasureData& treasure) const;
  // In the order in which the kinds first appear.
  const std::vector<TreasureTargetInfo>& GetAllTargetInfos() const { return m_pAllTreasureTargetInfoDic; }
  void ResetAllTargetInfo();
  void CompleteCollectTarget(int treasureId);

  TreasureDigGuideStep GetCurGuideStep() const;
  void DoNextGuide();

  // Placement, into m_pCreateAllTreasureData.
  void SelectRandomGrids(bool isReSelect);
  void GenerateAllPossibleGrids(ETreasureGridType gridType);
  bool CheckLevelOverlappingCells(const std::vector<TreasureGrid>& selectGrids,
                                  const TreasureGrid& grid) const;
  void RandomGridTarget(const TreasureGrid& grid, ETreasureGridType gridType);
  void SetDefaultGridsCfg();
  void SelectGuideGrids();

  void SetIsClickChessItem(bool is_clicking) { m_bIsClickingChessItem = is_clicking; }
  bool GetIsClickChessItem() const { return m_bIsClickingChessItem; }
  bool IsShowGetPropAni() const { return m_bIsShowGetProp; }
  void ResetShowGetPropAni() { m_bIsShowGetProp = false; }

  std::unique_ptr<ActivityTreasureDiggingData> m_pActivityData;  // null until Initialize
  std::vector<TreasureData> m_pCreateAllTreasureData;
  std::vector<TreasureGrid> m_pGrids;   // where one shape could lie
  bool m_bIsClickingChessItem = false;  // a dig or a level's reward is under way
  bool m_bIsShowGetProp = false;        // the home icon has hammers to show

 private:
  bool PlaceShape(ETreasureGridType gridType, int count);
  void PlaceLayout(std::string_view layout);
  TreasureTargetInfo* FindTargetInfo(int treasureId);

  std::vector<TreasureTargetInfo> m_pAllTreasureTargetInfoDic;
  std::vector<TreasureGrid> m_pSelectedGrids;
  int m_nSelectRandomCount = 0;  // restarts of this level's placement
};
