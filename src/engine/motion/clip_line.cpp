/*
 * Breaks one line of text into words and name=value options, and turns pieces of it into typed
 * values. Callers take words in order with Word and options by name with Option, then call
 * ExpectEnd, which fails on whatever is left over. Faults end in Fail, whose exception passes
 * through the caller; Clip::Load catches that type.
 */
#include "engine/motion/clip_line.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

template <class T, class... Base>
bool ParseWhole(std::string_view text, T& value, Base... base) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base...);
  // Without the second check "12x" would pass as 12. The value may have been written even when
  // this returns false.
  return result.ec == std::errc() && result.ptr == end;
}

// One number stands for both.
std::pair<float, float> ParsePair(std::string_view text, std::string_view separator) {
  const auto numbers = ClipLine::Split(text, separator);
  if (numbers.size() > 2) ClipLine::Fail("too many numbers in", text);
  // A single number is both front and back: "3" gives 3 and 3, while "1..4" gives 1 and 4.
  return {ClipLine::As<float>(numbers.front()), ClipLine::As<float>(numbers.back())};
}

}  // namespace

ClipLine::ClipLine(std::string_view text) {
  for (std::string_view word : Split(text, " ")) {
    // Only a # at the start of a word begins a comment, so an option such as colour=#ff8000 stays
    // whole.
    if (word.starts_with('#')) break;
    if (const auto equals = word.find('='); equals != word.npos) {
      // The first equals sign divides name from value, and a repeated option keeps its last value.
      options_[word.substr(0, equals)] = word.substr(equals + 1);
    } else if (!word.empty()) {
      words_.push_back(word);
    }
  }
}

std::string_view ClipLine::Word() {
  if (!HasWord()) Fail("a word is missing after", words_.empty() ? "" : words_.back());
  return words_[next_word_++];
}

std::optional<std::string_view> ClipLine::Option(std::string_view name) {
  // Taken out, not just read, so that ExpectEnd finds only the options nobody asked for. Asking
  // twice gives nothing the second time.
  const auto option = options_.extract(name);
  return option ? std::optional(option.mapped()) : std::nullopt;
}

void ClipLine::ExpectEnd() const {
  if (HasWord()) Fail("unexpected word", words_[next_word_]);
  if (!options_.empty()) Fail("unknown option", options_.begin()->first);
}

std::vector<std::string_view> ClipLine::Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  // Added even when empty, so there is at least one piece, and ParsePair can use front and back
  // unchecked.
  pieces.push_back(text);
  return pieces;
}

void ClipLine::Fail(std::string_view problem, std::string_view text) {
  throw std::runtime_error(fmt::format("{} '{}'", problem, text));
}

void ClipLine::Parse(std::string_view text, float& number) {
  // from_chars also reads "inf" and "nan", which the second check turns away.
  if (!ParseWhole(text, number) || !std::isfinite(number)) Fail("not a number:", text);
}

void ClipLine::Parse(std::string_view text, int& count) {
  // Zero and negative numbers fail too.
  if (!ParseWhole(text, count) || count < 1) Fail("not a count:", text);
}

void ClipLine::Parse(std::string_view text, bool& flag) {
  if (text != "yes" && text != "no") Fail("not yes or no:", text);
  flag = text == "yes";
}

void ClipLine::Parse(std::string_view text, Vec2& point) {
  const auto [x, y] = ParsePair(text, ",");
  point = {x, y};
}

void ClipLine::Parse(std::string_view text, Clip::Range& range) {
  const auto [min, max] = ParsePair(text, "..");
  range = {min, max};
}

void ClipLine::Parse(std::string_view text, Color& color) {
  std::uint32_t rgb = 0;
  // Takes exactly a # and six hex digits. The size is checked first, so that text[0] exists.
  if (text.size() != 7 || text[0] != '#' || !ParseWhole(text.substr(1), rgb, 16)) Fail("not a colour:", text);
  color = Color::Hex(rgb);
}

void ClipLine::Parse(std::string_view text, Ease& ease) {
  const auto named = EaseNamed(text);
  if (!named) Fail("unknown ease", text);
  ease = *named;
}

void ClipLine::Parse(std::string_view text, Blend& blend) {
  if (text != "add" && text != "normal") Fail("unknown blend", text);
  blend = text == "add" ? Blend::Additive : Blend::Normal;
}
