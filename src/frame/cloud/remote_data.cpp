/*
 * Reads a cloud document into a RemoteData, refusing it whole when one part is unusable, and
 * converts the two packed texts it carries: id lists and challenge days. Both texts end each piece
 * with a hyphen and go through one splitter. Parse runs the decoders merely as a check and drops
 * what they return.
 */
#include "frame/cloud/remote_data.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "frame/save/record.h"

namespace {

constexpr char kSeparator = '-';

// Dropping empty pieces absorbs the closing separator: "0-3-12-" gives 0, 3 and 12, and an empty
// text gives none.
std::vector<std::string_view> PiecesOf(std::string_view text) {
  std::vector<std::string_view> pieces = Split(text, kSeparator);
  std::erase(pieces, "");
  return pieces;
}

std::optional<DateTime> ParseDay(std::string_view text) {
  std::string iso(text);
  std::ranges::replace(iso, '/', '-');
  const auto day = DateTime::Parse(iso);
  // A value with a time of day is refused, so one day cannot appear under two keys.
  return day && *day == day->Date() ? day : std::nullopt;
}

}  // namespace

std::optional<RemoteData> RemoteData::Parse(std::string_view document) {
  const JsonValue json = JsonValue::Parse(document);
  RemoteData data;
  if (!record::Read(json, data)) return {};
  // Reading passes over a bad field, which then does not come back as it was given.
  for (const JsonValue& field : record::Write(data).children) {
    const JsonValue* given = json.Find(field.name);
    // A field missing from the document keeps its default and passes.
    if (field.integer < 0 || (given && given->Dump() != field.Dump())) return {};
  }
  for (const std::string& ids : {data.m_pThemeBg, data.m_pThemeCardBg, data.m_pThemeCardFg,
                                 data.m_pThemeGameEff, data.m_pThemeCardClickEff}) {
    if (!DecodeIds(ids)) return {};
  }
  if (!DecodeChallengeDays(data.m_pChallengeData)) return {};
  return data;
}

std::string EncodeIds(const std::vector<int>& ids) {
  std::string text;
  // Ids must not be negative: the minus sign is also the separator, so -1 would come back as 1.
  for (const int id : ids) text += std::to_string(id) + kSeparator;
  return text;
}

std::optional<std::vector<int>> DecodeIds(std::string_view text) {
  std::vector<int> ids;
  for (const std::string_view piece : PiecesOf(text)) {
    const auto id = ParseInt(piece);
    if (!id) return {};
    ids.push_back(*id);
  }
  return ids;
}

std::string EncodeChallengeDays(const ChallengeDays& days) {
  std::string text;
  for (const auto& [day, levels] : days) {
    if (std::ranges::count(levels, true) == 0) continue;
    text += day.Format("yyyy/MM/dd") + kSeparator + EncodeIds({levels.begin(), levels.end()});
  }
  return text;
}

std::optional<ChallengeDays> DecodeChallengeDays(std::string_view text) {
  constexpr std::size_t kPiecesPerDay = 4;
  const std::vector<std::string_view> pieces = PiecesOf(text);
  // Whole groups of four let the loop read a day and its three levels without testing for the end.
  if (pieces.size() % kPiecesPerDay != 0) return {};
  ChallengeDays days;
  for (auto piece = pieces.begin(); piece != pieces.end();) {
    const auto day = ParseDay(*piece++);
    if (!day) return {};
    for (bool& completed : days[*day]) {
      if (*piece != "0" && *piece != "1") return {};
      completed = *piece++ == "1";
    }
  }
  return days;
}
