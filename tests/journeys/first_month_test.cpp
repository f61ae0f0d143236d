#include <gmock/gmock.h>

#include "drive/inspect.h"
#include "frame/player/user_data.h"
#include "support/journey.h"

namespace {

constexpr double kDay = 24 * 3600;

// A new player's first month, through the real screens: two hands a day, a quit now and then and a crash
// once, the days passing between. It notes each feature when the player first meets it.
class FirstMonth : public Journey {
 protected:
  void Meet(const std::string& feature) {
    if (std::ranges::find(met, feature) == met.end()) met.push_back(feature);
  }

  // The features that show on the home screen itself, without a popup of their own. The player looks into
  // each once it appears.
  void LookAroundHome() {
    Meet("HomeLayer");
    for (const char* button : {"m_pChallengeBtn", "m_pTurntableBtn", "m_pActivityVayrenBtn",
                               "m_pBtn_Cinderella", "m_pTreasureDigBtn", "m_pPinataBtn"}) {
      const std::string target = std::string("HomeLayer/") + button;
      if (std::ranges::find(met, button) != met.end() || !IsShowing(target)) continue;
      Meet(button);
      Tap(target);
      Wait(2);
      ComeHome();
    }
  }

  void ComeHome() {
    GoHome([this](const std::string& screen) { Meet(screen); });
    LookAroundHome();
  }

  void PlayAHand() {
    Tap("HomeLayer/m_pStartBtn");
    WinQuickly();
    Wait(3.5);
    Tap("GameOverLayer/m_pBtnClose");
    ComeHome();
  }

  // From the home screen, through its button.
  void Visit(const std::string& button, const std::string& screen) {
    Tap("HomeLayer/" + button);
    WaitFor(screen);
    ComeHome();
  }

  std::vector<std::string> met;
};

TEST_F(FirstMonth, MeetsEveryFeatureInTurn) {
  Start();
  WaitFor("HowToPlayLayer");
  Meet("HowToPlayLayer");
  Tap("HowToPlayLayer/m_pBtnColse");
  WaitForGone("HowToPlayLayer");
  Meet("GameLayer");
  WinQuickly();
  Wait(3.5);
  Tap("GameOverLayer/m_pBtnClose");
  ComeHome();
  for (int day = 1; day <= 30; ++day) {
    SCOPED_TRACE(testing::Message() << "day " << day);
    PlayAHand();
    PlayAHand();
    // Closed for the night, and once killed instead.
    if (day != 14) Quit();
    Skip(kDay);
    Restart(Ending::kCrash);
    WaitAtHome();
    ComeHome();
  }
  Visit("m_pBtn_GoldClick", "ShoppingLayer");
  Visit("m_pBtn_Theme", "ThemeLayer");
  Visit("m_pSetBtn", "SetLayer");
  // As the wins open them: the challenge at 3, the daily bonus at 4, the travel series at 6, the prize wheel
  // at 8, the rating and the first rotating event at 10; each event after the last one's end.
  EXPECT_THAT(met, testing::ElementsAre(
                       "HowToPlayLayer", "GameLayer", "GameOverLayer", "HomeLayer",                  //
                       "m_pChallengeBtn", "ChallengeHelpLayer", "ChallengeLayer",                    //
                       "DailyBonusLayer", "CommonRewardLayer",                                       //
                       "ActivityNewVayrenLayer", "m_pActivityVayrenBtn", "ActivityVayrenMainLayer",  //
                       "m_pTurntableBtn", "ActivityTurntableLayer", "ActivityNewTurntableLayer",     //
                       "EvaluateLayer",                                                              //
                       "ActivityNewMergeLayer", "m_pBtn_Cinderella", "GuideLayer.prefab",            //
                       "ActivityNewTreasureDiggingLayer", "m_pTreasureDigBtn",                       //
                       "ActivityTreasureDiggingLayer", "ActivityTreasureDigDelayTimeLayer",          //
                       "m_pPinataBtn", "ActivityPinataHelpLayer", "ActivityPinataLayer",             //
                       "ActivityPinataGiftLayer", "ShoppingLayer", "ThemeLayer", "SetLayer"));
  EXPECT_EQ(UserData::Instance().GetAllWinNum(), 61);
}

}  // namespace
