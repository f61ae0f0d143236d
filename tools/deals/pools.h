#pragma once

#include <string_view>
#include <vector>

namespace deals {

// The plain player's win rate in percent, both ends included.
struct Band {
  int lowest = 0;
  int highest = 100;
};

// Levels of one table that are picked by the same standard.
struct Pool {
  std::string_view name;
  std::string_view table;
  bool draw_three = false;
  std::vector<int> ids;
  std::vector<Band> bands;  // the levels take them in turn
  bool won_by_hints = false;
};

// The id under which a table's default deal is looked up: no table has a row for it.
inline constexpr int kDefaultId = 0;

// Every row of every table, in the order of the files.
const std::vector<Pool>& Pools();

// The deal of a row that is not generated, or nothing.
std::string_view FixedDeal(std::string_view table, int id);

// The level whose deal this level gets: itself, with one exception.
int OriginalOf(int id);

// Whether the row is stored with a blank after each ";".
bool IsWrittenWithBlanks(int id);

}  // namespace deals
