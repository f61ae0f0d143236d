#include "game/rules/game_data.h"

void GameData::AddRegertCardStack(RegretStackData pRegretStack) {
  m_pAllRegretStackDataList.push_back(std::move(pRegretStack));
  m_eGameState = DataConstant::kGameStatus_Playing;
}

const RegretStackData* GameData::GetLastRegertCardStack() const {
  return IsEmptyRegertCardStack() ? nullptr : &m_pAllRegretStackDataList.back();
}

void GameData::RemoveRegertLastCardStack() {
  if (!IsEmptyRegertCardStack()) m_pAllRegretStackDataList.pop_back();
}

void GameData::TakeBack(const RegretStackData& step) {
  const PileId home = step.m_eRegretStackIndex;
  if (!GetCardStackData(home)) return;

  // A pile is rebuilt from the bottom, and the stock and the waste were recorded from the top.
  const bool from_the_top = piles::IsStockOrWaste(home);
  const int count = step.GetRegretsCount();
  for (int i = 0; i < count; ++i) {
    const RegretCardData& record = step.m_pCardsArray[from_the_top ? count - 1 - i : i];
    CardData* card = FindCard(record.m_nCardIndex);
    if (!card || record.m_nRankIndex < 0) continue;

    Transfer(*card, home, record.m_nRankIndex);
    card->Turn(record.m_bIsShowFace);
    card->m_bRegretMagicStic = step.m_bDidUsedMagicStick;
    // The rest of a run rides on its first card.
    if (i == 0 || from_the_top || step.m_bDidUsedMagicStick) card->m_bRegret = true;
  }
}
