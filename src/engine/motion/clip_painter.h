#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "engine/motion/clip.h"

// An animation some time after it began. Every pose and particle follows from these numbers alone, so a clip
// costs nothing while it is not drawn.
struct ClipPlayback {
  const Clip::Animation* animation = nullptr;
  bool loop = false;
  double time = 0;                                          // runs on through loops and past the end
  double cut_at = std::numeric_limits<double>::infinity();  // no particle is born later
  std::uint64_t seed = 0;
};

struct ClipTrack {
  ClipPlayback current;
  ClipPlayback previous;  // blends out, and its particles live on
};

struct ClipPainter {
  void Draw(const Transform& to_canvas, Color color) const;

  DrawList& list;
  const Clip& clip;
  std::span<const ClipTrack> tracks;  // later ones play over earlier ones
  const Clip::Skin* skin = nullptr;
  bool greyed = false;
};
