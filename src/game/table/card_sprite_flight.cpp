// Flights, and what happens on their fixed frames.

#include <algorithm>

#include "engine/scene/node.h"
#include "frame/events/event_manager.h"
#include "frame/sound/audio_manager.h"
#include "game/rules/game_data.h"
#include "game/table/card_layer.h"
#include "game/table/card_sprite.h"

namespace {

constexpr int kAutoFinishChainFrame = 7;
constexpr int kEarlyScoringFrame = 10;  // of an undo and of the automatic finish
constexpr int kScoringFrame = 16;
constexpr int kMagicUndoTurnFrame = 21;
// A card that is dropped right on its place still has all of its frames to go through.
constexpr int kShortestMove = 22;
// Until then a drawn card lets taps through, so that quick taps on the stock keep drawing.
constexpr int kClearOfStockFrame = 12;

}  // namespace

void CardSprite::StartFlight(Flight flight) {
  CheckScoreChange();  // of a move whose flight this one cuts short
  hold_.Kill();
  flight_ = flight;
  m_nFps = 0;
  m_fMinMoveLength = 0;
  m_bIsCardDealEnd = true;
  bIsDragging = m_bIsFollowLastCardMove = m_bUsePropMagicStick_showFace = false;
  GetNode().SetRotation(0).SetHitTestable(true);

  CardData& card = *m_pCardData;
  card.m_bCardMoving = true;
  card.m_bIsQuick = flight == Flight::kCollect;
  card.m_bAutoWin = flight == Flight::kAutoFinish;
  card.m_bRegret = flight == Flight::kUndo;
  card.m_bRegretMagicStic &= card.m_bRegret;
  if (!IsMoveFlight()) return;
  // A target marks the move as unscored, also in a hand that is saved now.
  card.m_eCardTargetStackIndex = card.m_eCardStackIndex;
  unscored_ = card;
}

bool CardSprite::CommitMove() {
  if (!m_pGameData->CheckCardCanMove(Card(), /*checkOld=*/true, /*changeData=*/true)) return false;
  if (!m_pGameData->MoveCardData(Card())) return false;
  AudioManager::Instance().PlaySound(sound::kCardOpen);
  StartFlight(Flight::kMove);
  return true;
}

// Auto-collect and the automatic finish only flag a card; the table may have changed since.
void CardSprite::StartFlaggedFlight() {
  CardData& card = *m_pCardData;
  if ((!card.m_bAutoWin && !card.m_bIsQuick) || piles::IsFoundation(card.m_eCardStackIndex)) return;
  const Flight flight = card.m_bAutoWin ? Flight::kAutoFinish : Flight::kCollect;
  const auto takes_it = [&](PileId pile) { return m_pGameData->CanPlay(&card, pile, /*changeData=*/true); };
  if (!std::ranges::any_of(piles::kFoundations, takes_it)) return card.EndFlight();

  m_pGameData->AddMoveNum();
  m_pGameData->MoveCardData(&card);
  if (flight == Flight::kCollect) AudioManager::Instance().PlaySound(sound::kCardOpen);
  StartFlight(flight);
}

float CardSprite::FlightSpeed() const {
  // Never below 1, which ends the flight even if its target keeps moving.
  const auto speed = [this](float a, float b) { return std::max(a - b * static_cast<float>(m_nFps), 1.0f); };
  const PileId pile = m_pCardData->m_eCardStackIndex;
  if (flight_ == Flight::kAutoFinish) return speed(m_fParamete7, m_fParamete8);
  if (flight_ == Flight::kMoveBack || !piles::IsStockOrWaste(pile)) return speed(m_fParamete1, m_fParamete2);
  return pile == piles::kStock ? speed(m_fParamete3, m_fParamete4) : speed(m_fParamete5, m_fParamete6);
}

void CardSprite::CardMove() {
  RunFrameTriggers();
  const Vec2 target = table_->GetRestingPos(*m_pCardData);
  if (CardLayer::IsSamePlace(target, Position()) && (!IsMoveFlight() || m_nFps >= kShortestMove)) {
    const bool by_the_player = flight_ != Flight::kUndo && flight_ < Flight::kCollect;
    CardMoveEnd();
    table_->CheckCardFollowMove(*this);
    if (by_the_player) CheckNoMoves();
    return;
  }

  const Vec2 way = target - Position();
  const float distance = way.Length();
  m_fMinMoveLength = std::max(m_fMinMoveLength, distance * m_fMaxMovePer);
  const float step = std::max(distance / FlightSpeed(), m_fMinMoveLength);
  GetNode().SetWorldPosition(step >= distance ? target : Position() + way * (step / distance));
  Tilt();

  // Cards that pass between the stock and the waste keep the order of their pile.
  const bool in_order = flight_ == Flight::kDeckMove || m_pCardData->m_bCardMoveToDiscard;
  SetLifted(!in_order);
  GetNode().SetHitTestable(!m_pCardData->m_bCardMoveToDiscard || m_nFps >= kClearOfStockFrame);
  if (m_nFps++ == 0) OfferAutoFinish();
}

