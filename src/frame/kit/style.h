#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_style.h"

namespace kit {

// The colour of a button, ribbon or bar.
struct Accent {
  std::string_view name;
  Color outline;  // of the words on it
};

inline constexpr Accent kGreen{"green", Color::Hex(0x17701f)};  // go on
inline constexpr Accent kAmber{"amber", Color::Hex(0xa85204)};  // video or buy
inline constexpr Accent kRed{"red", Color::Hex(0x8c1025)};      // destructive
inline constexpr Accent kBlue{"blue", Color::Hex(0x134796)};
inline constexpr Accent kPurple{"purple", Color::Hex(0x4e1f96)};
inline constexpr Accent kTeal{"teal", Color::Hex(0x08636c)};
inline constexpr Accent kGrey{"grey", Color::Hex(0x5d6473)};

inline constexpr Color kInk = Color::Hex(0x1d2433);
inline constexpr Color kBrown = Color::Hex(0x6b3a16);
inline constexpr Color kGold = Color::Hex(0xffe27a);

// A text style that is varied in passing: kit::kBody.Sized(28).Left().
struct Style : TextStyle {
  // Above its callers, or Clang cannot evaluate them as constants.
  template <class Value>
  constexpr Style With(Value TextStyle::*field, Value value) const {
    Style style = *this;
    style.*field = value;
    return style;
  }
  constexpr Style Sized(float value) const {
    Style style = *this;
    style.outline_width *= value / size;
    style.size = value;
    return style;
  }
  constexpr Style Colored(Color value) const { return With(&TextStyle::color, value); }
  constexpr Style Outlined(Color value) const {
    return With(&TextStyle::outline_color, value).With(&TextStyle::outline_width, size / 9);
  }
  constexpr Style Left() const { return With(&TextStyle::align, Align::Left); }
  constexpr Style Right() const { return With(&TextStyle::align, Align::Right); }
  constexpr Style OneLine() const { return With(&TextStyle::wrap, false); }
};

// On cream panels.
inline constexpr Style kBody = Style().Colored(kBrown);
inline constexpr Style kHeading = kBody.Sized(40);
inline constexpr Style kNote = Style().Sized(24).Colored(Color::Hex(0x9a6a38));
// On dark, plain grounds.
inline constexpr Style kLight = Style();
// On pictures.
inline constexpr Style kOutlined = Style().Outlined(kInk);
inline constexpr Style kAmount = Style().Sized(48).Outlined(Color::Hex(0x9a5416));
inline constexpr Style kTitle = Style()
                                    .Sized(60)
                                    .Colored(Color::Hex(0xfff9d6))
                                    .With(&TextStyle::gradient_bottom, std::optional(Color::Hex(0xffc53d)))
                                    .Outlined(Color::Hex(0x7a3a0a));

// What a label says: the text of a key, which follows the language, or plain words.
struct Words {
  Words() = default;
  Words(int text_key) : key(text_key) {}
  Words(const char* words) : plain(words) {}
  Words(std::string words) : plain(std::move(words)) {}

  int key = 0;
  std::string plain;
};

// A button's colour, and the sprite before its words: {kit::kAmber, "video"}.
struct ButtonLook {
  constexpr ButtonLook(Accent colour, std::string_view sprite = {}) : accent(colour), icon(sprite) {}

  Accent accent;
  std::string_view icon;
};

}  // namespace kit
