/*
 * Plays the merge board by touch and compares three things: the saved record, the views on screen
 * and the logged events. A test lays out pieces as {cell, kind, level} at a given highest level,
 * opens the board, and then moves, taps or waits. Cells count from 1, and At gives a cell's
 * content as "kind_level", or an empty string for a free cell. Several tests leave, restart or
 * kill the game in the middle of a move, then open the board again to see what was kept and which
 * popups return.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "drive/driver_error.h"
#include "engine/motion/clip_player.h"
#include "engine/platform/random.h"
#include "engine/scene/input.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "events/merge/board/merge_item.h"
#include "journeys/merge_fixture.h"
#include "support/analytics_log.h"

namespace {

using namespace MergeCfg;
using merge_board::Cell;

class MergeBoardJourney : public MergeJourney {
 protected:
  // True only for exactly one entry, so an event logged twice fails as surely as one that is
  // missing.
  static bool WasLogged(const std::string& event) { return std::ranges::count(LoggedEvents(), event) == 1; }

  static std::vector<merge_board::Piece> FullBoard() {
    std::vector<merge_board::Piece> pieces;
    // Cells 1 to 4 hold level 3 and the others level 1, so no cell is free, yet there are pairs to
    // merge.
    for (int cell = 1; cell <= kCellCount; ++cell) pieces.push_back({cell, kMain, cell <= 4 ? 3 : 1});
    return pieces;
  }

  // Once all has come to rest, every piece has one view, which lies in its cell and takes touches.
  void ExpectViewsMatchRecord() {
    Wait(2);
    std::map<int, MergeItemData> shown;
    for (const MergeItem* view : Board().mMergeNode->AllInChildren<MergeItem>()) {
      const Node& node = view->GetNode();
      if (!node.IsActive()) continue;
      // emplace reports false when a second active view claims the same cell. A piece without a
      // view is caught by the comparison of the whole maps at the end.
      EXPECT_TRUE(shown.emplace(view->GetBoxIndex(), view->GetMergeItemData()).second);
      EXPECT_LT(Distance(node.CanvasPosition(), Cell(view->GetBoxIndex())), 1);
      EXPECT_EQ(node.Scale(), Vec2(1, 1));
      EXPECT_TRUE(node.IsHitTestable() && !view->isChange);
    }
    EXPECT_EQ(shown, Record().mpMergeItemDataDic);
  }
};

TEST_F(MergeBoardJourney, PiecesMoveSwapAndMerge) {
  StartOnBoard(5, {{1, kMain, 1}, {2, kMain, 2}, {5, kMain, 1}, {25, kMain, 2}});
  Move(1, 7);
  EXPECT_EQ(At(1) + "," + At(7), ",1001_1");
  // Levels 1 and 2 cannot merge, so the two pieces change places.
  Move(7, 2);
  EXPECT_EQ(At(2) + "," + At(7), "1001_1,1001_2");
  // Let go away from the cells' partners, the piece has to return to its own cell.
  Drag(Cell(2), Cell(2) + Vec2(0, 300));
  ExpectViewsMatchRecord();

  // A piece let go just past its glowing partner still merges.
  Input::Inst().Press(Cell(2));
  for (const Vec2 point : {Cell(5), Cell(5) + Vec2(80, 0)}) {
    Input::Inst().Move(point);
    Step(2);
  }
  Input::Inst().Release(Cell(5) + Vec2(80, 0));
  ExpectViewsMatchRecord();
  EXPECT_EQ(At(2) + "," + At(5), ",1001_2");
}

TEST_F(MergeBoardJourney, OnlyASidePieceAtItsTopLevelShines) {
  StartOnBoard(10, {{1, kCoin, 5}, {2, kMagicStick, 5}, {3, kMain, 10}, {4, kCoin, 4}, {5, kCoin, 4}});
  const auto shines = [](int cell) {
    for (const MergeItem* view : Board().mMergeNode->AllInChildren<MergeItem>()) {
      if (view->GetNode().IsActive() && view->GetBoxIndex() == cell)
        return view->m_pAnimation_Max->GetNode().IsActive();
    }
    // Throws instead of returning false, because a missing piece would otherwise pass for one that
    // does not shine.
    throw DriverError("no piece in cell " + std::to_string(cell));
  };
  EXPECT_EQ(std::vector<bool>({shines(1), shines(2), shines(3), shines(4)}),
            std::vector<bool>({true, true, false, false}));
  Move(4, 5);
  EXPECT_EQ(At(5), "101_5");
  EXPECT_TRUE(shines(5));
}

TEST_F(MergeBoardJourney, AFullBoardCostsNothingAndOwesItsSidePieces) {
  StartOnBoard(5, FullBoard());
  Tap(kCreate);
  EXPECT_TRUE(ShowsText("Board is full!"));
  EXPECT_EQ(Record().m_nActivityMonetaryNum, 7);

  Move(1, 2);
  const int owed = Record().GetMergeProduceNum();
  // This merge to level 4 owes two side pieces. If a bubble (11001_4) takes the free cell, both
  // stay owed; otherwise one is placed there and one stays owed.
  EXPECT_EQ(owed, At(1) == "11001_4" ? 2 : 1);  // one cell came free, for a bubble or a side piece
  // Six merges of level 1 pairs, 6 onto 7 up to 16 onto 17, free cells for what is owed. With the
  // second merge to level 4 below, 2 + 2 = 4 side pieces must lie on the board and none be owed.
  for (int cell = 6; cell < 18; cell += 2) Move(cell, cell + 1);
  Move(3, 4);
  const auto is_side_piece = [](const auto& entry) { return IsSidePiece(entry.second.mMergeId); };
  EXPECT_EQ(std::ranges::count_if(Record().mpMergeItemDataDic, is_side_piece), 4);
  EXPECT_EQ(Record().GetMergeProduceNum(), 0);
}

TEST_F(MergeBoardJourney, ABubbleIsFreedByGoldOrVideoOrElseBecomesACoin) {
  StartOnBoard(7, {{21, kBubble, 3}, {23, kBubble, 4}, {25, kBubble, 7}});
  Player().m_pSolitaireMainData->m_nGoldNum = 300;
  TapCell(21);
  Tap("m_pBubbleNode/m_pBtnBubble_Gold");
  EXPECT_EQ(At(21), "1001_3");
  // The level 3 bubble cost 200 of the 300 gold.
  EXPECT_EQ(Player().GetGoldNum(), 100);
  EXPECT_TRUE(WasLogged("BubbleGold_11001 levelId=3"));

  Wait(27);  // the video outlasts the bubble's time
  TapCell(23);
  WatchVideo("m_pBubbleNode/m_pBtnBubble_Ad");
  EXPECT_EQ(At(23), "1001_4");
  EXPECT_TRUE(WasLogged("Rv_CinderellaBubble levelId=4"));

  TapCell(25);
  EXPECT_EQ(TextOf("m_pOnlyBubbleNode/m_pBtnBubble_Gold"), "1600");
  // 27 seconds had passed before the video, so these 4 end the last bubble's time. It becomes a
  // level 1 coin, and its panel closes.
  Wait(4);
  EXPECT_EQ(At(25), "101_1");
  EXPECT_FALSE(IsShowing("m_pOnlyBubbleNode"));
}

TEST_F(MergeBoardJourney, TheBubblesVideoAnswersWhileAPieceFliesInAndJustAfterAMerge) {
  static constexpr char kVideo[] = "m_pBubbleNode/m_pBtnBubble_Ad";
  StartOnBoard(5, {{21, kBubble, 3}, {23, kBubble, 4}, {1, kMain, 1}, {2, kMain, 1}});
  const std::pair<int, Action> moves_just_before[] = {
      {21, [&] { Tap(kCreate); }},
      {23, [&] { Drag(Cell(1), Cell(2)), Tap(Cell(23)), Wait(0.1); }},  // the panel has to open again
  };
  for (const auto& [bubble, move] : moves_just_before) {
    TapCell(bubble);
    WaitFor(kVideo);
    move();
    Tap(kVideo);
    // Asked right after the tap: the video must start although a piece is still flying or the
    // panel has only just opened again.
    EXPECT_TRUE(Board().IsWatchingVideo());
    WaitUntil([] { return !Board().IsWatchingVideo(); }, "the video");
    EXPECT_EQ(Record().GetMergeItemDataOfBoxIndex(bubble)->mMergeId, kMain);
  }
}

TEST_F(MergeBoardJourney, TooLittleGoldLeadsToTheShopWhileTheDaysJumpsLast) {
  static constexpr char kGold[] = "m_pOnlyBubbleNode/m_pBtnBubble_Gold";
  StartOnBoard(9, {{23, kBubble, 9}});
  // Three jumps are used up here. The double tap takes a fourth, which leaves 1, and the next
  // visit takes the fifth, so the last tap brings only the message.
  for (int used = 0; used < 3; ++used) Record().AddMergeCanShowShop();
  TapCell(23);
  const Vec2 gold = Locate(kGold);
  for (int taps = 0; taps < 2; ++taps) Input::Inst().Press(gold), Input::Inst().Release(gold);
  Step();  // both taps in one frame: the shop opens once, and so costs one jump
  WaitFor("ShoppingLayer");
  EXPECT_EQ(Record().GetMergeCanShowShop(), 1);
  Back();
  WaitForGone("ShoppingLayer");
  Tap(kGold);
  WaitFor("ShoppingLayer");
  Back();
  WaitForGone("ShoppingLayer");
  Tap(kGold);
  EXPECT_TRUE(ShowsText("Insufficient Coins"));
  EXPECT_EQ(At(23), "11001_9");
}

TEST_F(MergeBoardJourney, BubblesWaitWhileTheShopThatOneOpenedItsPurchaseOrAVideoLieOverTheBoard) {
  StartOnBoard(9, {{21, kBubble, 9}, {23, kBubble, 3}});
  Player().m_pSolitaireMainData->m_nGoldNum = 0;
  TapCell(23);
  Tap("m_pBubbleNode/m_pBtnBubble_Gold");
  WaitFor("ShoppingLayer");
  // 40 seconds would end a bubble on an open board, as the 31 at the end of this test do. Under
  // the shop, and again under the purchase's reward, the time must stand still.
  Wait(40);
  Buy("ShoppingLayer/Item1/m_pBuyBtn");
  Wait(40);
  CollectReward();
  EXPECT_EQ(At(21) + "," + At(23), "11001_9,11001_3");
  Tap("m_pBubbleNode/m_pBtnBubble_Gold");
  EXPECT_EQ(At(23), "1001_3");

  const auto seconds_left = [] { return Record().GetMergeItemDataOfBoxIndex(21)->m_nBubbleTime; };
  Record().m_nActivityMonetaryNum = 0;
  Tap(kCreate);
  WaitFor("CinderellaEarnMoreLayer");
  // The allowance of 2 covers the moments around the video in which the board lies open; the
  // video's own length must not count.
  const int before_the_video = seconds_left();
  WatchVideo("CinderellaEarnMoreLayer/m_pBtn_Ad");
  EXPECT_GE(seconds_left(), before_the_video - 2);
  Wait(31);
  EXPECT_EQ(At(21), "101_1");
}

TEST_F(MergeBoardJourney, WhatIsInFlightSurvivesEveryWayOut) {
  StartOnBoard(5, {});
  const Action ways_out[] = {[&] { Back(), WaitForGone("MergeActivityLayer"); }, [&] { Restart(); },
                             [&] { Restart(Ending::kCrash); }};
  // Each round begins and ends with an open board, so it is closed before new pieces are laid.
  for (const Action& leave : ways_out) {
    Back();
    WaitForGone("MergeActivityLayer");
    merge_board::Lay(5, {{1, kCoin, 2}, {2, kMagicStick, 5}, {3, kMagicStick, 4}});
    OpenBoard();
    const int gold = Player().GetGoldNum();
    const int sticks = Player().GetMagicNum();
    // Tapped twice each, the coin yields 20 gold and the level 5 stick piece one magic stick,
    // while the level 4 piece stays. With the piece made by kCreate, which costs one of 7, two
    // pieces remain. The exit follows at once, while these are still in flight.
    for (const int cell : {3, 3, 1, 1, 2, 2}) Tap(Cell(cell));
    Tap(kCreate);
    leave();
    OpenBoard();
    EXPECT_EQ(Player().GetGoldNum(), gold + 20);
    EXPECT_EQ(Player().GetMagicNum(), sticks + 1);
    EXPECT_EQ(Record().m_nActivityMonetaryNum, 6);
    EXPECT_EQ(Record().GetMergeItemDataDicNum(), 2);
  }
}

TEST_F(MergeBoardJourney, EveryNewLevelIsPresentedAndFillsTheBar) {
  StartOnBoard(1, {{1, kMain, 1}, {2, kMain, 1}, {3, kMain, 1}, {4, kMain, 1}});
  Move(3, 4);
  WaitFor("MergeNewItemLayer");
  Tap("MergeNewItemLayer/m_pBtn_Close");
  Move(1, 2);
  // Cells 2 and 4 both hold level 2 by now, so this makes level 3 and a second popup becomes due.
  Move(2, 4);  // while the first popup is still leaving
  WaitUntil([] { return WasLogged("MergeNewItem_1001 levelId=3"); });
  Wait(VHLayer::kShowSeconds);  // the back key waits until the popup has come up
  Back();
  Wait(2);
  EXPECT_NEAR(Board().m_pProgress->Value(), 0.2, 0.001);
  Tap("MergeActivityLayer/mBtnClose");
  WaitForGone("MergeActivityLayer");
}

TEST_F(MergeBoardJourney, OnceItsNewLevelHasBeenDismissedTheBoardClosesAtOnceAndKeepsTheLevel) {
  const Action ways_out[] = {[&] { Tap("MergeActivityLayer/mBtnClose"); }, [&] { Back(); }};
  StartAtHome([] { merge_board::Lay(1, {}); });
  for (const Action& leave : ways_out) {
    merge_board::Lay(1, {{3, kMain, 1}, {4, kMain, 1}});
    OpenBoard();
    Move(3, 4);
    WaitFor("MergeNewItemLayer");
    Tap("MergeNewItemLayer/m_pBtn_Close");
    leave();
    // Half a second is the limit, so a board that still waited for the dismissed popup would fail
    // here.
    WaitUntil([] { return Board().m_bIsDismiss; }, "the board to close", 0.5);
    WaitForGone("MergeActivityLayer");
    OpenBoard();
    // The icons count from 0, so index 1 belongs to level 2; white means that it is shown as
    // reached.
    EXPECT_EQ(Board().m_pTopIconArray.at(1)->GetColor(), kWhite);
    Wait(1);
    EXPECT_FALSE(IsShowing("MergeNewItemLayer")) << "closed, it comes no more";
    Back();
    WaitForGone("MergeActivityLayer");
  }
}

// A level reached is announced once: the popup that a board or a game left too soon kept from coming up
// comes at the next opening, and not again once it has come up, though the game is killed at once.
TEST_F(MergeBoardJourney, ANewLevelLeftBeforeItsPopupIsPresentedOnceAtTheNextOpening) {
  const Action ways_out[] = {[&] { Tap("MergeActivityLayer/mBtnClose"), WaitForGone("MergeActivityLayer"); },
                             [&] { Back(), WaitForGone("MergeActivityLayer"); }, [&] { Restart(); },
                             [&] { Tap(kCreate), Restart(Ending::kCrash); }};  // the spending saves the level
  StartAtHome([] { merge_board::Lay(1, {}); });
  int level = 1;
  for (const Action& leave : ways_out) {
    // Each round merges a pair one level higher, from 1 to 4. That gives each round an event name
    // of its own, which WasLogged needs because it accepts a single entry.
    merge_board::Lay(level, {{3, kMain, level}, {4, kMain, level}});
    OpenBoard();
    Drag(Cell(3), Cell(4));
    leave();
    ++level;
    OpenBoard();
    EXPECT_EQ(Record().GetCurMaxLv(), level);
    WaitFor("MergeNewItemLayer");
    const std::string presented = "MergeNewItem_1001 levelId=" + std::to_string(level);
    WaitUntil([&] { return WasLogged(presented); }, presented);
    // Killed as soon as the event is logged, so the popup stays away afterwards only if its mark
    // was already saved.
    Restart(Ending::kCrash);
    OpenBoard();
    Wait(1);
    EXPECT_FALSE(IsShowing("MergeNewItemLayer")) << presented;
    EXPECT_TRUE(WasLogged(presented));
    EXPECT_EQ(Board().m_pTopIconArray.at(level - 1)->GetColor(), kWhite);
    Back();
    WaitForGone("MergeActivityLayer");
  }
}

// The popup counts as soon as it has come up, also for a game killed in that moment, whose board has saved
// nothing since the level.
TEST_F(MergeBoardJourney, ANewLevelPresentedJustBeforeAKillIsNotPresentedAgain) {
  // The child process plays up to the popup, and the parent then starts from the save it left. A
  // separate process can end in that very moment without the test ending too.
  const pid_t life = fork();
  ASSERT_GE(life, 0);
  if (life == 0) {
    alarm(60);  // never outlive a test that died
    std::freopen("/dev/null", "w", stderr);
    try {
      StartOnBoard(1, {{3, kMain, 1}, {4, kMain, 1}});
      Drag(Cell(3), Cell(4));
      Tap(kCreate);  // spends, and so saves the level
      WaitUntil([] { return IsShowing("MergeNewItemLayer"); }, "the popup");
    } catch (const std::exception&) {
      _exit(3);
    }
    // _exit runs no destructors and no exit handlers, so nothing can be saved on the way out, just
    // as in a kill.
    _exit(0);
  }
  int status = 0;
  waitpid(life, &status, 0);
  // A child ended by the alarm has not exited normally, and one that threw returns 3; either way
  // the checks below would mean nothing.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  StartAtHome();
  OpenBoard();
  Wait(1);
  EXPECT_EQ(Record().GetCurMaxLv(), 2);
  EXPECT_FALSE(IsShowing("MergeNewItemLayer"));
}

TEST_F(MergeBoardJourney, TheIdleHintNudgesTheLowestPairOrPointsAtAFinishedPiece) {
  StartOnBoard(5,
               {{1, kMain, 2}, {2, kMain, 2}, {3, kMain, 1}, {4, kBubble, 1}, {5, kMain, 1}, {25, kCoin, 5}});
  const auto nudge = [](int cell) { return Board().m_pMergeItemDic.at(cell)->m_pPicture->LocalPosition().x; };
  // The level 1 pieces in cells 3 and 5 lean towards each other, one right and one left. The level
  // 2 pair stays still, and the level 1 bubble between them is no partner.
  WaitUntil([&] { return nudge(3) > 0; });
  EXPECT_LT(nudge(5), 0);
  EXPECT_EQ(nudge(1), 0);
  EXPECT_FALSE(IsShowing("Finger.prefab"));

  Back();
  WaitForGone("MergeActivityLayer");
  // With no pair left, the hint turns to the coin at its top level in cell 25.
  merge_board::Lay(5, {{1, kMain, 2}, {25, kCoin, 5}});
  OpenBoard();
  WaitFor("Finger.prefab");
  EXPECT_LT(Distance(FindNodes("Finger.prefab").at(0)->CanvasPosition(), Cell(25)), 1);
}

TEST_F(MergeBoardJourney, HastyPlayLeavesTheViewsAsTheRecordHasThem) {
  options.config["sandbox.ads"] = std::string("off");
  StartOnBoard(2, {});
  Record().m_nActivityMonetaryNum = 100'000;
  Player().AddGold(1'000'000);
  std::vector<Vec2> cells;
  for (int cell = 1; cell <= kCellCount; ++cell) cells.push_back(Cell(cell));
  const Vec2 create = Locate(kCreate);

  // The fixed seed repeats the same 2000 gestures in each run, so a failure can be replayed.
  RandomGenerator dice(7);
  for (int gesture = 1; gesture <= 2000 && !HasFailure(); ++gesture) {
    const int from = dice.Range(0, kCellCount);
    int to = dice.Range(0, kCellCount);
    // Moves the target on by up to 29 cells, wrapping at the end, until it can merge with the
    // start. Purely random pairs would seldom match, and zero tries still leave some plain moves
    // and swaps.
    for (int tries = dice.Range(0, 30); tries > 0 && !Record().CheckCanMerge(from + 1, to + 1); --tries) {
      to = (to + 1) % kCellCount;
    }
    const bool creates = dice.Chance(0.25f);
    // About 25% of the gestures create, 0.75 * 0.6 = 45% drag, and the remaining 30% tap a cell.
    const bool drags = !creates && dice.Chance(0.6f);
    const Vec2 start = creates ? create : cells[from];
    const Vec2 end = drags ? cells[to] + Vec2(dice.Range(-70, 70), dice.Range(-70, 70)) : start;
    for (int taps = drags ? 1 : dice.Range(1, 3); taps > 0; --taps) {
      Input::Inst().Press(start);
      // Zero steps put press, move and release into one frame, the hastiest case.
      Step(dice.Range(0, 2));
      Input::Inst().Move(end);
      Step(dice.Range(0, 2));
      Input::Inst().Release(end);
      Step();
    }
    if (gesture % 100 == 0) ExpectViewsMatchRecord();
  }
  // Shows that the random play really merged its way up from level 2, so the comparisons above had
  // something to compare.
  EXPECT_GE(Record().GetCurMaxLv(), 5);
}

}  // namespace
