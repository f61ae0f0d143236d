/*
 * Plays at the table by taps and drags and compares the hand, the labels, the sounds and the
 * logged events with what the rules promise. Most tests start a table, lay known piles with
 * LayTable, act, wait until the cards rest and then check. Cards are written as suit and rank,
 * with # before a hidden one; suits 1 and 3 are black, 2 and 4 red. Piles 0 to 6 are the columns,
 * the foundations follow from 7, and the stock is 11. Settings are passed to StartAtTable as a
 * function, so that they hold before the hand is dealt.
 */
#include "drive/targets.h"
#include "engine/audio/audio.h"
#include "engine/core/step.h"
#include "engine/scene/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "game/screens/game_layer.h"
#include "home/themes/theme_layer_manager.h"
#include "journeys/table_journey.h"
#include "support/analytics_log.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Table = TableJourney;

// A red eight with a black seven on it, a black nine that takes them, and an Ace over a hidden card.
const Piles kRunAndAce = {{"#1_13", "2_8", "3_7"}, {"#4_13", "1_9"}, {"#3_13", "4_1"}, {"3_2"}};

TEST_F(Table, TheDealLocksTheButtonsAndTheClockWaitsForTheFirstCard) {
  Start();
  WaitUntil([] { return GameLayer::Current(); });
  Wait(1);
  // The deal is still running, so this tap must not spend one of the three wands.
  Tap(kWand);
  EXPECT_EQ(Player().GetMagicNum(), 3);
  WaitFor("HowToPlayLayer");
  Back();
  Wait(3);
  ExpectTableShowsHand();
  // More than three seconds have gone by, yet the clock stands still and no game is counted before
  // the first move.
  EXPECT_EQ(TextOf("GameLayer/m_pTimeNum"), "00:00");
  EXPECT_EQ(Player().GetStatisticsData(false, false).GetAllGames(), 0);

  Tap(kStock);
  // The menu stops the clock: 2.1 seconds of play show 00:02, the three seconds under the menu add
  // nothing, and 1.5 more make 3.6, shown as 00:03.
  Wait(2.1);
  Back();
  Wait(3);
  EXPECT_TRUE(IsShowing("MenuItemLayer"));
  EXPECT_EQ(TextOf("GameLayer/m_pTimeNum"), "00:02");
  Back();
  Wait(1.5);
  EXPECT_EQ(TextOf("GameLayer/m_pTimeNum"), "00:03");
  EXPECT_EQ(Player().GetStatisticsData(false, false).GetAllGames(), 1);
}

TEST_F(Table, AFirstHandLeftDuringItsDealShowsTheRulesWhenItIsBack) {
  const auto is_asking_for_a_screen = [] { return LayerManagement::Instance().IsOpening(); };
  // Two moments to quit: in the middle of the deal, and when the rules have been asked for but are
  // not up yet.
  const Action moments_to_quit[] = {[this] { Wait(0.5); },
                                    [&] { WaitUntil(is_asking_for_a_screen, "the rules' request"); }};
  // A folder for each turn, so that both are a first launch without saved data.
  const TempFolder first_launches[std::size(moments_to_quit)];
  for (size_t moment = 0; moment < std::size(moments_to_quit); ++moment) {
    SCOPED_TRACE(moment);
    Driver::Start(RepeatableOptions(first_launches[moment].Path()));
    WaitUntil([] { return GameLayer::Current(); });
    Wait(0.5);
    moments_to_quit[moment]();
    Restart();
    WaitAtHome();
    Tap("HomeLayer/m_pStartBtn");
    WaitFor("HowToPlayLayer");
    Back();
    WaitForGone("HowToPlayLayer");
    Restart(Ending::kCrash);  // they were saved as seen when they came up
    StartFromHome();
    Wait(3);
    EXPECT_FALSE(IsShowing("HowToPlayLayer"));
  }
}

