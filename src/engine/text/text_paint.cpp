/*
 * Measures a fitted text and paints it with Cairo. PixelBounds joins the ink of the runs, adds
 * outline and shadow and rounds outwards to whole pixels. Paint makes a bitmap of that size,
 * traces each run once and lays down shadow, outline and letters in that order. Runs and paths
 * stay in the paragraph's units and one transform takes them to pixels, so lengths from the style
 * are divided by Scale() first.
 */
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "engine/text/paragraph.h"
#include "engine/text/text_layout.h"

namespace {

using Run = Paragraph::Run;

// The fallback fonts come no heavier than bold; a thin stroke brings them up to the game's typeface.
constexpr float kFallbackStroke = 0.014f;  // of the size

void SetColor(cairo_t* cairo, Color color) {
  cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

void SetGradient(cairo_t* cairo, const Run& run, Color top, Color bottom) {
  // Runs from the top of the capitals to the baseline, so every line shows the whole gradient. At
  // size 100 with the baseline at 96.5 that is from 23.5 to 96.5; what hangs below keeps the
  // bottom colour.
  cairo_pattern_t* gradient =
      cairo_pattern_create_linear(0, run.origin.y - run.size * Paragraph::kCapHeight, 0, run.origin.y);
  cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cairo, gradient);
  // The context holds its own reference to the pattern.
  cairo_pattern_destroy(gradient);
}

using Path = std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)>;

// Traced before any scaling, so that Cairo's glyph cache serves every size; and on a surface without
// bounds, as Cairo drops the glyphs that lie outside them.
Path Trace(const Run& run) {
  cairo_surface_t* endless = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
  cairo_t* cairo = cairo_create(endless);
  cairo_move_to(cairo, run.origin.x, run.origin.y);
  pango_cairo_glyph_string_path(cairo, run.glyphs->item->analysis.font, run.glyphs->glyphs);
  Path path(cairo_copy_path(cairo), cairo_path_destroy);
  cairo_destroy(cairo);
  cairo_surface_destroy(endless);
  return path;
}

// Fills a run's letters in the current source, grown by `spread` on every side.
void Fill(cairo_t* cairo, const Run& run, const Path& path, float spread) {
  // The path is read in the current transform, which is where its scaling happens.
  cairo_append_path(cairo, path.get());
  // Half of a stroke falls inside the letter, hence twice the spread. A spread of 3 on a fallback
  // run of size 100 gives 6 + 1.4 = 7.4.
  const float stroke = 2 * spread + (run.is_fallback ? run.size * kFallbackStroke : 0);
  if (stroke > 0) {
    cairo_set_line_width(cairo, stroke);
    cairo_stroke_preserve(cairo);
  }
  // Filling also clears the path, so the next run starts with an empty one.
  cairo_fill(cairo);
}

// One even layer of colour, however the runs and their strokes overlap.
void FillSilhouette(cairo_t* cairo, const std::vector<Run>& runs, const std::vector<Path>& paths,
                    float spread, Vec2 offset, Color color) {
  cairo_push_group_with_content(cairo, CAIRO_CONTENT_ALPHA);
  // The group saves and restores the context's state, so this shift ends with it.
  cairo_translate(cairo, offset.x, offset.y);
  // Opaque, because the group keeps just the alpha; the real colour comes in once, through the
  // mask.
  SetColor(cairo, kBlack);
  for (std::size_t index = 0; index < runs.size(); ++index) Fill(cairo, runs[index], paths[index], spread);
  cairo_pattern_t* silhouette = cairo_pop_group(cairo);
  SetColor(cairo, color);
  cairo_mask(cairo, silhouette);
  cairo_pattern_destroy(silhouette);
}

