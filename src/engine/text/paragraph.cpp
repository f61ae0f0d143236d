/*
 * Turns a string into positioned runs of glyphs by way of a Pango layout. The constructor makes
 * the text valid, takes out its tags and sets attributes for size, colour, script and line breaks.
 * BreakLines then lets Pango wrap the text and rebuilds runs_ and size_ through AddLine; before
 * its first call there are no runs. The runs point to glyphs that belong to the layout, so none
 * may be kept past the next BreakLines or the end of the Paragraph.
 */
#include "engine/text/paragraph.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace {

constexpr std::string_view kTypeface = "M PLUS 2";
constexpr const char* kFamilies = "M PLUS 2,Noto Sans,Noto Sans Thai";
constexpr const char* kJapaneseFamilies = "M PLUS 2,Noto Sans CJK JP";
constexpr float kFullChannel = 0xffff;

// This range includes those of IsKana and IsHangul, so kana and Hangul also get the East Asian
// families.
bool IsEastAsian(gunichar character) { return character >= 0x2e80 && character <= 0xffef; }
bool IsKana(gunichar character) { return character >= 0x3041 && character <= 0x30fa; }
bool IsHangul(gunichar character) { return character >= 0xac00 && character <= 0xd7a3; }

// Pango counts in whole units of 1/PANGO_SCALE, which is 1024, so a length of 100 becomes 102400.
int ToPango(float length) { return pango_units_from_double(length); }
float FromPango(int length) { return static_cast<float>(length) / PANGO_SCALE; }

struct Stretch {
  std::size_t begin;  // bytes
  std::size_t end;
};

// Neighbouring matches merge into one stretch. A Latin letter, two kana of three bytes each and
// another Latin letter give a single stretch from byte 1 to 7. The text must be valid UTF-8, as
// the step to the next character trusts the first byte of each.
std::vector<Stretch> StretchesOf(const std::string& text, bool (*matches)(gunichar)) {
  std::vector<Stretch> stretches;
  for (std::size_t at = 0, next = 0; at < text.size(); at = next) {
    next = g_utf8_next_char(&text[at]) - text.data();
    if (!matches(g_utf8_get_char(&text[at]))) continue;
    if (stretches.empty() || stretches.back().end != at) stretches.push_back({at, at});
    stretches.back().end = next;
  }
  return stretches;
}

// The list takes ownership of the attribute, so each call needs a newly made one.
void Apply(PangoAttrList* attributes, PangoAttribute* attribute, Stretch stretch) {
  attribute->start_index = static_cast<guint>(stretch.begin);
  attribute->end_index = static_cast<guint>(stretch.end);
  pango_attr_list_insert(attributes, attribute);
}

// Returns the text without its tags.
std::string ApplySpans(PangoAttrList* attributes, const std::vector<TextSpan>& spans, float style_size) {
  const auto channel = [](float value) { return static_cast<guint16>(value * kFullChannel); };
  std::string plain;
  for (const TextSpan& span : spans) {
    // Taken before the text is appended: attributes count bytes of the plain text, not of the
    // tagged one.
    const Stretch stretch{plain.size(), plain.size() + span.text.size()};
    plain += span.text;
    if (span.size) {
      // A tag's size is in the style's units, the layout's in the paragraph's. A tag of 40 in a
      // style of size 80 becomes 100 * 40 / 80 = 50.
      Apply(attributes, pango_attr_size_new_absolute(ToPango(Paragraph::kSize * *span.size / style_size)),
            stretch);
    }
    if (const auto color = span.color) {
      Apply(attributes, pango_attr_foreground_new(channel(color->r), channel(color->g), channel(color->b)),
            stretch);
      Apply(attributes, pango_attr_foreground_alpha_new(channel(color->a)), stretch);
    }
  }
  return plain;
}

void ApplyScripts(PangoAttrList* attributes, const std::string& text, const Font& font) {
  // A single kana makes the whole text Japanese and overrides the font's own language, because the
  // Han characters beside it do not tell which shapes they need.
  const bool is_japanese = !StretchesOf(text, IsKana).empty();
  const char* families = is_japanese ? kJapaneseFamilies : font.east_asian_families.c_str();
  PangoLanguage* language = pango_language_from_string(is_japanese ? "ja" : font.language.c_str());
  for (const Stretch stretch : StretchesOf(text, IsEastAsian)) {
    Apply(attributes, pango_attr_family_new(families), stretch);
    Apply(attributes, pango_attr_language_new(language), stretch);
  }
  // Pango would break Korean between any two syllables.
  for (const Stretch word : StretchesOf(text, IsHangul))
    Apply(attributes, pango_attr_allow_breaks_new(false), word);
}

// Unhinted and in English, so that neither the desktop's settings nor its locale change a layout.
PangoLayout* NewLayout() {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  // The glyphs are scaled after shaping, so positions rounded here would show as uneven gaps at
  // other sizes.
  pango_context_set_round_glyph_positions(context, false);
  pango_context_set_language(context, pango_language_from_string("en"));

  PangoFontDescription* description = pango_context_get_font_description(context);
  pango_font_description_set_family_static(description, kFamilies);
  pango_font_description_set_weight(description, PANGO_WEIGHT_ULTRABOLD);
  pango_font_description_set_absolute_size(description, ToPango(Paragraph::kSize));

  PangoLayout* layout = pango_layout_new(context);
  // The layout keeps its own reference to the context.
  g_object_unref(context);
  return layout;
}