TEST_F(Table, AMoveFliesBrieflyAndScoresWhateverItsLength) {
  StartAtTable(WithoutAutoCollect);
  for (const bool dropped_on_the_spot : {false, true}) {
    LayTable(kRunAndAce);
    // Score and IQ are read after the table is laid and compared as differences, so the first turn
    // does not weigh on the second.
    const int score = CurrentHand().m_nScoreNum;
    const int iq = CurrentHand().m_pIQScore;
    dropped_on_the_spot ? Drag("card:4_1", "pile:9") : Tap("card:4_1");
    // Counts the frames until the table rests. More than one means the card was seen flying; the
    // upper limit is half a second.
    int frames = 1;
    for (; !CurrentTable().IsAtRest(); ++frames) Step();

    // Seen on its way, and landed before a player's next move.
    EXPECT_GT(frames, 1);
    EXPECT_LE(frames, kStepsPerSecond / 2);
    // A drag lands on the foundation it was dropped on, a tap sends the Ace to the first one. The
    // gain is the same.
    EXPECT_THAT(Pile(dropped_on_the_spot ? 9 : 7), ElementsAre("4_1"));
    EXPECT_EQ(CurrentHand().m_nScoreNum - score, 15);
    EXPECT_EQ(CurrentHand().m_pIQScore - iq, 4 + 1);
    EXPECT_TRUE(ShowsText("+15"));
  }
}

TEST_F(Table, AnUndoThatCutsAFlightShortTakesBackOnlyWhatTheMoveGave) {
  StartAtTable(WithoutAutoCollect);
  LayTable(kRunAndAce);
  // From 100, taking back too little or too much would both show in the label.
  CurrentHand().m_nScoreNum = 100;
  Tap("card:4_1");
  // Follows the tap at once, while the Ace is still in the air.
  TapAndSettle(kUndo);
  EXPECT_THAT(Pile(2), ElementsAre("#3_13", "4_1"));
  EXPECT_EQ(TextOf("GameLayer/m_pScoreNum"), "100");
  // The undo counts as a move of its own: one for the Ace, one for taking it back.
  EXPECT_EQ(TextOf("GameLayer/m_pMoveNum"), "2");
}

TEST_F(Table, ADraggedRunStaysUnderThePointerAndDropsOnTheNearerColumn) {
  StartAtTable();
  LayTable(kRunAndAce);
  const Vec2 grip = LocateCard("2_8");
  // The seven's middle before the drag. It lies on the eight and is not touched itself, so its
  // place afterwards tells whether the whole run came along.
  const Vec2 seven =
      CurrentTable().GetCardSprite(CurrentHand().Top(piles::kColumns[0]))->GetNode().CanvasPosition();
  const Vec2 way{57, -300};  // just nearer to the next column than to its own
  Input::Inst().Press(grip);
  Input::Inst().Move(grip + way);
  Step();
  EXPECT_LT(GripAt(seven + way).Length(), 0.1);
  EXPECT_TRUE(HitTest(seven + way)->Get<CardSprite>());

  Input::Inst().Release(grip + way);
  // One frame for the release to take effect before the wait asks whether the table rests.
  Step();
  WaitAtTable();
  EXPECT_THAT(Pile(1), ElementsAre("#4_13", "1_9", "2_8", "3_7"));
  ExpectTableShowsHand();
}

TEST_F(Table, RefusedTapsAndDropsChangeNothing) {
  StartAtTable();
  LayTable(kRunAndAce);
  const Piles before = PilesOf(CurrentHand());
  // Clears the list, so that the checks below see only the sounds of these taps.
  Audio::Inst().ForgetPlayed();
  // A hidden card makes no sound at all; an open one without a place to go shakes.
  Tap("card:4_13");
  EXPECT_THAT(Audio::Inst().Played(), IsEmpty());
  Tap("card:1_9");
  EXPECT_THAT(Audio::Inst().Played(), ElementsAre("Sound/shake"));
  // Reasons to refuse the eight: an Ace on column 2, the empty column 5 that wants a King, an
  // empty foundation that wants an Ace, and a pile that is neither column nor foundation.
  for (const char* pile : {"pile:2", "pile:5", "pile:7", "pile:12"}) {
    Drag("card:2_8", pile);
    WaitAtTable();
  }
  EXPECT_EQ(PilesOf(CurrentHand()), before);
  EXPECT_EQ(CurrentHand().m_nMoveNum, 0);
  ExpectTableShowsHand();
}

TEST_F(Table, EveryQuickTapOnTheStockDrawsAndTheRedealKeepsTheOrder) {
  StartAtTable(InDrawThree);
  const Piles dealt = PilesOf(CurrentHand());
  // Eight draws of three empty the 24 cards of the stock, with no wait between the taps.
  for (int draw = 0; draw < 8; ++draw) Tap(kStock);
  EXPECT_THAT(Pile(piles::kStock), IsEmpty());
  WaitAtTable();
  ExpectTableShowsHand();

  // The ninth tap turns the cards back. The piles must equal the deal, and the redeal counts as a
  // move too.
  TapAndSettle(kStock);
  EXPECT_EQ(PilesOf(CurrentHand()), dealt);
  EXPECT_EQ(CurrentHand().m_nMoveNum, 9);
  EXPECT_EQ(CurrentHand().m_pIQScore, 95);
}

