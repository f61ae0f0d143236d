/*
 * Carries one pooled card sprite through its time on the table and steps it once a frame. Init
 * binds it to a card before the first MeUpdate, which starts a flagged flight, then rests or flies
 * the card, turns it, and last reports whether it has changed between busy and still. The flight
 * and input code work on the same flight_ and m_nFps. OnDisable drops the card and its flight
 * before the sprite is used again.
 */
#include "game/table/card_sprite.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "frame/events/event_manager.h"
#include "game/rules/game_data.h"
#include "game/table/card_layer.h"

namespace {

constexpr float kNarrowestTurn = 0.2f;  // the card jumps over edge-on, so that it never vanishes
constexpr float kShakeSwings[] = {20, -17, 14, -11, 8, -5, 2};

}  // namespace

void CardSprite::Init(CardData& pCardData, GameData& pGameData, CardLayer& table) {
  m_pGameData = &pGameData;
  table_ = table;
  Show(pCardData);
  GetNode().SetName(std::to_string(pCardData.m_eCardNumType));
}

void CardSprite::OnEnable() {
  EventManager::Register(VHEventType::ThemeCardFgChanged, *this, [this](EThemeCardFG) { CardFaceChange(); });
  EventManager::Register(VHEventType::ThemeCardBgChanged, *this, [this](EThemeCardBG) { CardBgChange(); });
}

// Back in the pool.
void CardSprite::OnDisable() {
  EventManager::UnRegisterAll(*this);
  KillTweens(*this);
  KillTweens(GetNode());
  m_pCardData = nullptr;
  m_pGameData = nullptr;
  // A pending move is dropped here without scoring, unlike in Stop, where CardMoveEnd scores it
  // first.
  unscored_.reset();
  m_fCurTime.reset();
  flight_ = Flight::kNone;
  m_nFps = 0;
  ordered_pile_ = piles::kNone;
  m_bIsCardDealEnd = bIsDragging = m_bIsFollowLastCardMove = bIsCardMoving = lifted_ = false;
  m_pCardFace->SetLocalPosition({});
  GetNode().SetOpacity(1).SetRotation(0).SetHitTestable(true);
}

Vec2 CardSprite::Position() const { return GetNode().WorldPosition(); }

bool CardSprite::CheckNeedCardTargetAngle() const {
  return m_fCurEulerAngles != m_pCardData->m_dTargetEulerAngles;
}

bool CardSprite::IsBusy() const {
  return !m_bIsCardDealEnd || bIsDragging || flight_ != Flight::kNone || CheckNeedCardTargetAngle();
}

bool CardSprite::CarriesCards() const { return flight_ != Flight::kHeld && !m_pCardData->m_bRegretMagicStic; }

void CardSprite::MeUpdate() {
  StartFlaggedFlight();
  if (!m_bIsCardDealEnd) return;

  // Rest may start a flight along the waste, which CardMove then steps in the same frame.
  if (flight_ == Flight::kNone && !bIsDragging) Rest();
  if (flight_ != Flight::kNone && flight_ != Flight::kHeld) CardMove();
  if (flight_ != Flight::kHeld || m_bUsePropMagicStick_showFace) UpdateCardEulerAngles();
  CheckCardChangeEnd();
}

void CardSprite::Rest() {
  m_pCardData->EndFlight();
  if (m_pGameData->CheckIsDiscardStack(Card()) && !table_->IsInPlace(*this)) {
    CheckDiscardCardPos();
  } else {
    table_->CheckCardFollowMove(*this);
  }
}

void CardSprite::FollowLastCardMove(Vec2 position, bool isMove, float moveEulerAngles) {
  m_bIsFollowLastCardMove = isMove;
  if (!CardLayer::IsSamePlace(position, Position())) GetNode().SetWorldPosition(position);
  GetNode().SetRotation(moveEulerAngles);
  SetLifted(isMove);
}

// Fit to be called every frame, since it dispatches only when the lift, the pile or the row
// differs from what was last sent. OnDisable sets ordered_pile_ to kNone, so a reused sprite
// reports its new pile even if lift and row match.
void CardSprite::SetLifted(bool lifted) {
  const PileId pile = m_pCardData->m_eCardStackIndex;
  if (lifted == lifted_ && pile == ordered_pile_ && m_pCardData->m_nLine == ordered_row_) return;
  lifted_ = lifted;
  ordered_pile_ = pile;
  ordered_row_ = m_pCardData->m_nLine;
  EventManager::Dispatch(VHEventType::GameSetCardSibling, *this, lifted);
}

void CardSprite::CheckCardChangeEnd() {
  const bool busy = IsBusy();
  if (std::exchange(bIsCardMoving, busy) == busy) return;
  EventManager::Dispatch(busy ? VHEventType::GameCheckAllCardMove : VHEventType::GameStopCardMove,
                         m_pCardData->getCardIndex());
}

void CardSprite::UpdateCardEulerAngles() {
  if (!CheckNeedCardTargetAngle() || m_pCardData->m_bRegretMagicStic) return;
  const auto target = static_cast<float>(m_pCardData->m_dTargetEulerAngles);
  const float step =
      piles::IsStockOrWaste(m_pCardData->m_eCardStackIndex) ? m_fUpdateEulerAngles_Dec : m_fUpdateEulerAngles;
  // At a step of 0.14, a card going from 1 to -1 passes 0.30, would reach 0.16 and is put at -0.2
  // instead, then lands on -1 in its twelfth frame. The clamp makes it land exactly, which the !=
  // in CheckNeedCardTargetAngle needs to see the turn as finished.
  const float turn = std::clamp(m_fCurEulerAngles + step * target, -1.0f, 1.0f);
  SetTurn(std::abs(turn) < kNarrowestTurn ? kNarrowestTurn * target : turn);
}

void CardSprite::ShowCardShake() {
  pSeq.Kill();
  m_pCardFace->SetLocalPosition({});
  pSeq = Sequence(*this).Ease(Ease::OutSine);
  for (const float swing : kShakeSwings) {
    pSeq.Append(MoveXTo(m_pCardFace, swing, kStepSeconds)).Append(MoveXTo(m_pCardFace, 0, kStepSeconds));
  }
}

void CardSprite::Hold(const Tween& timeline) {
  // StartFlight kills hold_, so the new timeline may be stored only after it.
  StartFlight(Flight::kHeld);
  hold_ = timeline;
}

void CardSprite::Stop() {
  SetBuried(false);
  CardMoveEnd();
  SetTurn(static_cast<float>(m_pCardData->m_dTargetEulerAngles));
}
