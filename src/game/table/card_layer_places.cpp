// Where piles and cards lie.

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "frame/player/user_data.h"
#include "game/rules/game_data.h"
#include "game/table/card_layer.h"
#include "game/table/card_sprite.h"

namespace {

// The slot of the top row that a pile takes. The waste's fan reaches one slot further to the left.
int SlotOf(PileId pile) {
  // Right-handed, the foundations take slots 0 to 3, the waste 5 and the stock 6. Left-handed, the
  // foundations take 6 down to 3 and the stock 0. The waste is not mirrored to slot 1, because its
  // fan still reaches to the left and would then lie on the stock; it takes 2, with its fan
  // starting at 1.
  const bool left_handed = UserData::Instance().GetLeftHanded();
  if (pile == piles::kWaste) return left_handed ? 2 : 5;
  constexpr int kLast = CardLayer::kSlots - 1;
  const int slot = pile == piles::kStock ? kLast : pile - piles::kFoundations.front();
  return left_handed ? kLast - slot : slot;
}

}  // namespace

bool CardLayer::IsSamePlace(Vec2 a, Vec2 b) {
  constexpr float kRoundingError = 1e-4f;
  return Distance(a, b) < kRoundingError;
}

Vec2 CardLayer::GetStackPosOfIndex(PileId pile) const {
  // A pile id outside the table gives the origin, and so never indexes the arrays below.
  if (pile < piles::kAll.front() || pile > piles::kAll.back()) return {};
  return (piles::IsColumn(pile) ? m_pPosTableStack[pile] : m_pPosSuitStack[SlotOf(pile)])->WorldPosition();
}

Vec2 CardLayer::GetLastCardPosOfStackIndex(PileId pile) const {
  // Only columns spread their cards downwards; on any other pile the next card lies right on the
  // pile's place.
  const float drop =
      piles::IsColumn(pile) ? m_pGameData->Pile(pile).GetCardInterval(m_fFaceCardY, m_fFaceBgCardY) : 0;
  return GetStackPosOfIndex(pile) - Vec2(0, drop);
}

Vec2 CardLayer::GetCardPosOfCardData(const CardData& card) const {
  const PileId pile = card.m_eCardStackIndex;
  if (pile == piles::kWaste) return GetDisTargetPosOfIndex(card);
  Vec2 position = GetStackPosOfIndex(pile);
  if (!piles::IsColumn(pile)) return position;
  // Each card below adds its own step, so a card in row 3 on two face-down cards and a face-up one
  // lies 2 * m_fFaceBgCardY + m_fFaceCardY under the column's place.
  for (int row = 0; row < card.m_nLine; ++row)
    position.y -= StepAfter(*m_pGameData->Pile(pile).GetCardOfIndex(row));
  return position;
}

const CardSprite* CardLayer::CarrierOf(const CardData& card) const {
  // Null too for the lowest card of a column, and when the card below does not carry at the
  // moment.
  if (!piles::IsColumn(card.m_eCardStackIndex)) return nullptr;
  const CardSprite* below = GetCardSprite(m_pGameData->CardBelow(&card));
  return below && below->CarriesCards() ? below : nullptr;
}

Vec2 CardLayer::GetLastCardPosOfCardData(const CardData& card) const {
  // For the waste this is the pile's place and not the fan, which is why GetRestingPos treats the
  // waste apart.
  if (!piles::IsColumn(card.m_eCardStackIndex)) return GetStackPosOfIndex(card.m_eCardStackIndex);
  const CardSprite* carrier = CarrierOf(card);
  // While the carrier is lifted its sprite is away from where the data puts it, so the position
  // has to come from the sprite.
  if (!carrier || !carrier->IsLifted()) return GetCardPosOfCardData(card);
  return carrier->Position() - Vec2(0, StepAfter(*carrier->Card()));
}

Vec2 CardLayer::GetDisTargetPosOfIndex(const CardData& card) const {
  // Counts 1 for the top card and 2 for the second; deeper cards give no positive number and share
  // the last place of the fan.
  const int from_top = m_pGameData->ChcekIsDiscardStackAndXCard(&card);
  return (from_top > 0 ? m_pDiscard[from_top - 1] : m_pDiscard.back())->WorldPosition();
}

Vec2 CardLayer::GetRestingPos(const CardData& card) const {
  return card.m_eCardStackIndex == piles::kWaste ? GetDisTargetPosOfIndex(card)
                                                 : GetLastCardPosOfCardData(card);
}

bool CardLayer::IsInPlace(const CardSprite& sprite) const {
  return IsSamePlace(sprite.Position(), GetRestingPos(*sprite.Card()));
}

bool CardLayer::CheckCanMoveThisLine(const CardSprite& sprite) const {
  const Vec2 at = sprite.Position();
  const auto drop_on_one_of = [&](const auto& row) {
    for (const PileId pile : row) {
      // The first pile within reach decides alone: if it refuses the card, its neighbours are not
      // tried.
      if (std::abs(at.x - GetStackPosOfIndex(pile).x) > m_fCardSizeWidth) continue;
      return m_pGameData->CanPlay(sprite.Card(), pile, /*changeData=*/true);
    }
    return false;
  };
  // On or above the line only foundations are tried. Below it, a column takes a drop from half a
  // card's height over its first card downwards, 0.78 with the default size, with no lower limit.
  // A drop in the gap between the two fits nowhere.
  if (at.y >= m_eSuitDemarcationPos->WorldPosition().y) return drop_on_one_of(piles::kFoundations);
  return at.y - m_pPosTableStack[0]->WorldPosition().y <= m_fCardSizeHeight / 2 &&
         drop_on_one_of(piles::kColumns);
}

// The cards find their new places by themselves.
void CardLayer::ChcktLeftHanded() const {
  const Vec2 fan_end = GetStackPosOfIndex(piles::kWaste);
  // The slot to the left in either mode: 4 for right-handed players, 1 for left-handed ones. The
  // second card's place is halfway between the two.
  const Vec2 fan_start = m_pPosSuitStack[SlotOf(piles::kWaste) - 1]->WorldPosition();
  m_pDiscard[0]->SetWorldPosition(fan_end);
  m_pDiscard[1]->SetWorldPosition(Lerp(fan_start, fan_end, 0.5f));
  m_pDiscard[2]->SetWorldPosition(fan_start);
  m_pBtn_DeckStack->GetNode().SetWorldPosition(GetStackPosOfIndex(piles::kStock));
  for (const PileId pile : piles::kFoundations) {
    m_pSuitStack[pile - piles::kFoundations.front()]->SetWorldPosition(GetStackPosOfIndex(pile));
  }
}