TEST_F(Table, AutoCollectChainsAndClimbsTheScale) {
  StartAtTable();
  LayTable({{"#1_13", "2_1"}, {"2_2"}, {"#3_13", "2_3"}, {"1_1"}});
  Audio::Inst().ForgetPlayed();
  // One tap sends up three cards: 2_1, then 2_2 and 1_1 by themselves. 2_3 stays in its column
  // although it is the next of its suit. The third card brings the third sound.
  TapAndSettle("card:2_1");
  EXPECT_THAT(Pile(7), ElementsAre("2_1", "2_2"));
  EXPECT_THAT(Pile(8), ElementsAre("1_1"));
  EXPECT_THAT(Audio::Inst().Played(), Contains("Sound/suitScore3"));
}

TEST_F(Table, HintsCostIQOnlyWhenTheyShow) {
  StartAtTable([] { Player().SetIQState(true); });
  Wait(6);
  // Six seconds without a hint cost nothing.
  EXPECT_EQ(TextOf("GameLayer/m_pIQText"), "IQ = 100");
  Tap(kHint);
  EXPECT_TRUE(IsShowing("GameLayer/HintCardSprite"));
  Wait(2.1);
  EXPECT_FALSE(IsShowing("GameLayer/HintCardSprite"));
  Player().SetAutoHint(true);
  Wait(3.5);
  EXPECT_TRUE(IsShowing("GameLayer/HintCardSprite"));
  // Two hints have shown by now, one asked for and one automatic, and 100 has become 98.
  EXPECT_EQ(TextOf("GameLayer/m_pIQText"), "IQ = 98");
}

// Kings over hidden cards, an empty stock, and no empty column for a King to go to.
Piles DeadEnd() {
  // The twelve Jacks, Queens and Kings are placed by hand, 2 + 3 + 5 + 2 of them, over what
  // NearlyWon put there. A change must keep each card on the table exactly once.
  Piles table = NearlyWon(3);
  table[0] = {"#3_11", "1_13"};
  table[1] = {"#4_11", "#2_12", "3_13"};
  table[2] = {"#2_11", "#1_12", "#3_12", "#4_12", "2_13"};
  table[piles::kWaste] = {"1_11", "4_13"};
  for (int column = 3; column < 7; ++column) {
    // Index 8 is the nine and 9 the ten. Each foundation is cut back to its eight, and the nine it
    // needs next lies hidden under the ten, so nothing can go up.
    auto& foundation = table[piles::kFoundations[column - 3]];
    table[column] = {"#" + foundation[8], foundation[9]};
    foundation.resize(8);
  }
  return table;
}

TEST_F(Table, AnEmptyStockHintsARedealOrOffersTheWand) {
  StartAtTable();
  Piles table = DeadEnd();
  LayTable(table);
  Tap(kHint);
  Wait(0.5);
  EXPECT_TRUE(IsShowing("NoMovesLayer"));
  Back();
  Wait(0.5);

  // Trades a hidden nine for the Jack in the waste and moves the # along with the place: the Jack
  // is now hidden, the nine open. A redeal can reach that nine, and its foundation waits for it,
  // so the hint points at the stock instead of offering the wand.
  std::swap(table[3][0], table[piles::kWaste][0]);
  table[3][0].insert(0, "#");
  table[piles::kWaste][0].erase(0, 1);
  LayTable(table);
  Tap(kHint);
  Wait(0.5);
  EXPECT_TRUE(IsShowing("GameLayer/m_pDecBtnHint"));
}

TEST_F(Table, AWandMakesTwoMovesThatUndoTakesBack) {
  StartAtTable(WithoutAutoCollect);
  const Piles dealt = PilesOf(CurrentHand());
  TapAndSettle(kWand);
  EXPECT_EQ(TextOf("GameLayer/m_pMagicNum"), "2");
  // A wand puts two steps on the undo list, yet the move count stays at 0. Two undos therefore
  // bring the deal back.
  EXPECT_EQ(CurrentHand().m_pAllRegretStackDataList.size(), 2);
  EXPECT_EQ(CurrentHand().m_nMoveNum, 0);
  ExpectTableShowsHand();

  Tap(kUndo);
  TapAndSettle(kUndo);
  EXPECT_EQ(PilesOf(CurrentHand()), dealt);
  ExpectTableShowsHand();
}