void CardSprite::RunFrameTriggers() {
  GameData& hand = *m_pGameData;
  // Auto-collect must not take the card that the magic stick is about to move.
  const bool collects = (flight_ == Flight::kMove || flight_ == Flight::kCollect) && !hand.m_bAutoWin &&
                        !hand.m_bUsePropMagicStick && piles::IsFoundation(m_pCardData->m_eCardStackIndex);
  const bool finishes = flight_ == Flight::kAutoFinish;
  if ((collects && m_nFps == hand.m_nAutoWinFps) || (finishes && m_nFps == kAutoFinishChainFrame)) {
    hand.AddAutoWin();
    EventManager::Dispatch(VHEventType::GameHintClear);
    if (finishes) {
      hand.checkAutoWin();
    } else {
      hand.CheckQuickCollection();
    }
  }

  if (m_nFps == (finishes || flight_ == Flight::kUndo ? kEarlyScoringFrame : kScoringFrame)) {
    CheckScoreChange();
    m_pCardData->m_eCardTargetStackIndex = piles::kNone;
  }
  if (m_nFps == kMagicUndoTurnFrame && m_pCardData->m_bRegretMagicStic && !m_pCardData->m_bIsShowFace) {
    InitShowCardBg();
  }
}

// Leans over, then rights itself.
void CardSprite::Tilt() {
  const CardData& card = *m_pCardData;
  const bool draws =
      piles::IsStockOrWaste(card.m_eCardStackIndex) && piles::IsStockOrWaste(card.m_eOldCardStackIndex);
  if (flight_ == Flight::kDeckMove || flight_ == Flight::kAutoFinish || flight_ == Flight::kMagic) return;
  if (draws && flight_ != Flight::kMoveBack) return;
  const float lean = m_fMoveEulerAngles * static_cast<float>(m_nFps - m_nMoveStartEulerAngles + 1);
  GetNode().SetRotation(-std::max(std::min(lean, 2 * m_fMoveMaxEulerAngles - lean), 0.0f));
}

void CardSprite::CardMoveEnd() {
  CheckScoreChange();
  hold_.Kill();
  flight_ = Flight::kNone;
  m_nFps = 0;
  bIsDragging = m_pCardData->m_bCardMoving = false;
  m_pCardData->EndFlight();
  GetNode().SetRotation(0).SetHitTestable(true);
}

void CardSprite::CheckScoreChange() {
  if (!unscored_) return;
  const CardData moved = *std::exchange(unscored_, std::nullopt);
  const int points = m_pGameData->ScoreMove(moved, moved.m_bRegret);
  if (piles::IsFoundation(moved.m_eCardStackIndex)) {
    PlayCollectEffects();
    EventManager::Dispatch(VHEventType::GameShowCollectCards, moved.m_eCardStackIndex);
  }
  if (points != 0 && !moved.m_bAutoWin) {
    EventManager::Dispatch(VHEventType::GameShowScoreAction, points, *m_pCardData);
  }
}

void CardSprite::PlayCollectEffects() {
  int& note = m_pGameData->m_nPlayCollectEffectsNum;
  AudioManager::Instance().PlaySound(sound::SuitScore(note));
  note = note % GameData::kCollectSounds + 1;
  m_pGameData->m_dPlayCollectEffectsTime = 0;
}

void CardSprite::OfferAutoFinish() const {
  if (!m_pGameData->m_bAutoWin && m_pGameData->m_bDidSelectCard && m_pGameData->CheckTabelAllCardFace()) {
    EventManager::Dispatch(VHEventType::GameAutoWin);
  }
}

void CardSprite::CheckNoMoves() const {
  if (!m_pGameData->m_bAutoWin && m_pGameData->GetStackCardNum(piles::kStock) == 0) {
    EventManager::Dispatch(VHEventType::CheckNoMoves);
  }
}
