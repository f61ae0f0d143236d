// Draws clips as filmstrips: a row for each animation, in the order printed.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/singleton.h"
#include "engine/motion/clip_line.h"
#include "engine/motion/clip_painter.h"
#include "engine/render/rasterizer.h"

namespace {

constexpr char kUsage[] =
    "usage: solitaire-clips OUT.png PART_OF_A_PATH... [frames=8] [cell=180] [backdrop=#1b4a6b] [anim=NAME] "
    "[skin=NAME] [loop=yes]";

struct Options {
  int frames = 8;
  float cell = 180;
  Color backdrop = Color::Hex(0x1b4a6b);
  std::optional<std::string_view> animation;
  std::string_view skin;
  bool loop = false;  // shows the second time round
};

// `animation` points into the clip, which the shared pointer keeps alive for as long as the row.
struct Row {
  std::shared_ptr<const Clip> clip;
  const Clip::Animation* animation;
};

void DrawFrame(DrawList& list, const Row& row, int frame, const Transform& to_canvas,
               const Options& options) {
  // Samples the middle of equal parts of the animation: 8 frames of 2 s fall at 0.125, 0.375 and
  // so on to 1.875 s. With `loop` set, each falls 2 s later.
  const double time = row.animation->duration * ((options.loop ? 1 : 0) + (frame + 0.5) / options.frames);
  const ClipTrack track{.current = {.animation = row.animation, .loop = options.loop, .time = time}};
  ClipPainter{list, *row.clip, {&track, 1}, row.clip->FindSkin(options.skin)}.Draw(to_canvas, kWhite);
}

// The side of the square round the origin that holds every frame, up to the size of a screen.
float Extent(const Row& row, const Options& options) {
  constexpr float kScreen = 1850;
  DrawList list;
  list.SetView({kScreen, kScreen}, 1);
  // Drawn with no transform, so that the vertices come out in the clip's own units.
  for (int frame = 0; frame < options.frames; ++frame) DrawFrame(list, row, frame, {}, options);
  // Starting at 1 keeps the extent at 2 or more, so a clip that draws nothing does not make the
  // zoom divide by zero.
  float reach = 1;
  for (const Vertex& vertex : list.Vertices()) {
    // The farthest from the origin on either axis: a vertex at (-120, 300) makes a reach of 300
    // and so a side of 600.
    reach = std::max({reach, std::abs(vertex.position.x), std::abs(vertex.position.y)});
  }
  return std::min(2 * reach, kScreen);
}

Bitmap Filmstrips(const std::vector<Row>& rows, const Options& options) {
  const Vec2 cell{options.cell, options.cell};
  DrawList list;
  list.SetView(cell * Vec2(options.frames, rows.size()), 1);
  // Half a cell in from the top left corner; y runs upwards, so each later row has a smaller one.
  Vec2 centre = list.Canvas().At({0, 1}) + cell * Vec2(0.5, -0.5);
  for (const Row& row : rows) {
    const float extent = Extent(row, options);
    const float zoom = options.cell / extent;
    fmt::print("{} {} ({} s, {:.0f} units across)\n", row.clip->path, row.animation->name,
               row.animation->duration, extent);
    for (int frame = 0; frame < options.frames; ++frame) {
      const Rect box = Rect::Around(centre + cell * Vec2(frame, 0), cell).Grown({-1, -1});
      // Confines the frame to its box, since a clip that reaches beyond the cap in Extent would
      // otherwise run into its neighbours.
      list.SetClip(box);
      list.AddQuad({}, {}, box, kWholePicture, options.backdrop);
      DrawFrame(list, row, frame, Transform::From(box.Center(), 0, {zoom, zoom}), options);
    }
    centre.y -= options.cell;
  }
  return Rasterize(list);
}

void AddRows(std::string_view wanted, const Options& options, std::vector<Row>& rows) {
  for (const std::string& path : ClipPaths()) {
    // Any part of the path will do, and a path that matches two of the words gets its rows twice.
    if (path.find(wanted) == path.npos) continue;
    const auto clip = LoadAsset<Clip>(path).Result();
    if (!clip) continue;
    for (const Clip::Animation& animation : clip->animations) {
      if (!options.animation || animation.name == *options.animation) rows.push_back({clip, &animation});
    }
  }
}

void Run(const std::string& file, ClipLine arguments) {
  Options options{.animation = arguments.Option("anim"), .skin = arguments.Option("skin").value_or("")};
  arguments.Read("frames", options.frames);
  arguments.Read("loop", options.loop);
  arguments.Read("cell", options.cell);
  arguments.Read("backdrop", options.backdrop);
  std::vector<Row> rows;
  while (arguments.HasWord()) AddRows(arguments.Word(), options, rows);
  arguments.ExpectEnd();
  // Also reached when the clips that matched did not load, or none has an animation of the wanted
  // name.
  if (rows.empty() || options.cell < 1) throw std::runtime_error("nothing to draw");
  if (!Filmstrips(rows, options).SavePng(file)) throw std::runtime_error("cannot write " + file);
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 3) throw std::runtime_error(kUsage);
  std::string arguments;
  for (const char* argument : std::span(argv + 2, argv + argc)) arguments.append(argument).append(" ");
  Run(argv[1], ClipLine(arguments));
  // Asked after the drawing and before the singletons go. The picture is already written by now,
  // so 1 tells that assets were missing, while 2 tells of an error.
  const bool complete = MissingAssets().empty();
  DestroySingletons();
  return complete ? 0 : 1;
} catch (const std::runtime_error& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 2;
}
