// Taps and drags on a card.

#include "engine/scene/scene.h"
#include "frame/events/event_manager.h"
#include "frame/sound/audio_manager.h"
#include "game/rules/game_data.h"
#include "game/table/card_layer.h"
#include "game/table/card_sprite.h"

namespace {

constexpr int kLastDeafFrame = 5;  // the second half of a double tap must not move the card again

}  // namespace

// Tests the card first, because a pooled sprite has neither card nor hand and the later terms read
// both.
bool CardSprite::IsPlayable() const {
  return m_pCardData && m_bIsCardDealEnd && !m_bIsFollowLastCardMove && flight_ != Flight::kHeld &&
         !m_pCardData->m_bRegret && !m_pGameData->m_bAutoWin && !m_pGameData->m_bUsePropMagicStick &&
         m_pGameData->m_eGameState != DataConstant::kGameStateType_Win;
}

void CardSprite::OnPointerDown(const PointerEvent& event) {
  // Kept for OnDrag, so that the card does not jump to the finger: pressed 10 to the right of its
  // position, it stays 10 to the left of the finger.
  m_eIntervalPos = event.WorldPosition() - Position();
}

void CardSprite::OnPointerUp(const PointerEvent&) {
  if (m_pGameData) m_pGameData->m_bDidSelectCard = true;
}

bool CardSprite::AcceptTap() {
  const double now = Scene::Inst().Time();
  // Taps refused here do not restart the wait. With 0.13 seconds, taps at 0, 0.1 and 0.2 give yes,
  // no, yes, as the third is measured from the first.
  if (!IsPlayable() || (m_fCurTime && now - *m_fCurTime <= m_fIntervalTime)) return false;
  // A card at rest has m_nFps at 0, so only frames 1 to 5 of a flight are deaf.
  if (m_nFps > 0 && m_nFps <= kLastDeafFrame) return false;
  m_fCurTime = now;
  return (ShowsFace() && m_pCardData->m_bIsShowFace) || m_pCardData->m_eCardStackIndex == piles::kStock;
}

void CardSprite::OnClick(const PointerEvent& event) {
  if (!AcceptTap()) return;
  GameData& hand = *m_pGameData;
  EventManager::Dispatch(VHEventType::GameShowCardClickEff, event.WorldPosition());
  hand.m_dHintIntervalTime = 0;

  // A card that is still arriving is judged as if it had landed.
  m_pCardData->EndFlight();
  // Read before the question below, which draws a stock card and so changes its pile.
  const bool in_stock = m_pCardData->m_eCardStackIndex == piles::kStock;
  if (!hand.CheckCardCanMove(Card(), /*checkOld=*/false, /*changeData=*/false)) return RefuseTap();

  hand.AddMoveNum();
  if (!in_stock) {
    CommitMove();
    return;
  }
  // Asking about the stock's top card has drawn it.
  AudioManager::Instance().PlaySound(sound::kCardOpen);
  table_->FlyDrawnCards();
  StartFlight(Flight::kMove);
}

void CardSprite::RefuseTap() {
  ShowCardShake();
  AudioManager::Instance().PlaySound(sound::kShake);
  EventManager::Dispatch(VHEventType::GameCheckNextCardsShake, *m_pCardData);
  OfferAutoFinish();
  CheckNoMoves();
}

void CardSprite::OnBeginDrag(const PointerEvent& event) {
  if (!IsPlayable() || !ShowsFace() || !m_pCardData->m_bIsShowFace) return;
  const bool on_foundation = piles::IsFoundation(m_pCardData->m_eCardStackIndex);
  if (on_foundation && (flight_ != Flight::kNone || !m_pGameData->CheckIsLastCard(Card()))) return;
  // Scores a move that the drag cuts short. It also clears both flags set on the next line, so it
  // has to come first.
  CardMoveEnd();
  bIsDragging = m_pCardData->m_bCardMoving = true;
  EventManager::Dispatch(VHEventType::GameShowCardClickEff, event.WorldPosition());
}

void CardSprite::OnDrag(const PointerEvent& event) {
  if (!bIsDragging) return;
  m_pGameData->m_dHintIntervalTime = 0;
  GetNode().SetWorldPosition(event.WorldPosition() - m_eIntervalPos);
  SetLifted(true);
}

void CardSprite::OnEndDrag(const PointerEvent&) {
  if (!bIsDragging) return;
  // MoveCardData comes last because it changes the hand, which a drop refused earlier must leave
  // alone. A card with m_bAutoWin set gets no flight back: StartFlight would clear that flag, and
  // StartFlaggedFlight would then pass it over.
  if (!IsPlayable() || !table_->CheckCanMoveThisLine(*this) || !m_pGameData->MoveCardData(Card())) {
    // The automatic finish may have picked this very card a moment ago.
    if (!m_pCardData->m_bAutoWin) StartFlight(Flight::kMoveBack);
    return;
  }
  m_pGameData->m_dHintIntervalTime = 0;
  m_pGameData->AddMoveNum();
  AudioManager::Instance().PlaySound(sound::kCardOpen);
  StartFlight(Flight::kMove);
}
