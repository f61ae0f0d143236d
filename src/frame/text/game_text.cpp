#include "frame/text/game_text.h"

#include <array>
#include <charconv>
#include <map>

#include "frame/player/user_data.h"

std::string_view TextFile(std::string_view name);  // Compiled in from assets/text.

namespace {

using Column = std::map<int, std::string>;

// The file of each language, in the order of VHCountryNum from 1 on. Dutch, Indonesian and Thai have none.
constexpr std::array kFiles = {"zh", "en", "ja", "de",  "ru", "pl", "pt", "fr",
                               "es", "it", "ko", "zht", "nl", "id", "th", "vi"};

// Keys that have no line of their own in the files, and the key whose text they show.
constexpr std::pair<int, int> kSharedRows[] = {
    {txt::kTravelClaim, txt::kClaim},
    {txt::kTableScore, txt::kScore},
    {txt::kPauseTime, txt::kTime},
    {txt::kTableTime, txt::kTime},
    {txt::kMenuNewDeal, txt::kNewDeal},
    {txt::kThemeCancel, txt::kCancel},
    {txt::kSyncUse, txt::kUse},
    {txt::kCalendarSolved, txt::kSolved},
    {txt::kFishTapPlayAgain, txt::kFishTapPlay},
};

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != text.npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

// A line is a key and a quoted text, in which \n breaks the line. Any other line is skipped.
void ReadLine(std::string_view line, Column& column) {
  int key = 0;
  std::from_chars(line.data(), line.data() + line.size(), key);
  const size_t open = line.find('"');
  const size_t close = line.rfind('"');
  if (key == 0 || open == close) return;
  column[key] = ReplaceAll(std::string(line.substr(open + 1, close - open - 1)), "\\n", "\n");
}

Column ReadColumn(std::string_view file) {
  Column column;
  while (!file.empty()) {
    const std::string_view line = file.substr(0, file.find('\n'));
    ReadLine(line, column);
    file.remove_prefix(std::min(line.size() + 1, file.size()));
  }
  for (const auto& [key, source] : kSharedRows) {
    if (column.contains(source)) column[key] = column[source];
  }
  return column;
}

// The texts of a language, read on first use.
const Column& ColumnOf(int language) {
  static std::map<int, Column> columns;
  const auto [entry, is_new] = columns.try_emplace(language);
  if (is_new && language >= 1 && language <= std::ssize(kFiles)) {
    entry->second = ReadColumn(TextFile(kFiles[language - 1]));
  }
  return entry->second;
}

}  // namespace

std::string GameText::GetStringCfgOfKey(int key, DataConstant::VHCountryNum countryNum) {
  if (countryNum == DataConstant::kVHCountryNum_None) countryNum = UserData::Inst().GetVHCountryNum();
  const Column& column = ColumnOf(countryNum);
  const auto text = column.find(key);
  return text == column.end() ? "null" : text->second;
}

std::string GameText::Format(int key, std::string_view value) { return ReplaceAll(Get(key), "{0}", value); }
