// Playing a hand.

#include "deals/solver.h"
#include "drive/driver.h"
#include "drive/table.h"
#include "frame/player/user_data.h"
#include "game/screens/game_layer.h"
#include "game/table/card_layer.h"

namespace {

constexpr int kPatienceFrames = 30 * 60;
constexpr int kMostMoves = 1000;

template <class Condition>
void StepUntil(Driver& driver, Condition condition, const char* failure) {
  // The condition is tested before the first step, so a wait that is already over costs no time.
  // After 1800 steps without success it throws `failure`.
  for (int frames = 0; !condition(); ++frames) {
    if (frames >= kPatienceFrames) throw DriverError(failure);
    driver.Step();
  }
}

bool IsWon() { return CurrentHand().m_eGameState == DataConstant::kGameStateType_Win; }

// Tests for the screen first, because CurrentHand throws without one. A won hand counts as settled
// even while cards still move.
bool TableHasSettled() {
  const GameLayer* screen = GameLayer::Current();
  if (!screen) return false;
  const GameData& hand = CurrentHand();
  return IsWon() ||
         (!screen->m_bLock && !hand.m_bAutoWin && !hand.m_bUsePropMagicStick && CurrentTable().IsAtRest());
}

}  // namespace

void Driver::StartAtTable(AppOptions options, const Action& prepare) {
  Start(std::move(options));
  while (!UserData::Instance().bCanSaveData) Step();
  UserData::Instance().m_pSolitaireMainData->m_bDidShowHowToPlayLayer = true;
  if (prepare) prepare();
  WaitAtTable();
}

void Driver::WaitAtTable() { StepUntil(*this, TableHasSettled, "the table does not come to rest"); }

void Driver::Play(const deals::Step& step) {
  // Drawing a card and turning the waste over are the same gesture, a tap on the stock.
  if (piles::IsStockOrWaste(step.target)) {
    Tap("pile:" + std::to_string(piles::kStock));
  } else {
    Drag(CardTarget(step.card_index), "pile:" + std::to_string(step.target));
  }
  WaitAtTable();
}

// Solves the hand, plays the line, and solves again from the new position whenever play departs
// from it. The move limit, tested before each line, ends a hand that keeps being solved anew.
void Driver::PlayToWin() {
  WaitAtTable();
  GameData& hand = CurrentHand();
  while (!IsWon()) {
    const std::optional<deals::Line> line = deals::FindWinningLine(hand);
    if (!line || hand.m_nMoveNum > kMostMoves) throw DriverError("this hand cannot be won");
    for (const deals::Step& step : *line) {
      // Each step should raise the move count by exactly one. From 7, a count still at 7 means the
      // move was refused, and 9 means that more than this move took place, so the rest of the line
      // is dropped.
      const int moves_expected = hand.m_nMoveNum + 1;
      Play(step);
      if (hand.m_nMoveNum < moves_expected)
        throw DriverError("the table refused " + CardTarget(step.card_index));
      // Auto-collect has taken cards that the line counted on.
      if (hand.m_nMoveNum > moves_expected) break;
    }
  }
}

void Driver::WinQuickly() {
  WaitAtTable();
  LayTable(NearlyWon());
  PlayToWin();
  SkipCelebration();
  CloseInterstitial();
}

void Driver::SkipCelebration() {
  Tap(Vec2());
  StepUntil(
      *this, [] { return !GameLayer::Current(); }, "the celebration does not end");
  // The game layer is gone by now; this gives the screen that follows time to show.
  Wait(VHLayer::kShowSeconds);
}