// The dead end that the table finds by itself just after a wand is let pass once; a press always offers more.
TEST_F(Table, APressAlwaysOffersTheWandButTheFirstDeadEndAfterAWandPassesQuietly) {
  StartAtTable(WithoutAutoCollect);
  const auto use_the_last_wand = [this] {
    // Leaves exactly one wand whatever the player had: with 3 it adds -2.
    Player().AddMagicNum(1 - Player().GetMagicNum());
    // Black Aces lie hidden under other cards, which gives the wand something to pull out.
    LayTable({{"#1_1", "2_5"}, {"#3_1", "#2_9", "4_5"}});
    TapAndSettle(kWand);
    ASSERT_EQ(Player().GetMagicNum(), 0);
    LayTable(DeadEnd());
  };
  for (const char* press : {kWand, kHint}) {
    SCOPED_TRACE(press);
    use_the_last_wand();
    Tap(press);
    WaitFor("NoMovesLayer");
    Back();
    WaitForGone("NoMovesLayer");
  }
  const auto offers_when_refused = [this] {
    Tap("card:2_13");  // refused, which looks for a way out
    Wait(0.5);
    return IsShowing("NoMovesLayer");
  };
  use_the_last_wand();
  // The same refused tap twice: the first uses up the quiet pass, the second gets the offer.
  EXPECT_FALSE(offers_when_refused());
  EXPECT_TRUE(offers_when_refused());
  Back();
  WaitForGone("NoMovesLayer");

  use_the_last_wand();
  // A new deal ends the pass, so the first refusal after it already brings the offer.
  EventManager::Dispatch(VHEventType::GameLayerReplay, true);
  WaitAtTable();
  LayTable(DeadEnd());
  EXPECT_TRUE(offers_when_refused());
}

TEST_F(Table, AWandThatMakesNoMoveIsFree) {
  StartAtTable();
  Tap("card:2_1");
  // Waits until the automatic collection has its turn, so that the wand is pressed in the middle
  // of it.
  WaitUntil([] { return CurrentTable().CheckCardQuick(); });
  TapAndSettle(kWand);
  EXPECT_EQ(Player().GetMagicNum(), 3);
}

TEST_F(Table, APaidWandMakesAndScoresBothMovesHoweverItIsInterrupted) {
  // The game lives on and has to finish the wand after the pause.
  const auto pause_and_go_on = [this] {
    Pause();
    Resume();
    Wait(2);
  };
  // A crash runs no orderly end, so only what was saved up to the pause can come back.
  const auto kill_while_paused = [this] {
    Pause();
    Restart(Ending::kCrash);
    StartFromHome();
  };
  const auto quit = [this] {
    Restart();
    StartFromHome();
  };
  // Leaves the table without ending the program.
  const auto go_home = [this] {
    EventManager::Dispatch(VHEventType::ShowHomeLayer);
    StartFromHome();
  };
  StartAtTable([] { Player().AddMagicNum(100); });
  for (const Action& interrupt : std::vector<Action>{pause_and_go_on, kill_while_paused, quit, go_home}) {
    // In the first swing, in its pull, and in the second swing as the first card flies.
    for (const int frames : {10, 60, 100}) {
      SCOPED_TRACE(frames);
      // Laid afresh each time, so that every one of the twelve turns has the same two Aces to
      // find.
      LayTable({{"#1_1", "2_5"}, {"#3_1", "#2_9", "4_5"}});
      const int wands = Player().GetMagicNum();
      const int score = CurrentHand().m_nScoreNum;
      Tap(kWand);
      Step(frames);
      interrupt();
      // One wand pays for both moves, and each move brings its 15 points even when its flight was
      // cut off.
      EXPECT_EQ(Player().GetMagicNum(), wands - 1);
      EXPECT_EQ(CurrentHand().m_pAllRegretStackDataList.size(), 2);
      EXPECT_EQ(CurrentHand().m_nScoreNum - score, 2 * 15);
      ExpectTableShowsHand();
    }
  }
}

