#pragma once

#include <optional>

#include "engine/ui/text.h"

// A text that takes the font its words need, and sits a little higher in Japanese and traditional Chinese.
class TextEx : public Text {
 public:
  using Text::Text;

  void SetText(std::string_view text) override;
  void SetLocalFont(const std::shared_ptr<const Font>& font) { SetFont(font); }

  bool fontUpdate = true;

 private:
  std::optional<Vec2> m_eFontPos;  // where the node stood at the first text
};

// Shades the text of its node from top to bottom, tinted by the text's own colour and always opaque.
class TextGradient : public Component {
 public:
  void ModifyMesh();

  Color topColor = kWhite;
  Color bottomColor = kBlack;

 private:
  void OnEnable() override { ModifyMesh(); }

  std::optional<Color> own_color_;
};
