// Players who do not wait for anything.

#include <random>

#include "engine/scene/input.h"
#include "engine/ui/button.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "game/screens/game_layer.h"
#include "journeys/table_journey.h"

namespace {

// Makes the hurried inputs. The rolls come from one generator, so a seed repeats a run only while
// the calls to Roll keep their number and order; an added roll changes what follows it.
class TableHaste : public TableJourney {
 protected:
  // Gives 0 to sides - 1; sides must be above zero.
  int Roll(int sides) { return static_cast<int>(dice_() % sides); }
  void Seed(int seed) { dice_.seed(seed); }

  static bool IsWon() { return CurrentHand().m_eGameState == DataConstant::kGameStateType_Win; }
  // The table's own layer counts as one, so a second one is a popup.
  static bool HasPopup() { return LayerManagement::Instance().GetLayerCount() > 1; }

  // The strip at the top of a card, wherever it is at this moment.
  static Vec2 GripOf(const CardData* card) {
    // A null card gives Vec2(), so callers may pass on what FindCard returns without a check.
    return card ? CurrentTable().GetCardSprite(card)->GetNode().CanvasPosition() + Vec2(0, 60) : Vec2();
  }
  static Vec2 DropOn(int pile) {
    // The table answers in world units while input is in canvas units, hence the factor. The 60
    // matches the one in GripOf: a card held 60 above its middle then comes down with its middle
    // on the place.
    return CurrentTable().GetLastCardPosOfStackIndex(static_cast<PileId>(pile)) * kCanvasUnitsPerWorldUnit +
           Vec2(0, 60);
  }
  static Vec2 PlaceOf(const Ref<Button>& button) { return button->GetNode().CanvasPosition(); }

  // These let no time pass, so that several can land in one frame.
  static void Poke(Vec2 point) {
    Input::Inst().Press(point);
    Input::Inst().Release(point);
  }
  // Moves only halfway and lets go at the end, so the pointer jumps the second half. Between the
  // two pass 0, 8 or 16 steps; with 0 the whole drag falls between two frames.
  void Fling(Vec2 from, Vec2 to) {
    Input::Inst().Press(from);
    Input::Inst().Move(Lerp(from, to, 0.5f));
    Step(Roll(3) * 8);
    Input::Inst().Release(to);
  }

  void FollowHint() {
    GameData& hand = CurrentHand();
    // CheckHintCard comes first because the target and the list are read from what it found. No
    // hint, or one about the stock or the waste, becomes a tap on the stock.
    if (!hand.CheckHintCard() || piles::IsStockOrWaste(hand.m_eHintTargetIndex))
      return Poke(DropOn(piles::kStock));
    const Vec2 grip = GripOf(hand.m_pHintList.front().get());
    Roll(2) ? Poke(grip) : Fling(grip, DropOn(hand.m_eHintTargetIndex));
  }

  // One input, chosen by a roll of 0 to 199 against rising limits, so the order of the lines
  // matters. A roll of 20 passes the limit of 10 and stops at 35, an undo, which has 25 chances in
  // 200. Half of the rolls, from 100 on, follow the hint, so that the hand gets ahead. A popup is
  // closed and a hidden bottom bar brought back before anything else is tried.
  void DoSomething() {
    const GameLayer& screen = *GameLayer::Current();
    const CardData* any_card = CurrentHand().FindCard(1 + Roll(kCardsInDeck));
    const int roll = Roll(200);
    if (HasPopup() || roll < 1) return Back();
    if (!screen.m_pBottomLayer->IsActive()) return Poke({0, -540});
    if (roll < 3) return Poke(PlaceOf(screen.m_pBtn_MagicStick));
    if (roll < 6) return Player().SetLeftHanded(!Player().GetLeftHanded());
    if (roll < 10) return Poke(PlaceOf(screen.m_pHint));
    if (roll < 35) return Poke(PlaceOf(screen.m_pUndo));
    if (roll < 55) return Poke(DropOn(piles::kStock));
    if (roll < 80) return Poke(GripOf(any_card));
    if (roll < 100) return Fling(GripOf(any_card), DropOn(Roll(piles::kAll.size())));
    FollowHint();
  }

  // A popup may come up while the cards settle, so the loop runs until none is open after the
  // wait. A hidden bar is then tapped back, because the undo button on it is needed next.
  void Settle() {
    do {
      if (HasPopup()) Back();
      Wait(0.6);
      WaitAtTable();
      Step(2);
    } while (HasPopup());
    if (!IsWon() && !IsShowing(kUndo)) {
      Tap("0,-540");
      Wait(0.6);
    }
  }

  void ExpectUndoLeadsBackTo(const Piles& dealt) {
    // Undoing on a table without hidden cards would set the automatic finish off.
    const bool collects = std::exchange(Player().m_pSolitaireMainData->m_bQuickCollection, false);
    // The number of steps is read once, and each step gets exactly one tap with 0 to 2 frames
    // after it. A tap that got lost would leave the piles short of the deal.
    for (std::size_t steps = CurrentHand().m_pAllRegretStackDataList.size(); steps > 0; --steps) {
      Poke(PlaceOf(GameLayer::Current()->m_pUndo));
      Step(Roll(3));
    }
    Step();
    WaitAtTable();
    Player().SetQuickCollection(collects);
    EXPECT_EQ(PilesOf(CurrentHand()), dealt);
    ExpectTableShowsHand();
  }

