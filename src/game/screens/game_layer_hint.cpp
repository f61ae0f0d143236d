// Hints: ghost cards that make the move, or a flash on the stock.

#include "engine/assets/template.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "game/rules/game_data.h"
#include "game/rules/scoring.h"
#include "game/screens/game_layer.h"
#include "game/table/card_layer.h"
#include "game/table/hint_card_sprite.h"

namespace {

// Answers a request for a hint, whether the player pressed the button or isTouch is false.
// CheckHintCard looks for a move, and the hand's hint list and target pile then decide between a
// flash on the stock and ghost cards that travel to the target. Both displays run on hintSeq and
// end in HintNodeClear, which is also called before a new hint starts.
constexpr float kStayTime = 0.5f;
constexpr float kStayTimeOfDraw = 0.1f;
constexpr Vec2 kBoxOfOneCard{140, 192};

}  // namespace

void GameLayer::HintItemAcotin(bool isTouch) {
  if (!TakesBarInput() || IsOver()) return;
  GameData& hand = *m_pGameData;
  hand.m_dHintIntervalTime = 0;
  if (isTouch) AudioManager::Instance().PlaySound(sound::kCardTip);
  if (!hand.CheckHintCard()) {
    // Only a press is answered with the popup; an unasked hint that finds nothing stays silent.
    if (isTouch) ShowNoMovesLayer();
    return;
  }
  // With automatic hints off, an unasked request merely animates the hint button, and the score is
  // left alone.
  if (!isTouch && !UserData::Instance().GetAutoHint()) {
    m_pAnimation_Hit->Play("play").ThenLoop("stop");
    return;
  }
  // Checked before the score changes, so a hint that cannot be drawn costs nothing.
  if (!m_pHintCardSpriteHandle.Succeeded()) return;

  hand.AddSmartScore(scoring::kHintIQ);
  HintNodeClear();
  if (hand.m_eHintTargetIndex == piles::kStock) {
    FlashStockButton();
  } else {
    ShowGhostCards();
  }
}

void GameLayer::FlashStockButton() {
  m_pDecBtnHint->SetActive(true).SetWorldPosition(m_pCardLayer->GetStackPosOfIndex(piles::kStock));
  hintSeq = Sequence(*this)
                .Append(FadeTo(m_pDecBtnHint, 1, m_fHintShowTime).From(0))
                .Wait(m_fHintMoveTime)
                .Append(FadeTo(m_pDecBtnHint, 0, m_fHintHiddenTime))
                .Then([this] { HintNodeClear(); });
}

// The hint list must not be empty, as its front card gives the starting place; HintItemAcotin
// comes here only after CheckHintCard has succeeded.
void GameLayer::ShowGhostCards() {
  const CardList& cards = m_pGameData->m_pHintList;
  const auto target = static_cast<PileId>(m_pGameData->m_eHintTargetIndex);
  const bool is_draw = target == piles::kWaste;
  const float step = m_pCardLayer->m_fFaceCardY * kCanvasUnitsPerWorldUnit;

  // Starts one step above, so the first ghost lands at 0. Three cards lie at 0, 1 and 2 steps, and
  // drop ends as the offset of the last.
  float drop = -step;
  for (const auto& card : cards) {
    // A copy is turned, so the hand's own card keeps its face.
    const auto copy = CardData::FromIndex(card->getCardIndex());
    // A card about to be drawn stays face down, so the hint does not give it away.
    copy->Turn(card->m_bIsShowFace && !is_draw);
    drop += step;
    Node& ghost = Instantiate(m_pHintCardSpriteHandle, *m_pHintNode)->At(0, -drop);
    ghost.Get<HintCardSprite>()->Init(*copy);
    m_pHintCardsList.emplace_back(ghost);
  }
  // The box grows with the run and is centred on it: with a drop of 60 it is 252 high and its
  // centre lies 30 down.
  m_pHintNodeBox->At(0, -drop / 2).SetSize(kBoxOfOneCard + Vec2(0, drop)).SetAsLastSibling();

  const Vec2 start = m_pCardLayer->GetCardPosOfCardData(*cards.front());
  // The last hint faded this node to 0, so its opacity has to be restored.
  m_pHintNode->SetWorldPosition(start).SetOpacity(1).SetActive(true);
  const Vec2 end = m_pCardLayer->GetLastCardPosOfStackIndex(target);
  hintSeq = Sequence(*this)
                .Append(FadeTo(m_pHintNodeBox, 1, m_fHintShowTime).From(0))
                .Append(MoveTo(m_pHintNode, end, m_fHintMoveTime, Space::World).Ease(Ease::OutSine))
                .Wait(is_draw ? kStayTimeOfDraw : kStayTime)
                .Append(FadeTo(m_pHintNode, 0, m_fHintHiddenTime))
                .Then([this] { HintNodeClear(); });
}

void GameLayer::GameLayerHintClearDelegate() {
  m_pGameData->m_dHintIntervalTime = 0;
  HintNodeClear();
}

void GameLayer::HintNodeClear() {
  hintSeq.Kill();
  m_pDecBtnHint->Hidden();
  m_pHintNode->Hidden();
  // The list is emptied as it is taken, so a second call finds no ghosts to destroy again.
  for (const Ref<Node>& ghost : std::exchange(m_pHintCardsList, {})) ghost->Destroy();
}
