// What undo and the magic stick look like.

#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "frame/player/user_data.h"
#include "game/rules/game_data.h"
#include "game/table/card_layer.h"
#include "game/table/card_sprite.h"

namespace {

using Flight = CardSprite::Flight;

// The stick draws a card out of its pile in two beats, while the cards on it make way and close the gap.
constexpr float kBeatSeconds = 0.37f;
constexpr float kLiftFromColumnTime = 0.1f;
constexpr float kTurnTime = 0.52f;

struct Pull {
  Vec2 make_way;  // the cards on the chosen one
  Vec2 out;       // the chosen card, after the first beat
  Vec2 settle;    // and after the second
};

Pull PullFrom(PileId source) {
  if (piles::IsColumn(source)) return {{0, -0.4}, {0, 1}, {0, 0.6}};
  const float side = source == piles::kStock && UserData::Instance().GetLeftHanded() ? -1 : 1;
  return {{0.3 * side, 0}, {-0.7 * side, 0}, {-0.3 * side, 0}};
}

}  // namespace

void CardLayer::RegertMoveCardToOtherStack(const RegretStackData& step) {
  // Only the cards that this step flags are to fly; the rest of a run rides on its first card.
  for (const RegretCardData& record : step.m_pCardsArray) {
    if (CardSprite* sprite = GetCardSprite(record.m_nCardIndex)) sprite->CardMoveEnd();
  }
  m_pGameData->TakeBack(step);
  for (const RegretCardData& record : step.m_pCardsArray) {
    CardSprite* sprite = GetCardSprite(record.m_nCardIndex);
    if (sprite && sprite->Card()->m_bRegret) sprite->StartFlight(Flight::kUndo);
  }
}

void CardLayer::UsePropMagicStick(const RegretCardData& move) {
  const PileId source = move.m_eToStackIndex;
  const CardData* chosen = m_pGameData->FindCard(move.m_nCardIndex);
  const CardList disturbed = m_pGameData->Pile(source).RunFrom(chosen);
  CardData* below = m_pGameData->CardBelow(chosen);
  const bool was_hidden = below && !below->m_bIsShowFace;
  if (!m_pGameData->ApplyMagicStickMove(move)) return;

  BringForward(source == piles::kStock ? *m_pDeckNode : *m_pDisNode);
  for (const auto& card : disturbed)
    ShowCardUsePropMagicAction(*GetCardSprite(card.get()), card.get() != chosen, source);
  // A card that the stick uncovers is played too, if it can be.
  if (was_hidden && below->m_bIsShowFace) GetCardSprite(below)->CommitMove();
}

void CardLayer::ShowCardUsePropMagicAction(CardSprite& sprite, bool isBefore, PileId source) const {
  const Pull pull = PullFrom(source);
  const auto beat = [&sprite](Vec2 to) { return MoveTo(sprite, to, kBeatSeconds, Space::World); };
  const Vec2 start = sprite.Position();
  if (isBefore) sprite.CardMoveEnd();  // or a hand saved now would score its last move again
  const Tween timeline = Sequence(sprite);
  sprite.Hold(timeline);
  if (isBefore) {
    timeline.Append(beat(start + pull.make_way)).Append(beat(GetCardPosOfCardData(*sprite.Card())));
    timeline.Then([&sprite] { sprite.CardMoveEnd(); });
    return;
  }
  timeline.Append(beat(start + pull.out))
      .Append(beat(start + pull.settle))
      .Then([&sprite] { sprite.StartFlight(Flight::kMagic); })
      .At(piles::IsColumn(source) ? kLiftFromColumnTime : kBeatSeconds, [&sprite] { sprite.SetLifted(true); })
      .At(kTurnTime, [&sprite] { sprite.m_bUsePropMagicStick_showFace = true; });
}