// Colour and alpha are separate attributes that may come in either order, so alpha is held back
// until the end. Without a colour it is dropped, and the run counts as uncoloured.
std::optional<Color> ColorOf(const PangoItem& item) {
  std::optional<Color> color;
  float alpha = 1;
  for (const GSList* link = item.analysis.extra_attrs; link; link = link->next) {
    auto* attribute = static_cast<PangoAttribute*>(link->data);
    if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
      const auto [red, green, blue] = pango_attribute_as_color(attribute)->color;
      color = Color{red / kFullChannel, green / kFullChannel, blue / kFullChannel};
    } else if (attribute->klass->type == PANGO_ATTR_FOREGROUND_ALPHA) {
      alpha = static_cast<float>(pango_attribute_as_int(attribute)->value) / kFullChannel;
    }
  }
  if (color) color->a = alpha;
  return color;
}

Paragraph::Run RunOf(PangoGlyphItem* glyphs, float x) {
  PangoFontDescription* font = pango_font_describe_with_absolute_size(glyphs->item->analysis.font);
  // The y of 0 is provisional; AddLine sets it once the line's height is known. The family is that
  // of the font Pango really picked, which is how a fallback shows.
  const Paragraph::Run run{glyphs,
                           {x, 0},
                           FromPango(pango_font_description_get_size(font)),
                           ColorOf(*glyphs->item),
                           !std::string_view(pango_font_description_get_family(font)).starts_with(kTypeface)};
  pango_font_description_free(font);
  return run;
}

float WidthOf(PangoLayoutLine& line) {
  PangoRectangle extents;
  pango_layout_line_get_extents(&line, nullptr, &extents);
  return FromPango(extents.width);
}

}  // namespace

Paragraph::Paragraph(std::string_view text, const TextStyle& style, const Font* font)
    : layout_(NewLayout(), g_object_unref), align_(style.align), line_spacing_(style.line_spacing) {
  // Copied into a string first, because a view need not end in a null, which the length of -1
  // relies on.
  const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(std::string(text).c_str(), -1),
                                                       g_free);
  PangoAttrList* attributes = pango_attr_list_new();
  const std::string plain =
      style.tags ? ApplySpans(attributes, ParseRichText(valid.get()), style.size) : valid.get();
  // Must work on the plain text, after the tags are gone, or its byte offsets would be wrong.
  // Without a font, the defaults of Font apply.
  ApplyScripts(attributes, plain, font ? *font : Font());
  pango_layout_set_text(layout_.get(), plain.c_str(), -1);
  pango_layout_set_attributes(layout_.get(), attributes);
  pango_attr_list_unref(attributes);
}

void Paragraph::BreakLines(std::optional<float> width, Break where) {
  // A width of -1 turns wrapping off, so that lines end just where the text itself breaks them.
  pango_layout_set_width(layout_.get(), width ? ToPango(*width) : -1);
  pango_layout_set_wrap(layout_.get(), where == Break::Anywhere ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
  const GSList* lines = pango_layout_get_lines_readonly(layout_.get());
  runs_.clear();
  size_ = {};
  // The widest line must be known before any is placed, since AlignedStart measures against it.
  for (const GSList* link = lines; link; link = link->next) {
    size_.x = std::max(size_.x, WidthOf(*static_cast<PangoLayoutLine*>(link->data)));
  }
  for (const GSList* link = lines; link; link = link->next)
    AddLine(*static_cast<PangoLayoutLine*>(link->data));
}

// A line's height comes from its size alone, with capitals in its middle: the fonts' own metrics are far too
// tall for a game's labels, and differ between scripts.
void Paragraph::AddLine(PangoLayoutLine& line) {
  const std::size_t first = runs_.size();
  float x = AlignedStart(WidthOf(line));
  // A line without runs still takes up the height of the standard size, so blank lines keep their
  // room.
  float largest = line.runs ? 0 : kSize;
  for (const GSList* link = line.runs; link; link = link->next) {
    auto* glyphs = static_cast<PangoGlyphItem*>(link->data);
    if (!glyphs->item->analysis.font) continue;
    runs_.push_back(RunOf(glyphs, x));
    largest = std::max(largest, runs_.back().size);
    x += FromPango(pango_glyph_string_get_width(glyphs->glyphs));
  }

  const float height = largest * (1 + kLeading);
  if (size_.y > 0) size_.y += height * (line_spacing_ - 1);
  // A second pass, because the baseline depends on the largest run of the line. For a size of 100
  // the height is 120 and the baseline lies at (120 + 73) / 2 = 96.5, which leaves 23.5 above the
  // capitals and as much below.
  for (std::size_t index = first; index < runs_.size(); ++index) {
    runs_[index].origin.y = size_.y + (height + largest * kCapHeight) / 2;
  }
  size_.y += height;
}

float Paragraph::AlignedStart(float line_width) const { return (size_.x - line_width) * FractionOf(align_); }

bool Paragraph::LacksGlyph() const { return pango_layout_get_unknown_glyphs_count(layout_.get()) > 0; }
