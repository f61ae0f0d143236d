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
  if (style_.align == Align::Center && style_.wrap && box_.x > 0 && Fits()) Balance();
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

// Narrows the lines for as long as that adds none, so that no word is left alone under a full line.
void TextLayout::Balance() {
  const Vec2 full = paragraph_->Size();
  if (full.y < 2 * Paragraph::kSize) return;
  float enough = full.x + 1;
  for (float too_narrow = full.x / 2; enough - too_narrow > Paragraph::kSize / 2;) {
    const float middle = (enough + too_narrow) / 2;
    paragraph_->BreakLines(middle, Paragraph::Break::BetweenWords);
    (paragraph_->Size().y <= full.y && paragraph_->Size().x <= middle ? enough : too_narrow) = middle;
  }
  paragraph_->BreakLines(enough, Paragraph::Break::BetweenWords);
  // It fitted only with a word broken.
  if (!Fits()) Fit();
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
