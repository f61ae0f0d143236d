/*
 * Splits tagged text into spans in one pass over its characters. Sizes and colours each have a
 * stack of open values, so the two kinds may overlap freely. A tag that is understood changes its
 * stack and starts a span with the tops of both; whatever else is found goes into the current span
 * as text.
 */
#include "engine/text/rich_text.h"

#include <charconv>

namespace {

constexpr std::uint32_t kLargestSize = 1000;

std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
  // Parsing stops at the first character that is no digit, so the end is checked too: 12px is
  // refused, as is a number too large for 32 bits.
  return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

// What follows `prefix` in a tag, without quotes; empty for any other tag.
std::string_view ValueOf(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix)) return {};
  const std::string_view value = tag.substr(prefix.size());
  const bool is_quoted =
      value.size() >= 2 && (value[0] == '\'' || value[0] == '"') && value.back() == value[0];
  return is_quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseSize(std::string_view value) {
  const auto size = ParseNumber(value, 10);
  // An empty optional compares as less than 0u, so a failed parse is refused here as well.
  return size > 0u && size <= kLargestSize ? std::optional<float>(size) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
  const auto hex = value.starts_with('#') ? ParseNumber(value.substr(1), 16) : std::nullopt;
  if (hex && value.size() == 7) return Color::Hex(*hex);
  // The last two digits are the alpha: #ff000080 gives red with 128 / 255, about 0.5.
  if (hex && value.size() == 9) return Color::Hex(*hex >> 8, static_cast<float>(*hex & 0xff) / 255);
  return std::nullopt;
}

// The values of the open tags of one kind.
template <class Value>
class TagStack {
 public:
  bool Open(std::optional<Value> value) {
    if (value) values_.push_back(*value);
    return value.has_value();
  }
  bool Close() {
    // With nothing to close, the tag is left in the text.
    if (values_.empty()) return false;
    values_.pop_back();
    return true;
  }
  std::optional<Value> Top() const { return values_.empty() ? std::nullopt : std::optional(values_.back()); }

 private:
  std::vector<Value> values_;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
  TagStack<float> sizes;
  TagStack<Color> colors;
  const auto apply = [&](std::string_view tag) {
    if (tag == "/size") return sizes.Close();
    if (tag == "/color") return colors.Close();
    return sizes.Open(ParseSize(ValueOf(tag, "size="))) || colors.Open(ParseColor(ValueOf(tag, "color=")));
  };

  // One span from the start, so that text before the first tag has a place to go.
  std::vector<TextSpan> spans(1);
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t end = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
    // When a tag is refused, just its first character is taken as text. In "a < b <size=40>" the
    // first bracket fails, and the scan still reaches the real tag.
    if (end != std::string_view::npos && apply(text.substr(at + 1, end - at - 1))) {
      spans.push_back({"", sizes.Top(), colors.Top()});
      at = end;
    } else {
      spans.back().text += text[at];
    }
  }
  std::erase_if(spans, [](const TextSpan& span) { return span.text.empty(); });
  return spans;
}
