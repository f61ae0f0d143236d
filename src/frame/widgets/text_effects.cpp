/*
 * Adjusts how text looks: TextEx picks a font for the words and shifts the node by language, and
 * TextGradient mixes two colours into the text's style.
 */
#include "frame/widgets/text_effects.h"

#include <cmath>

#include "engine/scene/node.h"
#include "frame/player/user_data.h"
#include "frame/text/font_manager.h"

namespace {

constexpr float kEastAsianRise = 0.05f;  // of the font size

// In 8-bit steps, rounded down.
Color OpaqueAverage(Color a, Color b) {
  // Channels 1 and 0 sum to 255 steps, and half of that is rounded down to 127.
  const auto mean = [](float x, float y) { return std::floor(std::round((x + y) * 255) / 2) / 255; };
  return {mean(a.r, b.r), mean(a.g, b.g), mean(a.b, b.b), 1};
}

}  // namespace

void TextEx::SetText(std::string_view text) {
  if (fontUpdate)
    FontManager::Instance().GetFontFor(text, *this, [this](const FontPtr& font) { SetLocalFont(font); });
  // Kept from the first call, so the rise is added to the same base each time and does not pile
  // up. At font size 40 it is 2 units.
  if (!m_eFontPos) m_eFontPos = GetNode().LocalPosition();
  Text::SetText(text);
  const auto language = UserData::Inst().GetVHCountryNum();
  const bool raised =
      language == DataConstant::kVHCountryNum_Ja || language == DataConstant::kVHCountryNum_Zht;
  GetNode().SetLocalPosition(*m_eFontPos + Vec2(0, raised ? FontSize() * kEastAsianRise : 0));
}

void TextGradient::ModifyMesh() {
  auto* text = GetNode().Get<Text>();
  if (!text) return;
  // Remembered once, because SetStyle puts the mixed colour on the text and another call would
  // tint it twice.
  if (!own_color_) own_color_ = text->GetColor();
  TextStyle style = text->Style();
  style.color = OpaqueAverage(topColor, *own_color_);
  style.gradient_bottom = OpaqueAverage(bottomColor, *own_color_);
  text->SetStyle(style);
}
