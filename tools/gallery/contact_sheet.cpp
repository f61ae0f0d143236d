/*
 * Builds the background and the captions as scene nodes, rasterizes them into one bitmap and then
 * copies the pixels of the pictures over it. Both passes take their places from the same `corner`
 * function, so a caption and its picture can't drift apart. The pictures never enter the scene, so
 * they reach the sheet exactly as the thumbnail holds them.
 */
#include "gallery/contact_sheet.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/rasterizer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr int kColumns = 4;
constexpr int kWidest = 540;
constexpr int kGap = 8;
constexpr int kCaptionHeight = 30;

// Copies row by row and doesn't clip: a picture that reaches past the right edge would run into
// the next row, and one past the bottom would write outside the sheet.
void Paste(const Bitmap& picture, Vec2 top_left, Bitmap& sheet) {
  for (int y = 0; y < picture.height; ++y) {
    const int start = (static_cast<int>(top_left.y) + y) * sheet.width + static_cast<int>(top_left.x);
    std::copy_n(&picture.pixels[y * picture.width], picture.width, &sheet.pixels[start]);
  }
}

}  // namespace

// Halving repeats until the width fits: 1080 stops at 540, while 1200 goes on through 600 to 300.
Thumbnail::Thumbnail(std::string caption, Bitmap full_size)
    : name(std::move(caption)), picture(std::move(full_size)) {
  while (picture.width > kWidest) picture = picture.Halved();
}

Bitmap ContactSheet(std::span<const Thumbnail> thumbnails) {
  const int count = static_cast<int>(thumbnails.size());
  Vec2 cell;
  for (const Thumbnail& each : thumbnails) {
    cell = {std::max<float>(cell.x, each.picture.width + kGap),
            std::max<float>(cell.y, each.picture.height + kCaptionHeight)};
  }
  // The row count rounds up, so 5 thumbnails take 4 columns and (5 + 3) / 4 = 2 rows.
  const Vec2 size =
      cell * Vec2(std::min(count, kColumns), (count + kColumns - 1) / kColumns) + Vec2(kGap, kGap);
  const auto corner = [&](int i) {
    return cell * Vec2(i % kColumns, i / kColumns) + Vec2(kGap, kCaptionHeight);
  };

  Scene& scene = Scene::Inst();
  scene.SetCanvasSize(size);
  scene.Canvas().Add<SolidColor>(Color::Hex(0x1d2433));
  for (int i = 0; i < count; ++i) {
    Node& caption =
        scene.Canvas().AddChild("Caption").Anchored(anchor::kTopLeft).SetPivot(anchor::kBottomLeft);
    // `corner` counts y downwards and the canvas counts it upwards, hence the flip. With its pivot
    // at the bottom left, the caption ends where the picture begins.
    caption.At(corner(i) * Vec2(1, -1)).Sized(cell.x - kGap, kCaptionHeight);
    caption.Add<Text>(thumbnails[i].name, TextStyle{.size = 16, .min_size = 8});
  }
  DrawList list;
  list.SetView(size, 1);
  scene.Draw(list);
  Bitmap sheet = Rasterize(list);
  Engine::DestroyAll();

  for (int i = 0; i < count; ++i) Paste(thumbnails[i].picture, corner(i), sheet);
  return sheet;
}
