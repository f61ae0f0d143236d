#pragma once

#include <optional>
#include <string>

#include "engine/core/singleton.h"
#include "game/deals/draw_type.h"
#include "home/rewards/reward_data.h"
#include "home/themes/theme_types.h"

// One level of the travel map.
struct TravelLevelData {
  bool HasReward() const { return !m_pAllRewards.empty(); }
  bool DrawsThree() const;
  // The first reward, when that is a game background.
  std::optional<EThemeGameBG> Background() const;

  int m_nLevelIndex = 0;
  EDrawType m_eType = EDrawType::TravelDraw1SimpleCfg;
  RewardList m_pAllRewards;
};

// The levels of a series. Building the table reads the series record, which must be loaded by then.
class TravelLevelCfg : public Singleton<TravelLevelCfg> {
 public:
  static constexpr int kLevelCount = 82;
  // The backgrounds that the last level pays in turn.
  static constexpr int NormalReward[] = {2001, 2002, 2003};
  static constexpr int FestivalReward = 2005;

  TravelLevelCfg() { ResetTravelLevelData(); }

  // Only the last level's reward can change: the next background that the player lacks, worked out when its
  // series starts and kept by the series from then on.
  void ResetTravelLevelData();

  std::vector<TravelLevelData> m_pTravelLevelDataList;

 private:
  static TravelLevelData GetTravelLevelDataFromStr(std::string_view strCfg);
  static TravelLevelData GetLastTravelLevelDataFromStrNew(std::string_view strCfg);
  static RewardList FindFinalReward();
  static void CheckAllReward();
};
