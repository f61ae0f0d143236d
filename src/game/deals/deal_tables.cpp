#include "game/deals/deal_tables.h"

#include <algorithm>
#include <string>

// Made by the build from assets/deals.
std::string_view DealFile(std::string_view name);

namespace {

// What follows the key on the line that starts with it.
std::string_view FindRow(std::string_view rows, const std::string& key) {
  while (!rows.empty()) {
    const std::string_view line = rows.substr(0, rows.find('\n'));
    if (line.starts_with(key)) return line.substr(key.size());
    rows.remove_prefix(std::min(line.size() + 1, rows.size()));
  }
  return {};
}

}  // namespace

std::string_view FindDeal(std::string_view table, int level_id) {
  const std::string_view rows = DealFile(table);
  const std::string_view deal = FindRow(rows, std::to_string(level_id) + " ");
  return deal.empty() ? FindRow(rows, "default ") : deal;
}