 private:
  // Without a call to Seed it starts from the library's fixed default, so such a test repeats its
  // rolls too.
  std::mt19937 dice_;
};

class TableHasteSeeds : public TableHaste, public testing::WithParamInterface<int> {};

TEST_P(TableHasteSeeds, NoCardIsLostDoubledStrandedOrMovedUnlawfully) {
  constexpr int kBursts = 16;
  constexpr int kInputsInABurst = 60;
  const int seed = GetParam();
  Seed(seed);
  // Seeds 0 to 7 cover the four mixes of draw type and automatic collection twice, on levels 2 to
  // 9. Seed 7 is odd and 7 % 4 is 3, so it draws three and collects nothing by itself. At most 16
  // * 60 = 960 inputs follow, fewer than the 1000 wands added.
  StartAtTable([seed] {
    if (seed % 2) InDrawThree();
    if (seed % 4 > 1) WithoutAutoCollect();
    Player().SetLevelId(2 + seed);
    Player().AddMagicNum(1000);
  });
  // Stays valid after the replay below, which deals the same level again.
  const Piles dealt = PilesOf(CurrentHand());
  // Begins again in the middle of the deal.
  EventManager::Dispatch(VHEventType::GameLayerReplay, true);
  Wait(1.2);

  // Bursts 1, 3, 5 and 7 are undone back to the deal. From burst 8 on the hand is left to grow,
  // and a win ends the test early.
  for (int burst = 0; burst < kBursts; ++burst) {
    for (int input = 0; input < kInputsInABurst && !IsWon(); ++input) {
      DoSomething();
      Step(Roll(12));
      ASSERT_TRUE(CurrentHand().IsLawful()) << "burst " << burst << ", input " << input;
    }
    if (!IsWon()) Settle();
    if (IsWon()) return WaitFor("GameOverLayer");
    ASSERT_NO_FATAL_FAILURE(ExpectTableShowsHand()) << "burst " << burst;
    // The last bursts may run on to the win.
    if (burst % 2 == 1 && burst < kBursts / 2) ExpectUndoLeadsBackTo(dealt);
  }
}
INSTANTIATE_TEST_SUITE_P(, TableHasteSeeds, testing::Range(0, 8));

TEST_F(TableHaste, BriskTapsAloneWinAHandOfDrawThreeAndEachOfThemCounts) {
  constexpr int kFramesBetweenTaps = 24;
  StartAtTable([] {
    InDrawThree();
    Player().SetLevelId(3);
  });
  GameData& hand = CurrentHand();
  while (!hand.m_bAutoWin) {
    const int moves = hand.m_nMoveNum;
    // Fails on a hand without a hint or after 250 moves, where the loop would otherwise go on
    // without end.
    ASSERT_TRUE(hand.CheckHintCard() && moves < 250);
    const bool draws = piles::IsStockOrWaste(hand.m_eHintTargetIndex);
    Poke(draws ? DropOn(piles::kStock) : GripOf(hand.m_pHintList.front().get()));
    Step(kFramesBetweenTaps);
    // The count must rise within the 24 frames, so a tap that is swallowed while cards still fly
    // fails here.
    ASSERT_GT(hand.m_nMoveNum, moves);
  }
  WaitUntil(IsWon);
}

TEST_F(TableHaste, AQuitAtAnyMomentResumesATableThatUndoesToItsDeal) {
  StartAtTable();
  const Piles dealt = PilesOf(CurrentHand());
  // The card is not let go, so the quit comes with it in the hand.
  const auto hold_a_card = [this] {
    TapAndSettle(kStock);
    Input::Inst().Press(LocateCard("3_10"));
    Input::Inst().Move({0, -100});
  };
  const auto set_off_the_finish = [this] {
    while (!CurrentHand().m_bAutoWin) {
      FollowHint();
      Step(12);
    }
  };
  // What to begin, and how many frames to let pass before the quit.
  const struct {
    const char* name;
    std::function<void()> begin;
    int frames;
  } moments[] = {
      {"deal", [] { EventManager::Dispatch(VHEventType::GameLayerReplay, true); }, 40},
      {"draw", [this] { Tap(kStock); }, 3},
      {"auto-collect", [this] { Tap("card:2_1"); }, 14},
      {"drag", hold_a_card, 5},
      {"wand's swing", [this] { Tap(kWand); }, 20},
      {"wand's pull", [this] { Tap(kWand); }, 60},
      {"automatic finish", set_off_the_finish, 30},
  };
  // The moments share one saved hand. Each turn ends with the hand undone to its deal, which is
  // where the next one begins.
  for (const auto& moment : moments) {
    SCOPED_TRACE(moment.name);
    moment.begin();
    Step(moment.frames);
    // Read just before the quit: a move counts from when it is made, even if its card has not
    // landed.
    const int moves = CurrentHand().m_nMoveNum;
    Restart();
    StartFromHome();
    EXPECT_EQ(CurrentHand().m_nMoveNum, moves);
    ExpectTableShowsHand();
    ExpectUndoLeadsBackTo(dealt);
  }
}

}  // namespace
