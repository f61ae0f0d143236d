/*
 * Plays hands to their win and follows the reward from the last card through the celebration and
 * the game-over screen to the gold on the home screen. Several tests quit, pause or kill the game
 * along that path and check that the win, the gold and the next level are counted exactly once.
 * Gold that is still on its way is held apart in GetGoldChangeNum, so a check before it has
 * arrived adds it to GetGoldNum. The last tests win levels by their hints and measure the figures
 * of the celebration.
 */
#include <set>

#include "deals/solver.h"
#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "game/rules/scoring.h"
#include "game/table/celebration_animation.h"
#include "journeys/table_journey.h"
#include "services/ads/ad_mediation_manager.h"

namespace {

class TableWin : public TableJourney {
 protected:
  // Returns only when no gold is on its way any more, so GetGoldNum alone is the full sum
  // afterwards.
  void GoHome() {
    Wait(3.5);
    Tap("GameOverLayer/m_pBtnClose");
    WaitUntil([] { return IsShowing("HomeLayer") && Player().GetGoldChangeNum() == 0; });
  }
};

TEST_F(TableWin, ANewPlayerWinsLevelOneAndComesHomeWithFortyGold) {
  StartAtTable();
  PlayToWin();
  const int score = CurrentHand().m_nScoreNum;
  const int moves = CurrentHand().m_nMoveNum;
  // Without the bonus for the win, each of the 52 cards must have brought at least 15 points, 780
  // in all.
  EXPECT_GE(score - scoring::WinBonus(moves), 15 * kCardsInDeck);
  Wait(1);
  EXPECT_TRUE(ShowsText("1st win today!"));
  ExpectTextsFit();
  // The back key must not cut the celebration short: 8.8 seconds later the game-over screen is
  // still not open.
  Back();
  Wait(8.8);
  EXPECT_THAT(OpenLayers(), testing::Not(testing::Contains("GameOverLayer")));
  WaitFor("GameOverLayer");
  GoHome();

  EXPECT_EQ(Player().GetGoldNum(), 40);
  const StatisticsData& statistics = Player().GetStatisticsData(false, false);
  EXPECT_EQ(statistics.GetAllGames(), 1);
  EXPECT_EQ(statistics.GetWinGames(), 1);
  EXPECT_EQ(statistics.GetHighScore(), score);
  EXPECT_EQ(statistics.GetMinMoves(), moves);
  StartFromHome();
  EXPECT_EQ(TextOf("GameLayer/m_pTextLv"), "Lv_2");
  ExpectTableShowsHand();
}

TEST_F(TableWin, DrawThreeWithoutAnyHelpPaysSixtyOnceHoweverOftenItIsTouched) {
  StartAtTable([] {
    InDrawThree();
    WithoutAutoCollect();
  });
  PlayToWin();
  // Touched more than once during the celebration, the win still pays a single time.
  Tap("0,0");
  SkipCelebration();
  Wait(10);
  GoHome();
  EXPECT_EQ(Player().GetGoldNum(), 60);
  EXPECT_EQ(Player().GetStatisticsData(true, false).GetWinGames(), 1);
}

TEST_F(TableWin, TheButtonFinishesTheHandThroughTheStockAndPastTheBackKey) {
  StartAtTable(WithoutAutoCollect);
  Piles table = NearlyWon(5);
  // The five cards taken from this column go to the stock, so the finish has to draw them from
  // there.
  table[0].clear();
  LayTable(table);
  EXPECT_FALSE(IsShowing("GameLayer/m_pAutoWin"));
  TapAndSettle(kStock);
  Tap("GameLayer/m_pAutoWin");
  // Pressed while the cards run up: it must neither stop them nor open the menu.
  Back();
  WaitAtTable();
  EXPECT_FALSE(IsShowing("MenuItemLayer"));
  // One draw by hand, then four suits with five cards each.
  EXPECT_EQ(CurrentHand().m_nMoveNum, 1 + 20);
  // Fifteen cards from the columns bring 15 each and the five from the stock 25: 225 + 125 = 350,
  // doubled to 700 by the win, plus the bonus for 21 moves.
  EXPECT_EQ(CurrentHand().m_nScoreNum, 2 * (15 * 15 + 5 * 25) + scoring::WinBonus(21));
}

TEST_F(TableWin, AQuitAsTheLastCardFliesOrDuringTheCelebrationLosesNoReward) {
  StartAtTable();
  Piles table = NearlyWon(0);
  // Takes the last King off its full foundation, so a single tap wins the hand.
  table[0] = {table[7].back()};
  table[7].pop_back();
  LayTable(table);
  Tap("card:1_13");
  // Comes while the King is in the air. The resumed hand must already hold the doubled 15 points
  // and the bonus for one move.
  Restart();
  StartFromHome();
  EXPECT_EQ(CurrentHand().m_nScoreNum, 2 * 15 + scoring::WinBonus(1));

  // The second quit falls into the celebration.
  Restart();
  StartFromHome();
  EXPECT_EQ(Player().GetGoldNum() + Player().GetGoldChangeNum(), 40);
  EXPECT_EQ(Player().GetAllWinNum(), 1);
  EXPECT_EQ(CurrentHand().m_nLevelId, 2);
}

TEST_F(TableWin, APauseAfterTheLastCardPaysOnceWhetherTheGameGoesOnOrIsKilled) {
  options.config["sandbox.ads"] = std::string("off");
  StartAtTable();
  int wins = 0;
  // In the celebration, as it fades after a touch, and on the game-over screen.
  for (const auto& [frames_after_touch, is_killed] : {std::pair{-1, true}, {5, false}, {60, true}}) {
    LayTable(NearlyWon());
    PlayToWin();
    if (frames_after_touch >= 0) Tap("0,0");
    Step(frames_after_touch);
    Pause();
    if (is_killed) {
      Restart(Ending::kCrash);
    } else {
      Resume();
      Wait(12);
      GoHome();
    }
    StartFromHome();
    EXPECT_EQ(Player().GetAllWinNum(), ++wins);
    // The sum grows by 40 a turn, 120 after the third; a reward paid twice or lost breaks it from
    // that turn on.
    EXPECT_EQ(Player().GetGoldNum() + Player().GetGoldChangeNum(), 40 * wins);
    EXPECT_GT(Player().GetEveryDayBestScore(), 0);
    EXPECT_EQ(Player().m_pSolitaireMainData->m_pUseLevelId_1Card, 1 + wins);
  }
}

TEST_F(TableWin, AKillHalfASecondAfterTheFirstDoublingKeepsBothHalves) {
  StartAtTable();
  WinQuickly();
  Wait(3.5);
  Tap("GameOverLayer/m_pBtnAd");  // the first doubling is free
  Wait(0.5);
  EXPECT_TRUE(IsShowing("GameOverLayer"));
  Restart(Ending::kCrash);
  WaitAtHome();
  // 40 for the win and 40 from the doubling, wherever the counting stood at the kill.
  EXPECT_EQ(Player().GetGoldNum() + Player().GetGoldChangeNum(), 80);
}

TEST_F(TableWin, AKillBehindTheInterstitialKeepsTheWin) {
  // With five wins behind the player, the sixth brings the interstitial, which is confirmed before
  // the kill.
  StartAtTable([] { Player().AddWinNum(EDrawType::Draw1Cfg, 5); });
  Wait(10);
  LayTable(NearlyWon());
  PlayToWin();
  SkipCelebration();
  ASSERT_TRUE(ADMediationManager::inst().GetAdIsShowing());
  Pause();
  Restart(Ending::kCrash);
  WaitAtHome();
  EXPECT_EQ(Player().GetAllWinNum(), 6);
  EXPECT_EQ(Player().GetGoldNum() + Player().GetGoldChangeNum(), 40);
}

class TableByHints : public TableJourney, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(TableByHints, AnEarlyLevelIsWonByDoingWhatEachHintShows) {
  constexpr int kMostMoves = 250;
  const auto [level, by_taps] = GetParam();
  StartAtTable([level] { Player().SetLevelId(level); });
  const GameData& hand = CurrentHand();
  while (hand.m_eGameState != DataConstant::kGameStateType_Win) {
    ASSERT_LT(hand.m_nMoveNum, kMostMoves);
    Tap(kHint);
    ASSERT_FALSE(hand.m_pHintList.empty());
    // Taken out before the move, since playing may replace the list of hints.
    const int card = hand.m_pHintList.front()->getCardIndex();
    const auto target = static_cast<PileId>(hand.m_eHintTargetIndex);
    // A tap on the card must lead to what the hint promised. For the stock and the waste, and in
    // the runs without taps, Play makes the move instead.
    by_taps && !piles::IsStockOrWaste(target) ? TapAndSettle(CardTarget(card)) : Play({card, target});
  }
}
// The end of the range is left out: levels 2 to 20, each with and without taps, 38 runs.
INSTANTIATE_TEST_SUITE_P(, TableByHints, testing::Combine(testing::Range(2, 21), testing::Bool()));

TEST_F(TableWin, TheNineFiguresDifferAndKeepTheirCardsOnTheCanvas) {
  StartAtTable();
  // The canvas shrunk by half a card at 0.65 of its size on each side: a card of that size with
  // its middle inside this room lies wholly on the canvas.
  const Rect room = Scene::Inst().Root().LocalRect().Grown(-kCardSize * 0.65f / 2);
  std::set<float> lengths;
  for (int number = 0; number < CelebrationAnimation::kCount; ++number) {
    Node& figure = *Instantiate(CelebrationAnimation::TemplatePath(number), Scene::Inst().Canvas());
    const auto& points = figure.Get<CelebrationAnimation>()->m_pCelebrationAnimationPos;
    float length = 0;
    // Starts at 1 because a length needs two points. The first point is covered by the check below
    // that the figure closes within 1 of where it began.
    for (std::size_t i = 1; i < points.size(); ++i) {
      EXPECT_TRUE(room.Contains(points[i]->CanvasPosition())) << number;
      length += Distance(points[i]->CanvasPosition(), points[i - 1]->CanvasPosition());
    }
    EXPECT_LT(Distance(points.front()->CanvasPosition(), points.back()->CanvasPosition()), 1) << number;
    lengths.insert(length);
  }
  // A set drops equal values, so two figures of the same length would make it too small.
  EXPECT_EQ(lengths.size(), CelebrationAnimation::kCount);
}

}  // namespace
