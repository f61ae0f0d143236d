// The magic stick: one use makes up to two moves.

#include "engine/motion/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "game/rules/game_data.h"
#include "game/screens/game_layer.h"
#include "game/table/card_layer.h"

namespace {

// Runs the magic stick from the request to its last move. UsePropMagicStick chooses a move and
// starts the swing, MakeMagicMove carries it out at the strike, and EndMagicStep closes the step
// and may begin the second one. The chosen move waits in magic_move_, while m_bUsePropMagicStick
// marks a step in progress and magicStickCardIndex counts the steps.
constexpr int kMovesPerUse = 2;
constexpr float kStrikeTime = 0.66f;
constexpr float kStepTime = 1.5f;
constexpr int kLargestBadge = 100;
constexpr int kBadgeBeyondLargest = 99;

// The stick comes from the side that has room for it.
bool IsOnTheRight(PileId pile) {
  if (piles::IsStockOrWaste(pile)) return !UserData::Instance().GetLeftHanded();
  return pile >= DataConstant::kCardStackIndex_Table5;
}

}  // namespace

bool GameLayer::RequestMagicStick() {
  const GameLayer* layer = Current();
  if (!layer || layer->IsBusy()) return false;
  EventManager::Dispatch(VHEventType::GameLayerUseMagicStick);
  // A move held here shows that the use has started, so the event's handler must have run before
  // Dispatch returns.
  return layer->magic_move_.has_value();
}

void GameLayer::MagicUndoItemAcotin() {
  if (!TakesBarInput()) return;
  UserData& player = UserData::Instance();
  if (player.GetMagicNum() <= 0) return ShowNoMovesLayer();
  // The stick is paid for only after a move was found.
  if (RequestMagicStick()) player.AddMagicNum(-1);
}

void GameLayer::UsePropMagicStick() {
  if (IsBusy() || m_pCardLayer->CheckCardQuick()) return;
  // A full use leaves the count at 2, which wraps to 0 here; the second step arrives with 1 and
  // keeps it.
  magicStickCardIndex %= kMovesPerUse;
  GameData& hand = *m_pGameData;
  magic_move_ = hand.FindMagicStickMove();
  if (!magic_move_) return;

  AudioManager::Instance().PlaySound(sound::kMagicStickShow);
  hand.m_bUseMagicStick = true;
  hand.m_dHintIntervalTime = 0;
  hand.m_bUsePropMagicStick = true;
  hand.m_bPauseTime = false;
  hand.ClearAllHintsData();
  HintNodeClear();

  m_pMagicStickAnimation->GetNode()
      .SetScale({IsOnTheRight(magic_move_->m_eToStackIndex) ? -1 : 1, 1})
      .SetWorldPosition(m_pCardLayer->GetCardPosOfCardData(*hand.FindCard(magic_move_->m_nCardIndex)))
      .SetActive(true);
  m_pMagicStickAnimation->Play("active");
  magicSeq =
      Sequence(*this).At(kStrikeTime, [this] { MakeMagicMove(); }).At(kStepTime, [this] { EndMagicStep(); });
}

void GameLayer::MakeMagicMove() {
  // The move is taken out when it is made, so a call after the strike does nothing.
  if (!magic_move_) return;
  AudioManager::Instance().PlaySound(sound::kMagicStickDown);
  m_pCardLayer->UsePropMagicStick(*std::exchange(magic_move_, std::nullopt));
}

void GameLayer::EndMagicStep() {
  // Cleared before the next step is asked for, as UsePropMagicStick refuses while the stick is
  // busy.
  m_pGameData->m_bUsePropMagicStick = false;
  m_pMagicStickAnimation->SetActive(false);
  if (++magicStickCardIndex < kMovesPerUse) UsePropMagicStick();
}

// Makes the moves that this use still owes, without their animations.
void GameLayer::FinishMagicAtOnce() {
  while (m_pGameData->m_bUsePropMagicStick && !IsOver()) {
    // Cut before the strike, the move is made here; cut after it, only the table is redrawn.
    // EndMagicStep may then start the second step with a new magicSeq, which the next round kills
    // in turn.
    magicSeq.Kill();
    MakeMagicMove();
    m_pCardLayer->Init(m_pGameData, /*isNewGame=*/false);
    EndMagicStep();
  }
}

void GameLayer::UptaeMagicNum() const {
  const int sticks = UserData::Instance().GetMagicNum();
  m_pMagicNode->SetActive(sticks > 0);
  m_pMagicNum->SetNumber(sticks > kLargestBadge ? kBadgeBeyondLargest : sticks);
}
