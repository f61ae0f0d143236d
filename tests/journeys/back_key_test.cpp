/*
 * Checks the back key while a screen comes up, while home plays out winnings and over the win
 * popup. Each test first presses Back too early, when it must do nothing, and again once the
 * screen is ready, when it must act.
 */
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/layers/vh_layer.h"
#include "frame/player/user_data.h"
#include "game/screens/game_over_layer.h"
#include "support/journey.h"

namespace {

class BackKey : public Journey {
 protected:
  // Asks for the screen, and returns as soon as it is there, still coming up.
  void Arrive(ELayerName name) {
    LayerManagement& layers = LayerManagement::Instance();
    layers.ShowLayer(name);
    while (layers.IsOpening()) Step();
  }
};

TEST_F(BackKey, WaitsUntilAScreenHasComeUp) {
  StartAtHome();
  for (const ELayerName screen : {ELayerName::SetLayer, ELayerName::StatisticsLayer, ELayerName::ThemeLayer,
                                  ELayerName::ChallengeLayer}) {
    const std::string name(NameOf(screen));
    SCOPED_TRACE(name);
    Arrive(screen);
    Back();
    // Lets the opening run its full time, so an early Back that was kept for later instead of
    // dropped would have shown by the check below.
    Wait(VHLayer::kShowSeconds);
    ASSERT_TRUE(IsShowing(name));
    Back();
    WaitForGone(name);
    WaitAtHome();
  }
}

TEST_F(BackKey, AsksToQuitOnlyOnceTheHomeScreenHasPlayedWhatWasWon) {
  StartAtHome();
  UserData::Instance().AddGoldChangeNum(100);
  EventManager::Dispatch(VHEventType::ShowHomeLayer);
  Wait(1);  // the coins are on their way
  Back();
  Wait(1.5);
  EXPECT_FALSE(IsShowing("QuitGameLayer"));
  WaitAtHome();
  Back();
  WaitFor("QuitGameLayer");
}

TEST_F(BackKey, OverTheWinPopupActsAsItsClaimButton) {
  StartAtTable();
  WinQuickly();
  Back();
  Wait(1);
  EXPECT_FALSE(IsShowing("QuitGameLayer"));
  EXPECT_TRUE(IsShowing("GameOverLayer"));

  Wait(GameOverLayer::kOpeningSeconds);
  Back();
  WaitForGone("GameOverLayer");
  WaitAtHome();
  EXPECT_FALSE(IsShowing("QuitGameLayer"));
  // The gold shows that Back claimed the win as the button would, and did not just close the
  // popup.
  EXPECT_EQ(UserData::Instance().GetGoldNum(), 40);
}

}  // namespace
