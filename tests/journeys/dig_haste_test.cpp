// Players of the dig who do not wait for a treasure to land before they go on.

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "drive/targets.h"
#include "engine/core/step.h"
#include "engine/scene/node.h"
#include "journeys/dig_fixture.h"

namespace {

constexpr char kReward[] = "CommonRewardLayer";
constexpr char kFinished[] = "ActivityFinishTreasureDiggingLayer";
constexpr int kCoinGold = 3;

// One input: after that many seconds, the last cell of a picture, a coin, or the back key.
struct Input {
  enum Kind { kPicture, kCoin, kBack } kind;
  int which = 0;
  double after = 0;
};

struct Road {
  const char* name;
  int level;
  int pictures_left;  // each with its last cell still covered
  std::vector<Input> inputs;
};

class DigHaste : public DigJourney {
 protected:
  // Lets time pass, and sees that the level never moves on under its own reward screen. Counts the
  // closings of the last level as its closing words come up.
  void WaitWatching(double seconds, int level) {
    for (int frame = 0; frame < seconds * kStepsPerSecond; ++frame) {
      Step();
      const std::vector<Node*> words = FindNodes(std::string(kBoard) + "/m_pClosing");
      const bool is_up =
          !words.empty() && words.front()->IsActiveInScene() && words.front()->Scale().x > 0.5f;
      closings_ += is_up && !were_words_up_;
      were_words_up_ = is_up;
      if (!IsShowing(kReward) || is_overrun_) continue;
      is_overrun_ = Dig().GetCurLevel() != level || !IsShowing(kBoard) || IsShowing(kFinished);
      EXPECT_FALSE(is_overrun_) << "the level moved on under its reward screen";
    }
  }

  // Gives each input at its time, and tells how many coins were dug.
  int Give(const Road& road) {
    const std::vector<TreasureGridPos> pictures = LastCells(false), coins = LastCells(true);
    int dug_coins = 0;
    for (const Input& input : road.inputs) {
      WaitWatching(input.after, road.level);
      if (input.kind == Input::kBack) {
        Back();
        continue;
      }
      const int hammers = Dig().GetPropNum();
      Tap(Cell((input.kind == Input::kCoin ? coins : pictures).at(input.which)));
      if (input.kind == Input::kCoin) dug_coins += Dig().GetPropNum() < hammers;
    }
    return dug_coins;
  }

  // Plays on as a player would until the level has moved on: takes the reward, opens the board again.
  void PlayOn(int level) {
    const bool is_last = level == ActivityTreasureDigMananger::GetAllLevelCount() - 1;
    for (int tries = 0; tries < 20; ++tries) {
      WaitWatching(1, level);
      if (is_last ? IsShowing(kFinished) : Dig().GetCurLevel() > level && !Dig().GetIsClickChessItem())
        return;
      if (IsShowing(kReward)) {
        WaitWatching(3, level);  // a player who takes in the reward first
        CollectReward();
      } else if (!IsShowing(kBoard)) {
        OpenBoard();
      }
    }
    FAIL() << "the level never moved on";
  }

  // What the panel's entries count as out, "done" for one that has all of its kind.
  static std::vector<std::string> PanelCounts() {
    std::vector<std::string> counts;
    for (const ShownText& text : ShownTexts()) {
      if (text.name.ends_with("/m_pCount")) counts.push_back(text.text);
    }
    return counts;
  }

  bool is_overrun_ = false;
  bool were_words_up_ = false;
  int closings_ = 0;
};

// The levels 3, 5, 7 and 9 of the player hide more treasures than the next level has.
const Road kRoads[] = {
    {"a coin just after the last picture, and the back key on the reward screen",
     2,
     1,
     {{Input::kPicture, 0}, {Input::kCoin, 0, 0.6}, {Input::kBack, 0, 3.6}}},
    {"two pictures and two coins in a steady rhythm",
     2,
     2,
     {{Input::kCoin, 0}, {Input::kPicture, 0, 0.9}, {Input::kCoin, 1, 0.9}, {Input::kPicture, 1, 0.9}}},
    {"two pictures, and the back key as the reward screen comes",
     4,
     2,
     {{Input::kPicture, 0}, {Input::kPicture, 1, 0.8}, {Input::kBack, 0, 2.7}}},
    {"a coin, and the last picture while it flies, so that the coin lands last",
     2,
     1,
     {{Input::kCoin, 0}, {Input::kPicture, 0, 0.6}}},
    {"a coin, and the last picture as it lands, so that the picture lands last",
     2,
     1,
     {{Input::kCoin, 0}, {Input::kPicture, 0, 1.6}}},
    {"two pictures close together", 0, 2, {{Input::kPicture, 0}, {Input::kPicture, 1, 0.8}}},
    {"the last level's two pictures close together", 9, 2, {{Input::kPicture, 0}, {Input::kPicture, 1, 0.8}}},
};

TEST_F(DigHaste, InputsThatOvertakeALandingTreasureLoseNothingOfTheLevel) {
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.name);
    StartAtHome(NearlyDug(road.level, road.pictures_left));
    OpenBoard();
    const int gold = Gold(), wands = Player().GetMagicNum();
    const int coins = Give(road);
    PlayOn(road.level);
    EXPECT_EQ(Gold() - gold, kLevelGold[road.level] + kCoinGold * coins);
    EXPECT_EQ(Player().GetMagicNum() - wands, kLevelWands[road.level]);
    EXPECT_EQ(Dig().GetCurLevel(), road.level + 1);
    EXPECT_EQ(closings_, road.level == ActivityTreasureDigMananger::GetAllLevelCount() - 1 ? 1 : 0);
    Stop();
    is_overrun_ = were_words_up_ = false;
    closings_ = 0;
  }
}

TEST_F(DigHaste, APictureOnItsWayWhenTheBoardClosesIsOnThePanelWhenItOpensAgain) {
  StartAtHome(NearlyDug(0, 3));
  for (TreasureData& treasure : Dig().GetAllGridTarget()) treasure.m_pTreasureId = 0;  // one entry for all
  Dig().ResetAllTargetInfo();
  OpenBoard();
  Tap(Cell(LastCells(false).front()));
  Wait(1.5);  // on its way
  Back();
  WaitAtHome();
  OpenBoard();
  EXPECT_EQ(TextOf("m_pProgressText"), "1/3");
  EXPECT_THAT(PanelCounts(), testing::ElementsAre(testing::HasSubstr("1</color>")));
}

}  // namespace