Rect InkOf(const Run& run) {
  PangoRectangle ink;
  pango_glyph_string_extents(run.glyphs->glyphs, run.glyphs->item->analysis.font, &ink, nullptr);
  const Vec2 corner = run.origin + Vec2(ink.x, ink.y) / PANGO_SCALE;
  // Every run gets this margin, whether or not it is a fallback that will be stroked.
  return Rect{corner, corner + Vec2(ink.width, ink.height) / PANGO_SCALE}.Grown(Vec2(1, 1) * run.size *
                                                                                kFallbackStroke);
}

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// The style's offsets have y up, the layout's coordinates y down.
Vec2 Downwards(Vec2 offset) { return {offset.x, -offset.y}; }

}  // namespace

Rect TextLayout::PixelBounds(float pixels_per_unit) const {
  const auto& runs = paragraph_->Runs();
  if (runs.empty()) return {};
  Rect ink = InkOf(runs.front());
  for (const Run& run : runs) ink = Union(ink, InkOf(run));
  // Scaled before growing, because the outline's width is in canvas units and the ink in the
  // paragraph's.
  ink = Rect{ink.min * Scale(), ink.max * Scale()}.Grown({OutlineWidth(), OutlineWidth()});
  if (style_.shadow_color.a > 0) {
    const Vec2 offset = Downwards(style_.shadow_offset);
    // The unshifted ink stays in, since the letters are painted there as well.
    ink = Union(ink, {ink.min + offset, ink.max + offset});
  }
  // A clear pixel all round keeps the edges smooth when the picture is turned or scaled.
  const Rect pixels = Rect{ink.min * pixels_per_unit, ink.max * pixels_per_unit}.Grown({1, 1});
  // Rounding must go outwards on both sides, also below zero: a left edge of -1.4 becomes -2,
  // where a cast would give -1 and cut the ink.
  return {{std::floor(pixels.min.x), std::floor(pixels.min.y)},
          {std::ceil(pixels.max.x), std::ceil(pixels.max.y)}};
}

Bitmap TextLayout::Paint(float pixels_per_unit, Color fill) const {
  const Rect bounds = PixelBounds(pixels_per_unit);
  Bitmap bitmap = Bitmap::Filled(static_cast<int>(bounds.Size().x), static_cast<int>(bounds.Size().y), 0);
  // The surface draws straight into the bitmap's memory without owning it. This format stores
  // colours premultiplied by their alpha.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
      bitmap.height, bitmap.width * static_cast<int>(sizeof(Pixel)));
  cairo_t* cairo = cairo_create(surface);

  const auto& runs = paragraph_->Runs();
  std::vector<Path> paths;
  paths.reserve(runs.size());
  for (const Run& run : runs) paths.push_back(Trace(run));
  // Comes before the scaling so that the shift is in pixels, as the bounds are.
  cairo_translate(cairo, -bounds.min.x, -bounds.min.y);
  cairo_scale(cairo, Scale() * pixels_per_unit, Scale() * pixels_per_unit);
  // Pointed joins could reach out past the outline's width, and so past the bounds.
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);

  // The font size cancels out: an outline of 2 in a style of size 50 is 4 here, however far the
  // text was shrunk.
  const float outline = OutlineWidth() / Scale();
  if (style_.shadow_color.a > 0) {
    FillSilhouette(cairo, runs, paths, outline, Downwards(style_.shadow_offset) / Scale(),
                   style_.shadow_color);
  }
  if (outline > 0) FillSilhouette(cairo, runs, paths, outline, {}, style_.outline_color);
  for (std::size_t index = 0; index < runs.size(); ++index) {
    const Run& run = runs[index];
    // A colour from a tag wins over the gradient.
    if (style_.gradient_bottom && !run.color) {
      SetGradient(cairo, run, fill, *style_.gradient_bottom);
    } else {
      SetColor(cairo, run.color.value_or(fill));
    }
    Fill(cairo, run, paths[index], 0);
  }

  cairo_destroy(cairo);
  // Destroyed before the bitmap is returned, so that all drawing has reached its pixels.
  cairo_surface_destroy(surface);
  return bitmap;
}
