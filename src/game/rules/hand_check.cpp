/*
 * Checks a loaded hand and brings its secondary data back into line with the table. IsLawful
 * judges the piles, and Repair gives up at once if they fail. Otherwise it rewrites rows, trims
 * undo steps and hints, and clamps counters. Undo steps are tested by really taking them back on a
 * copy of the table, with IsLawful as the judge after each.
 */
#include <algorithm>
#include <bitset>

#include "frame/player/solitaire_main_data.h"
#include "frame/save/counters.h"
#include "game/deals/deal_tables.h"
#include "game/rules/game_data.h"
#include "game/rules/scoring.h"

namespace {

constexpr double kLongestPlayTime = 1e9;  // seconds; the clock is shown from an int
constexpr int kDrawThreeIdBase = 10000;

// Draw one deals its levels, or their counterparts in a country's set; draw three its own. A hand's own
// default, 0, names no level.
bool IsDealt(int level_id, bool is_draw_three) {
  if (level_id == 0) return true;
  if (is_draw_three) {
    // Draw-three numbers start at 10001, so 10005 is checked as level 5.
    return level_id > kDrawThreeIdBase &&
           level_id - kDrawThreeIdBase <= SolitaireMainData::kLastDrawThreeLevel;
  }
  return (level_id >= 1 && level_id <= SolitaireMainData::kLastDrawOneLevel) ||
         (level_id > 0 && !Draw1Cfg::GetLevelCfgOfId(level_id).empty());
}

bool IsRealCard(const CardData* card) {
  using namespace DataConstant;
  // Loaded values can be anything. These bounds keep getCardIndex within 1 to 52, which IsLawful
  // needs before it indexes its bitset.
  return card && card->m_eCardSuitType >= kCardSuitTypes_Clubs &&
         card->m_eCardSuitType <= kCardSuitTypes_Diamonds && card->m_eCardNumType >= kCardNumTypes_Ace &&
         card->m_eCardNumType <= kCardNumTypes_King;
}

bool MayLieOn(const CardData& card, const CardData* below, PileId pile) {
  if (pile == piles::kStock) return !card.m_bIsShowFace;
  if (pile == piles::kWaste) return card.m_bIsShowFace;
  if (piles::IsFoundation(pile)) return card.m_bIsShowFace && card.Follows(below);
  // In a column, any card may lie on the bare table or on a face-down card; on a face-up one only
  // a face-up card that fits.
  return !below || !below->m_bIsShowFace || (card.m_bIsShowFace && card.FitsOn(below));
}

// Copying the map alone would share the cards, and taking steps back would then alter the real
// hand. Each card is therefore cloned.
GameData CopyOfTable(const GameData& hand) {
  GameData copy;
  copy.m_pAllCardStackDic = hand.m_pAllCardStackDic;
  for (auto& [id, pile] : copy.m_pAllCardStackDic) {
    for (auto& card : pile.m_pCardsArray) card = std::make_shared<CardData>(*card);
  }
  return copy;
}

// Takes the steps back on a copy, newest first, for as long as the table stays lawful.
int CountSoundUndoSteps(const GameData& hand) {
  GameData table = CopyOfTable(hand);
  const auto& steps = hand.m_pAllRegretStackDataList;
  // A step can only be judged on the table that the newer steps leave behind, so the first failure
  // ends the search and rules out all older steps as well.
  const auto first_bad = std::find_if_not(steps.rbegin(), steps.rend(), [&](const RegretStackData& step) {
    const auto is_sound = [&](const RegretCardData& record) {
      return record.m_eOriginStackIndex == step.m_eRegretStackIndex && record.m_nRankIndex >= 0 &&
             table.FindCard(record.m_nCardIndex);
    };
    if (step.IsEmpty() || !table.GetCardStackData(step.m_eRegretStackIndex)) return false;
    if (!std::ranges::all_of(step.m_pCardsArray, is_sound)) return false;
    table.TakeBack(step);
    return table.IsLawful();
  });
  // If the third newest of 5 steps fails, the distance is 2: the two newest are sound.
  return static_cast<int>(first_bad - steps.rbegin());
}

}  // namespace

bool GameData::IsLawful() const {
  // An equal count, together with finding each known pile below, rules out extra piles.
  if (m_pAllCardStackDic.size() != piles::kAll.size()) return false;
  std::bitset<kCardsInDeck> seen;
  for (PileId id : piles::kAll) {
    const CardStackData* pile = GetCardStackData(id);
    if (!pile || pile->m_eCardStackIndex != id) return false;

    const CardData* below = nullptr;
    for (const auto& card : pile->m_pCardsArray) {
      // The order matters: only a real card has an index that fits the bitset. A bit already set
      // means a duplicate card.
      if (!IsRealCard(card.get()) || seen[card->getCardIndex() - 1]) return false;
      if (card->m_eCardStackIndex != id || !MayLieOn(*card, below, id)) return false;
      seen.set(card->getCardIndex() - 1);
      below = card.get();
    }
    // The top card of a column must be face up.
    if (pile->IsTableStack() && below && !below->m_bIsShowFace) return false;
  }
  // Duplicates were refused above, so a full set means that each of the 52 cards is present
  // exactly once.
  return seen.all();
}

bool GameData::Repair() {
  if (!IsLawful()) return false;

  for (auto& [id, pile] : m_pAllCardStackDic) {
    int row = 0;
    for (const auto& card : pile.m_pCardsArray) {
      // The row follows from the position in the pile, so the loaded value is overwritten.
      card->m_nLine = row++;
      card->Turn(card->m_bIsShowFace);
    }
  }
  auto& steps = m_pAllRegretStackDataList;
  // Steps are stored oldest first, so the unsound ones are cut from the front: with 5 steps and 2
  // sound, the first 3 go.
  steps.erase(steps.begin(), steps.end() - CountSoundUndoSteps(*this));
  for (CardList* cards : {&m_pHintList, &m_pHintSuitTakeTabelCardList}) {
    std::erase_if(*cards, [](const auto& card) { return !IsRealCard(card.get()); });
  }

  RepairCounters(m_nMoveNum, m_nScoreNum, m_nLevelId);
  m_pIQScore = std::clamp(m_pIQScore, scoring::kMinIQ, scoring::kMaxIQ);
  m_dTimeNum = std::clamp(m_dTimeNum, 0.0, kLongestPlayTime);
  m_nAutoWinFps = std::clamp(m_nAutoWinFps, kEarliestChainFrame, kFirstChainFrame);
  m_nPlayCollectEffectsNum = std::clamp(m_nPlayCollectEffectsNum, 1, kCollectSounds);
  return true;
}

bool SolitaireCardData::Repair() {
  if (m_GameData_Nor_1 && !IsDealt(m_GameData_Nor_1->m_nLevelId, false)) m_GameData_Nor_1.reset();
  if (m_GameData_Nor_3 && !IsDealt(m_GameData_Nor_3->m_nLevelId, true)) m_GameData_Nor_3.reset();
  // A dropped hand is no failure; the other one stays usable.
  return true;
}
