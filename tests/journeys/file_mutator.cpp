/*
 * Spoils the text of a file in random ways, as input for code that has to read damaged files.
 * SpoilBytes cuts the text short or flips bits in it. SpoilJson does the same in one case of five,
 * and otherwise swaps values in the parsed tree through Retype, so that the result is still JSON
 * but holds unexpected types or sizes.
 */
#include "journeys/file_mutator.h"

#include <functional>
#include <iterator>
#include <vector>

#include "frame/save/json_value.h"

namespace {

constexpr const char* kWrongValues[] = {
    "null", "true", "\"\"", "\"x\"", "[]", "{}", "[{}]", "{\"m_\":[]}", "-1", "0", "0.5", "1e-320",
};
constexpr const char* kHugeNumbers[] = {
    "2147483647",
    "2147483648",
    "-2147483649",
    "9223372036854775807",
    "-9223372036854775808",
    "18446744073709551615",
    "1e19",
    "-1e19",
    "1e308",
    "-1e308",
    "1.7976931348623157e308",
    "123456789012345678901234567890",
};
constexpr const char* kWrongTexts[] = {
    "\"\"", "\" \"", "\"0\"", "\"-\"", "\"off\"", "\"\\u0000\"", "\"\u00fc\u00df\u2603\"", "\"%s%n{}\"",
};
// Stands in the tree for the deep nest, which is put in as text after the dump, so the tree itself
// never gets that deep.
constexpr char kDeepMark[] = "\"~deep~\"";
constexpr int kDeepLevels = 20'000;

void Collect(JsonValue& value, std::vector<JsonValue*>& all) {
  all.push_back(&value);
  for (JsonValue& child : value.children) Collect(child, all);
}

bool IsNumber(const JsonValue& value) {
  return value.kind == JsonValue::Kind::Integer || value.kind == JsonValue::Kind::Real;
}

}  // namespace

std::string FileMutator::SpoilBytes(std::string text) {
  // An empty text has no byte to cut or flip, so it becomes a single byte that is not valid UTF-8.
  if (text.empty()) return "\xff";
  return Chance(0.4) ? Truncate(std::move(text)) : FlipBits(std::move(text));
}

std::string FileMutator::SpoilJson(const std::string& json) {
  switch (Below(5)) {
    case 0: return SpoilBytes(json);
    case 1: return Retype(json, /*numbers_only=*/true);
    default: return Retype(json, /*numbers_only=*/false);
  }
}

std::string FileMutator::Truncate(std::string text) {
  text.resize(Below(static_cast<int>(text.size())));
  return text;
}

std::string FileMutator::FlipBits(std::string text) {
  for (int flips = 1 + Below(4); flips > 0; --flips) {
    text[Below(static_cast<int>(text.size()))] ^= static_cast<char>(1 << Below(8));
  }
  return text;
}

// One value, or with luck a few, replaced by one of another type, a huge number or a deep nest.
std::string FileMutator::Retype(const std::string& json, bool numbers_only) {
  JsonValue root = JsonValue::Parse(json);
  for (int changes = 1 + Below(3); changes > 0; --changes) {
    // Collected anew for each change, because replacing a value destroys its children and leaves
    // old pointers to them dangling.
    std::vector<JsonValue*> places;
    Collect(root, places);
    if (numbers_only) std::erase_if(places, [](const JsonValue* place) { return !IsNumber(*place); });
    // Happens only with numbers_only, as the root is otherwise a place itself.
    if (places.empty()) return SpoilBytes(json);
    JsonValue& place = *places[Below(static_cast<int>(places.size()))];
    // The assignment replaces the whole node, its member name included, so the name is put back
    // afterwards.
    const std::string name = place.name;
    if (place.kind == JsonValue::Kind::Text && Chance(0.5)) {
      place = JsonValue::Parse(kWrongTexts[Below(std::size(kWrongTexts))]);
    } else if (numbers_only || Chance(0.3)) {
      place = JsonValue::Parse(kHugeNumbers[Below(std::size(kHugeNumbers))]);
    } else if (Chance(0.1)) {
      place = JsonValue::Parse(kDeepMark);
    } else {
      place = JsonValue::Parse(kWrongValues[Below(std::size(kWrongValues))]);
    }
    place.name = name;
  }
  std::string spoiled = root.Dump();
  if (const size_t mark = spoiled.find(kDeepMark); mark != spoiled.npos) {
    // The size counts the closing null, hence the 1 taken off. Only the first mark is replaced; a
    // second stays as ordinary text.
    spoiled.replace(mark, std::size(kDeepMark) - 1,
                    std::string(kDeepLevels, '[') + "1" + std::string(kDeepLevels, ']'));
  }
  return spoiled;
}
