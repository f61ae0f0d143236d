#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/rotation/activity_loop_manager.h"
#include "frame/player/user_data.h"
#include "home/bonus/daily_bonus_manager.h"
#include "support/journey.h"

class DigJourney : public Journey {
 protected:
  static constexpr char kBoard[] = "ActivityTreasureDiggingLayer";
  static constexpr double kDay = 24 * 3600;
  static constexpr int kLevelGold[] = {100, 150, 200, 250, 0, 300, 0, 400, 500, 0};
  static constexpr int kLevelWands[] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 2};

  static ActivityTreasureDigMananger& Dig() { return ActivityTreasureDigMananger::Inst(); }
  static ActivityTreasureDiggingData& Record() { return *Dig().m_pActivityData; }
  static UserData& Player() { return UserData::Instance(); }
  static std::string Cell(TreasureGridPos cell) {
    return std::string(kBoard) + "/Cell" + std::to_string(cell.x) + "_" + std::to_string(cell.y);
  }

  // The dig's turn has come, and it waits for the next home visit.
  static void MakeDigNext() {
    ActivityLoopData& rotation = *ActivityLoopManager::Inst().m_pActivityLoopData;
    rotation.m_nCurActivityLoopIndex = EActivityLoopType::ETreasureDig;
    rotation.m_nNeedCardLevel = 11;
    Player().m_pSolitaireMainData->m_nWinCard1Num = 11;
  }

  // Running, past its tutorial, with that many pickaxes.
  static Action Digging(int hammers, int level = 0) {
    return [=] {
      ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex =
          EActivityLoopType::ETreasureDig;
      Dig().StartNewActivity();
      Record().m_eGuideStep = TreasureDigGuideStep::GuideFinish;
      Record().m_nCurLevel = level;
      Dig().SetTreasureData();
      Dig().ResetAllTargetInfo();
      Record().m_nHammerProp = hammers;
      KeepDailyBonusAway();
    };
  }
  // For the days that a test skips.
  static void KeepDailyBonusAway() {
    DailyBonusManager& bonus = DailyBonusManager::Inst();
    bonus.m_pDailyBonusData.m_nOpenLevel = 100;
    bonus.m_pDailyBonusData.m_pLastLoginDate = DateTime::Today().AddDays(400);
  }
  void StartDigging(int hammers, int level = 0) { StartAtHome(Digging(hammers, level)); }

  // Every picture of the level is out but the last `left`, which wait for their last cell.
  static Action NearlyDug(int level, int left) {
    return [=] {
      Digging(40, level)();
      std::vector<TreasureData>& treasures = Dig().GetAllGridTarget();
      int pictures = static_cast<int>(std::ranges::count_if(treasures, std::not_fn(&TreasureData::IsCoin)));
      for (TreasureData& treasure : treasures) {
        if (treasure.IsCoin()) continue;
        const bool is_left = pictures-- <= left;
        for (const TreasureGridPos cell : treasure.m_pAllGridIndex) {
          if (!is_left || cell != treasure.m_pAllGridIndex.back()) Dig().OpenGrid(cell.x, cell.y);
        }
        treasure.m_bIsCollectComplete = !is_left;
      }
      Dig().ResetAllTargetInfo();
    };
  }

  // The last cells still covered of the pictures, or of the coins.
  static std::vector<TreasureGridPos> LastCells(bool coins) {
    std::vector<TreasureGridPos> cells;
    for (const TreasureData& treasure : Dig().GetAllGridTarget()) {
      const TreasureGridPos last = treasure.m_pAllGridIndex.back();
      if (treasure.IsCoin() == coins && !Dig().GetGridOpenState(last.x, last.y)) cells.push_back(last);
    }
    return cells;
  }

  // Backs out of whatever else the home screen has to show first.
  void DismissPopUpsUntil(std::string_view screen) {
    for (int popup = 0; popup < 8; ++popup) {
      Wait(1.5);
      WaitAtHome();
      if (IsShowing(screen)) return;
      if (OpenLayers().back() != "HomeLayer") Back();
    }
    std::string open;
    for (const std::string& layer : OpenLayers()) open += layer + " ";
    FAIL() << screen << " never came; open: " << open;
  }

  // Backs out of every popup that the home screen opens by itself.
  void DismissPopUps() {
    for (int popup = 0; popup < 8; ++popup) {
      Wait(1.5);
      WaitAtHome();
      if (OpenLayers().back() == "HomeLayer") return;
      Back();
    }
  }

  void OpenBoard() {
    WaitAtHome();
    Tap("HomeLayer/m_pTreasureDigBtn");
    WaitFor(kBoard);
  }

  // Waits out the crack of the stone, and the check that follows it.
  void DigAt(TreasureGridPos cell, double then = 0.7) {
    Tap(Cell(cell));
    Wait(then);
  }

  // Every cell of the first treasure that is still to be taken, of pictures only when asked.
  void UncoverNext(bool pictures_only = true) {
    for (const TreasureData& treasure : Dig().GetAllGridTarget()) {
      if (treasure.m_bIsCollectComplete || (pictures_only && treasure.IsCoin())) continue;
      for (const TreasureGridPos cell : treasure.m_pAllGridIndex) {
        if (!Dig().GetGridOpenState(cell.x, cell.y)) DigAt(cell);
      }
      return;
    }
  }

  // Digs out every picture of the level, and takes its reward.
  void ClearLevel() {
    while (!Dig().IsLevelComplete()) {
      UncoverNext();
      Wait(2.5);
    }
    CollectReward();
    Wait(2);  // the next level comes in
  }

  int Gold() const { return Player().GetGoldNum(); }
};