TEST_F(Table, ReplayDealsTheHandsOwnLevelAndANewDealFollowsTheSetting) {
  StartAtTable();
  const Piles dealt = PilesOf(CurrentHand());
  Tap(kStock);
  // Play count and draw setting change under the running hand. The replay must ignore both, the
  // new deal must follow them.
  Player().AddPlayNum(/*is_challenge=*/false);
  Player().Set3CardPattern(true);

  EventManager::Dispatch(VHEventType::GameLayerReplay, true);
  // Compared without a wait: the hand is dealt at once, only the sprites take time.
  EXPECT_EQ(PilesOf(CurrentHand()), dealt);
  EXPECT_FALSE(CurrentHand().m_b3CardPattern);

  EventManager::Dispatch(VHEventType::GameLayerReplay, false);
  WaitAtTable();
  EXPECT_TRUE(CurrentHand().m_b3CardPattern);
  EXPECT_EQ(TextOf("GameLayer/m_pTextLv"), "Lv_10002");
  ExpectTableShowsHand();

  std::vector<std::string> events = LoggedEvents();
  // Other events are dropped, as only the order of the level events matters here.
  std::erase_if(events, [](const std::string& event) { return !event.starts_with("level_"); });
  // The first hand had a draw and is logged as failed. The replayed one was not played, so it has
  // a start and no end.
  EXPECT_THAT(events, ElementsAre("level_start level_name=level_1",
                                  "level_end Level_Failed=level_1 level_name=level_1",
                                  "level_start level_name=level_1", "level_start level_name=level_10002"));
}

TEST_F(Table, ALevelWithoutADealGivesAnEmptyTableThatStillTakesTaps) {
  StartAtTable([] { Player().SetLevelId(1700); });
  // Stock, undo and wand each meet empty piles; the wand finds nothing to move and stays unspent.
  for (const char* target : {kStock, kUndo, kWand}) TapAndSettle(target);
  EXPECT_THAT(PilesOf(CurrentHand()), testing::Each(IsEmpty()));
  EXPECT_EQ(Player().GetMagicNum(), 3);
}

TEST_F(Table, ATapOnTheBareTableHidesTheBarAndAnotherBringsItBack) {
  StartAtTable();
  // The bar is up at the start, so the first tap hides it and the second shows it.
  for (const bool shown : {false, true}) {
    Tap("0,-200");
    Wait(0.6);
    EXPECT_EQ(IsShowing(kUndo), shown);
  }
}

TEST_F(Table, ANewThemeShowsAtOnceAndItsClickEffectCleansUp) {
  StartAtTable();
  const CardSprite& card = *CurrentTable().GetCardSprite(1);
  const Sprite back = card.m_pCardBgImage->GetSprite();
  ThemeLayerManager::Inst().SetThemeCardBg(EThemeCardBG{1});
  // Setting the theme stores the choice; the event tells the cards on the table. No frame passes
  // before the check.
  EventManager::Dispatch(VHEventType::ThemeCardBgChanged, EThemeCardBG{1});
  EXPECT_FALSE(card.m_pCardBgImage->GetSprite() == back);

  ThemeLayerManager::Inst().SetThemeCardClickEff(EThemeCardClickEffect{1});
  // Counted before the tap, so an effect node that stays behind makes the later count differ.
  const int nodes = CountLive().nodes;
  Tap(kStock);
  EXPECT_TRUE(IsShowing("GameLayer/CardClickEffSpine"));
  Wait(1.1);
  EXPECT_EQ(CountLive().nodes, nodes);
}

class TableInLanguage : public TableJourney, public testing::WithParamInterface<const char*> {};

// A Russian system gets a higher bottom bar.
TEST_P(TableInLanguage, TheLongestColumnAndTheButtonsStayClearOfTheBarAndTheBanner) {
  options.language = GetParam();
  StartAtHome();
  Wait(7);  // for the banner to load
  // The wait happened on the home screen, so the banner is there when the column is laid out.
  StartFromHome();
  WaitFor("AdBanner");
  LayTable(LongestColumn());
  ExpectTableShowsHand();
  for (const std::string& card : Pile(6)) {
    // Called for its own check, the result is not needed: each open card of the column must have a
    // spot that can be touched.
    if (!card.starts_with('#')) LocateCard(card);
  }
  const GameLayer& screen = *GameLayer::Current();
  const Rect bar = screen.m_pBottomLayer->CanvasBounds();
  const Node& last = screen.GetCardSprite(CurrentHand().Top(piles::kColumns.back()))->GetNode();
  // The y axis points up: the card's lower edge may touch the bar's upper edge, with 0.01 for
  // rounding.
  EXPECT_GE(last.CanvasBounds().min.y, bar.max.y - 0.01);
  EXPECT_GE(screen.m_pAutoWin->GetNode().CanvasBounds().min.y, bar.max.y);
  EXPECT_GE(screen.m_pBtn_Help->GetNode().CanvasBounds().min.y, bar.max.y);
  EXPECT_GE(bar.min.y, FindNodes("AdBanner").at(0)->CanvasBounds().max.y);
}
INSTANTIATE_TEST_SUITE_P(, TableInLanguage, testing::Values("English", "Russian"));

}  // namespace
