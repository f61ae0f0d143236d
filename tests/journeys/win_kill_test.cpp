// Kills the game, closes it, or kills it between the saves that closing makes, at every quarter of a second
// from the frame that wins a hand until the game-over screen has come, with the wheel, the dig, the piñata
// and the merge board counting. The game starts again, wins the hand once more if it deals it again, and has
// counted the win and each event's share once.

#include <gmock/gmock.h>

#include <cstdio>
#include <map>
#include <optional>

#include "drive/table.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/merge/merge_data.h"
#include "events/pinata/activity_pinata_manager.h"
#include "events/travel/activity_vayren_manager.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "frame/vh_const_data.h"
#include "game/rules/game_data.h"
#include "game/screens/game_layer.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/challenge/challenge_manager.h"
#include "support/journey.h"

namespace {

constexpr double kBetweenKills = 0.25;
constexpr double kLastKill = 10.5;  // past the celebration, into the game-over screen
constexpr int kTravelLevel = 4;     // one that pays on the map, in the middle of the series

enum class Hand { kOrdinary, kTravel, kChallenge };
enum class End { kKill, kClose, kCloseCutShort };

struct Case {
  Hand hand;
  bool has_ads;
  End end;
};

std::string NameOf(const Case& c) {
  const char* hands[] = {"Ordinary", "Travel", "Challenge"};
  const char* ends[] = {"Killed", "Closed", "KilledWhileClosing"};
  return std::string(hands[static_cast<int>(c.hand)]) + (c.has_ads ? "WithAds" : "WithoutAds") +
         ends[static_cast<int>(c.end)];
}

void PrintTo(const Case& c, std::ostream* out) { *out << NameOf(c); }

// The saved files, as a kill would leave them now.
std::map<std::string, std::optional<std::string>> SavedFiles() {
  std::map<std::string, std::optional<std::string>> saved;
  for (const std::string& path : files::List(DataFolder::Inst().PersistentDataPath())) {
    saved[path] = files::Read(path);
  }
  return saved;
}

void PutBack(const std::map<std::string, std::optional<std::string>>& saved) {
  for (const std::string& path : files::List(DataFolder::Inst().PersistentDataPath())) {
    if (!saved.contains(path)) files::Delete(path);
  }
  for (const auto& [path, contents] : saved) {
    if (contents) files::Write(path, *contents);
  }
}

UserData& Player() { return UserData::Instance(); }
ActivityVayrenManager& Series() { return ActivityVayrenManager::Inst(); }
ChallengeManager& Challenge() { return ChallengeManager::Inst(); }

ChallengeDayInfo& Today() {
  return Challenge().m_pChallengeData.GetChallengeDayInfoByDateTime(DateTime::Today());
}

// What the won hands have counted, where.
struct Tally {
  bool operator==(const Tally&) const = default;

  int wins = 0;
  int wheel = 0;
  int pickaxes = 0;
  int sticks = 0;
  int merge_currency = 0;
  int level = 0;  // the next ordinary level, the travel level reached, or the day's challenges won

  static Tally Now(Hand hand) {
    const int levels[] = {Player().m_pSolitaireMainData->m_pUseLevelId_1Card,
                          Series().pActivityData->m_nCurLevelIndex, Today().GetDayWinTimes()};
    return {.wins = Player().GetAllWinNum(),
            .wheel = ActivityTurntableManager::Inst().GetCurLevelCount(),
            .pickaxes = ActivityTreasureDigMananger::Inst().GetPropNum(),
            .sticks = ActivityPinataManager::Inst().GetPropNum(),
            .merge_currency = MergeData::Instance().m_nActivityMonetaryNum,
            .level = levels[static_cast<int>(hand)]};
  }
};

std::ostream& operator<<(std::ostream& out, const Tally& t) {
  return out << "wins " << t.wins << ", wheel " << t.wheel << ", pickaxes " << t.pickaxes << ", sticks "
             << t.sticks << ", merge " << t.merge_currency << ", level " << t.level;
}

class WinKill : public Journey, public testing::WithParamInterface<Case> {
 protected:
  WinKill() {
    if (!GetParam().has_ads) options.config["sandbox.ads"] = std::string("off");
  }

  // Every event runs, and nothing else pops up by itself.
  static void Prepare() {
    Player().AddWinNum(EDrawType::Draw1Cfg, 40);
    DailyBonusManager::Inst().m_pDailyBonusData.m_nOpenLevel = 1000;
    DailyBonusManager::Inst().m_pDailyBonusData.m_pLastLoginDate = DateTime::Today().AddDays(400);
    ActivityPinataManager::Inst().StartNewActivity();
    ActivityPinataManager::Inst().SetFirstShow();
    ActivityPinataManager::Inst().SetHelpShow();
    MergeData::StartNewActivity();
    ActivityTreasureDigMananger::Inst().StartNewActivity();
    Challenge().SetChallengeOpen();
    Challenge().FirstOpen();
    Series().SetFirstShowed();
    Player().SaveData();  // as a player's files are who has played for weeks
  }

  // The counters from which one more win is counted, as the player has them before the hand.
  void StartFromScratch() {
    ActivityTurntableManager::Inst().m_pActivityData->m_nCurFinishLevelNum = 0;
    ActivityTreasureDigMananger::Inst().m_pActivityData->m_nHammerProp = 0;
    ActivityPinataManager::Inst().m_pActivityData->m_nWoodenStickNum = 0;
    MergeData::Instance().m_nActivityMonetaryNum = 0;
    Series().GMSetLevelIndex(kTravelLevel);
    Today() = ChallengeDayInfo(DateTime::Today());
    Today().CompleteLevel(EChallengeType::ChallengeLevel1);
    Today().CompleteLevel(EChallengeType::ChallengeLevel2);
  }

