/*
 * Turns the built-in table of 82 rows into m_pTravelLevelDataList, one entry a level.
 * ResetTravelLevelData sends the first 81 rows through the plain parser and the last one through
 * GetLastTravelLevelDataFromStrNew. That one replaces the reward from the row with the one the
 * series holds, and if the series holds none yet, picks a background and stores it there. The pick
 * depends on the series round and on what ThemeLayerManager reports as unlocked, so both must be
 * ready before the table is built.
 */
#include "events/travel/travel_level_cfg.h"

#include "engine/core/strings.h"
#include "events/travel/activity_vayren_manager.h"
#include "home/themes/theme_layer_manager.h"

namespace {

// "index;draw type;rewards;"
// clang-format off
constexpr std::string_view m_pAllTravelData[TravelLevelCfg::kLevelCount] = {
    "0;3;0,0;", "1;3;0,0;", "2;3;0,0;", "3;3;0,0;", "4;5;1,100;",
    "5;3;0,0;", "6;3;0,0;", "7;3;0,0;", "8;3;0,0;", "9;6;1,100;",
    "10;4;0,0;", "11;4;0,0;", "12;4;0,0;", "13;4;0,0;", "14;6;1,100;",
    "15;4;0,0;", "16;4;0,0;", "17;4;0,0;", "18;4;0,0;", "19;6;2,1;",
    "20;7;0,0;", "21;7;0,0;", "22;7;0,0;", "23;7;0,0;", "24;8;1,150;",
    "25;7;0,0;", "26;7;0,0;", "27;7;0,0;", "28;7;0,0;", "29;8;1,150;",
    "30;7;0,0;", "31;7;0,0;", "32;7;0,0;", "33;7;0,0;", "34;8;2,1;",
    "35;7;0,0;", "36;7;0,0;", "37;7;0,0;", "38;7;0,0;", "39;8;1,200;",
    "40;7;0,0;", "41;7;0,0;", "42;7;0,0;", "43;7;0,0;", "44;8;1,200;",
    "45;7;0,0;", "46;7;0,0;", "47;7;0,0;", "48;7;0,0;", "49;8;2,1;",
    "50;9;0,0;", "51;9;0,0;", "52;9;0,0;", "53;9;0,0;", "54;10;1,250;",
    "55;9;0,0;", "56;9;0,0;", "57;9;0,0;", "58;9;0,0;", "59;10;1,250;",
    "60;9;0,0;", "61;9;0,0;", "62;9;0,0;", "63;9;0,0;", "64;10;2,1;",
    "65;9;0,0;", "66;9;0,0;", "67;9;0,0;", "68;9;0,0;", "69;10;1,300;",
    "70;9;0,0;", "71;9;0,0;", "72;9;0,0;", "73;9;0,0;", "74;10;1,300;",
    "75;9;0,0;", "76;9;0,0;", "77;9;0,0;", "78;10;0,0;", "79;9;0,0;",
    "80;9;0,0;", "81;10;0,0;",
};
// clang-format on

// What the last level pays once the player owns every background on offer.
constexpr std::string_view normalReward1 = "1,500|2,1";

}  // namespace

// Lists the draw-three types by name, so a new one has to be added here or its levels count as not
// drawing three.
bool TravelLevelData::DrawsThree() const {
  return m_eType == EDrawType::TravelDraw3SimpleCfg || m_eType == EDrawType::TravelDraw3CommonCfg ||
         m_eType == EDrawType::TravelDraw3HardCfg || m_eType == EDrawType::TravelDraw3Hard2Cfg;
}

// The emptiness test comes first because front() needs an element. For a background the amount
// field holds the theme id, so {SkinGameBg, 2001} yields background 2001.
std::optional<EThemeGameBG> TravelLevelData::Background() const {
  if (!HasReward() || m_pAllRewards.front().m_ePropId != EPropID::SkinGameBg) return std::nullopt;
  return EThemeGameBG{m_pAllRewards.front().m_nNum};
}

void TravelLevelCfg::ResetTravelLevelData() {
  // Without the clear, a second reset would append another 82 levels after the old ones.
  m_pTravelLevelDataList.clear();
  for (int index = 0; index < kLevelCount - 1; ++index) {
    m_pTravelLevelDataList.push_back(GetTravelLevelDataFromStr(m_pAllTravelData[index]));
  }
  m_pTravelLevelDataList.push_back(GetLastTravelLevelDataFromStrNew(m_pAllTravelData[kLevelCount - 1]));
}

TravelLevelData TravelLevelCfg::GetTravelLevelDataFromStr(std::string_view strCfg) {
  // "24;8;1,150;" becomes level 24 with draw type 8 and the rewards of "1,150". The fields are
  // used unchecked, so a row needs all three, with integers in the first two.
  const std::vector<std::string_view> fields = Split(strCfg, ';');
  return {.m_nLevelIndex = ParseInt(fields[0]).value(),
          .m_eType = EDrawType{ParseInt(fields[1]).value()},
          .m_pAllRewards = ParseRewards(fields[2])};
}

TravelLevelData TravelLevelCfg::GetLastTravelLevelDataFromStrNew(std::string_view strCfg) {
  TravelLevelData level = GetTravelLevelDataFromStr(strCfg);
  // Runs before FindFinalReward so that the festival setup is done when the offered list is read.
  CheckAllReward();
  ActivityVayrenManager& series = ActivityVayrenManager::Inst();
  level.m_pAllRewards = series.GetFinalReward();
  // A stored reward wins even if the player has unlocked that background since, which keeps the
  // promised prize the same across resets.
  if (level.m_pAllRewards.empty()) {
    level.m_pAllRewards = FindFinalReward();
    series.SetFinalReward(level.m_pAllRewards);
  }
  return level;
}

// The first background on offer that the player lacks, from the reward round on.
RewardList TravelLevelCfg::FindFinalReward() {
  const ActivityVayrenManager& series = ActivityVayrenManager::Inst();
  const std::vector<int> offered = series.GetAllRewardThemeList();
  for (size_t step = 0; step < offered.size(); ++step) {
    // With 2001, 2002 and 2003 on offer and round 1, the order tried is 2002, 2003, 2001. An empty
    // offer skips the loop, so the remainder is never taken by zero and the fallback reward is
    // paid.
    const int id = offered[(series.GetCurRewardRound() + step) % offered.size()];
    if (!ThemeLayerManager::Inst().CheckThemeItemIsUnlockedByTypeAndId(EThemeType::GameBG, id)) {
      return {{EPropID::SkinGameBg, id}};
    }
  }
  return ParseRewards(normalReward1);
}

void TravelLevelCfg::CheckAllReward() {
  ActivityVayrenManager& series = ActivityVayrenManager::Inst();
  if (!series.IsAddSpecialFestivalCfg()) series.AddSpecialFestivalCfg();
}
