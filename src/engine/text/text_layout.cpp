#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/paragraph.h"

namespace {

constexpr float kSlack = 0.5f;  // units by which a text may exceed its box unnoticed
constexpr float kSizePrecision = 0.5f;

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Font* font, Vec2 box)
    : style_(style), box_(box) {
  style_.size = std::max(style.size, 1.0f);
  paragraph_ = std::make_unique<Paragraph>(text, style_, font);
  Fit();
}

TextLayout::~TextLayout() = default;

// The largest size that fits with every word whole. Only when there is none are words broken.
void TextLayout::Fit() {
  if (TrySize(style_.size)) return;
  float fitting = style_.shrink ? std::clamp(style_.min_size, 1.0f, style_.size) : style_.size;
  if (!TrySize(fitting)) {
    if (style_.wrap && box_.x > 0) paragraph_->BreakLines(box_.x / Scale(), Paragraph::Break::Anywhere);
    return;
  }
  for (float too_large = style_.size; too_large - fitting > kSizePrecision;) {
    const float middle = (fitting + too_large) / 2;
    (TrySize(middle) ? fitting : too_large) = middle;
  }
  TrySize(fitting);
}

bool TextLayout::TrySize(float font_size) {
  font_size_ = font_size;
  const bool wraps = style_.wrap && box_.x > 0;
  paragraph_->BreakLines(wraps ? std::optional((box_.x + kSlack / 2) / Scale()) : std::nullopt,
                         Paragraph::Break::BetweenWords);
  return Fits();
}

// The empty room above the first line and below the last may stick out.
bool TextLayout::Fits() const {
  const Vec2 needed = Size() - Vec2(kSlack, kSlack + font_size_ * Paragraph::kLeading);
  return (box_.x <= 0 || needed.x <= box_.x) && (box_.y <= 0 || needed.y <= box_.y);
}

float TextLayout::Scale() const { return font_size_ / Paragraph::kSize; }

float TextLayout::OutlineWidth() const { return style_.outline_width * font_size_ / style_.size; }

Vec2 TextLayout::Size() const { return paragraph_->Size() * Scale(); }

bool TextLayout::Overflows() const {
  return !paragraph_->Runs().empty() && (!Fits() || paragraph_->LacksGlyph());
}

bool TextLayout::IsPlain() const {
  return style_.outline_width <= 0 && style_.shadow_color.a <= 0 && !style_.gradient_bottom &&
         std::ranges::none_of(paragraph_->Runs(),
                              [](const Paragraph::Run& run) { return run.color.has_value(); });
}
