#pragma once

#include "engine/motion/clip_painter.h"

// Draws an emitter's particles. None is stored: each is worked out from its number and its age.
struct ParticlePainter {
  void Draw(const Clip::Emission& emission, const ClipPlayback& playback, std::uint64_t seed) const;

  DrawList& list;
  const Clip::Part& emitter;
  Transform to_canvas;
  Color color;
  bool greyed = false;
};
