/*
 * Sorts the pile ids into columns, foundations, stock and waste, so that the rules can loop over a
 * group or test what kind a pile is. The lists are built at compile time from the first and last
 * id of a group, so the ids within a group must be consecutive.
 */
#pragma once

#include <array>

#include "frame/data_constant.h"

using PileId = DataConstant::CardStackIndex;

// Every search walks these lists in order and takes the first match, which settles all ties of the rules.
namespace piles {

inline constexpr PileId kNone = DataConstant::kCardStackIndex_None;
inline constexpr PileId kStock = DataConstant::kCardStackIndex_Deck;
inline constexpr PileId kWaste = DataConstant::kCardStackIndex_Discard;

template <int kFirst, int kLast>
constexpr auto Range() {
  // Both ends are included: ids 3 to 5 give three entries, with 3 at index 0.
  std::array<PileId, kLast - kFirst + 1> range{};
  for (int pile = kFirst; pile <= kLast; ++pile) range[pile - kFirst] = static_cast<PileId>(pile);
  return range;
}

inline constexpr auto kColumns =
    Range<DataConstant::kCardStackIndex_Table1, DataConstant::kCardStackIndex_Table7>();
inline constexpr auto kFoundations =
    Range<DataConstant::kCardStackIndex_Suit1, DataConstant::kCardStackIndex_Suit4>();
inline constexpr auto kAll = Range<kColumns.front(), kWaste>();

constexpr bool IsColumn(int pile) { return pile >= kColumns.front() && pile <= kColumns.back(); }
constexpr bool IsFoundation(int pile) { return pile >= kFoundations.front() && pile <= kFoundations.back(); }
constexpr bool IsStockOrWaste(int pile) { return pile == kStock || pile == kWaste; }

}  // namespace piles