  // As a player starts it, from home.
  void Deal() {
    switch (GetParam().hand) {
      case Hand::kOrdinary: Tap("HomeLayer/m_pStartBtn"); break;
      case Hand::kTravel:
        Tap("HomeLayer/m_pActivityVayrenBtn");
        WaitFor("ActivityVayrenMainLayer");
        Wait(1);
        if (IsShowing("CommonRewardLayer")) CollectReward();  // what the last level won
        Tap("ActivityVayrenMainLayer/m_pStartLevelBtn");
        break;
      case Hand::kChallenge:
        Tap("HomeLayer/m_pChallengeBtn");
        WaitFor("ChallengeLayer");
        Tap("ChallengeLayer/m_pStartPlayBtn");
        WaitFor("ChallengeDifficultyLayer");
        Tap("ChallengeDifficultyLayer/m_pChallengeBtn3");
        break;
    }
    WaitAtTable();
  }

  // Whether the player, back at home, would be dealt that hand once more.
  bool DealsAgain(int level_id) const {
    switch (GetParam().hand) {
      case Hand::kOrdinary: return Player().GetLevelId() == level_id;
      case Hand::kTravel: return Series().GetTravelLevelIdByIndex(Series().GetCurLevelIndex()) == level_id;
      case Hand::kChallenge: return Today().m_eDayChall3State != EChallengeLevelState::Completed;
    }
    return false;
  }

  // Up to the frame that wins it. The automatic finish plays all but the first card.
  void PlayHand() {
    LayTable(NearlyWon(3));
    is_finishing_ = false;
    EventManager::Register(VHEventType::GameAutoWin, *GameLayer::Current(), [this] { is_finishing_ = true; });
    PlayToWin();
    EXPECT_TRUE(is_finishing_);
  }

  // The share that a hand of this kind brings each event.
  static Tally ShareOfThisHand() {
    EXPECT_TRUE(ActivityTurntableManager::Inst().IsActivityOpen() &&
                ActivityTreasureDigMananger::Inst().IsActivityOpen() &&
                ActivityPinataManager::Inst().IsActivityOpen() && MergeData::IsActivityOpen());
    return {.wins = 1,
            .wheel = 1,
            .pickaxes = ActivityTreasureDigMananger::HammersOfThisHand(),
            .sticks = Player().Get3CardPattern() ? VHConstData::PinataGetWoodenStickDraw3
                                                 : VHConstData::PinataGetWoodenStickDraw1,
            .merge_currency = MergeData::CurrencyOfThisHand(),
            .level = 1};
  }

  // Ends the game as the case says.
  void EndTheGame() {
    if (GetParam().end == End::kKill) return Restart(Ending::kCrash);
    if (GetParam().end == End::kClose) return Restart(Ending::kQuit);
    Quit();
    PutBack(cut_);
    Restart(Ending::kCrash);
  }

  // Wins a hand and ends the game that long after; then starts it again and wins what it deals if that is the
  // same hand.
  void WinAndEndAfter(double seconds) {
    GoHome();
    StartFromScratch();
    // Keeps the files as the first of the closing's saves leaves them, before the table's own.
    Application::Inst().on_quitting.Add(Application::Inst(), [this] { cut_ = SavedFiles(); });
    Deal();
    const Tally before = Tally::Now(GetParam().hand);
    const Tally share = ShareOfThisHand();
    const int level_id = CurrentHand().m_nLevelId;
    PlayHand();
    Wait(seconds);
    if (IsShowing("GameOverLayer")) ++on_game_over_;
    EndTheGame();
    ++ends_;

    GoHome();
    if (DealsAgain(level_id)) {
      ++replays_;
      Deal();
      PlayHand();
      SkipCelebration();
    }
    const Tally after = Tally::Now(GetParam().hand);
    EXPECT_EQ(after, (Tally{.wins = before.wins + share.wins,
                            .wheel = share.wheel,
                            .pickaxes = share.pickaxes,
                            .sticks = share.sticks,
                            .merge_currency = share.merge_currency,
                            .level = before.level + share.level}))
        << "ended " << seconds << " s into the celebration";
  }

  bool is_finishing_ = false;
  std::map<std::string, std::optional<std::string>> cut_;
  int ends_ = 0;
  int on_game_over_ = 0;  // ends that came once the game-over screen was up
  int replays_ = 0;
};

TEST_P(WinKill, EachEndCountsTheWinAndEveryEventsShareOnce) {
  StartAtHome(Prepare);
  for (double seconds = 0; seconds <= kLastKill; seconds += kBetweenKills) {
    ASSERT_NO_FATAL_FAILURE(WinAndEndAfter(seconds));
  }
  EXPECT_GT(on_game_over_, 0) << "no end came after the celebration";
  std::printf("%d ends, %d of them on the game-over screen, %d hands dealt again\n", ends_, on_game_over_,
              replays_);
}

INSTANTIATE_TEST_SUITE_P(
    , WinKill,
    testing::Values(Case{Hand::kOrdinary, true, End::kKill}, Case{Hand::kOrdinary, false, End::kClose},
                    Case{Hand::kTravel, true, End::kKill}, Case{Hand::kTravel, false, End::kKill},
                    Case{Hand::kTravel, true, End::kCloseCutShort}, Case{Hand::kChallenge, true, End::kKill},
                    Case{Hand::kChallenge, false, End::kKill},
                    Case{Hand::kChallenge, false, End::kCloseCutShort}),
    [](const testing::TestParamInfo<Case>& info) { return NameOf(info.param); });

}  // namespace
