#pragma once

#include <array>
#include <string>
#include <string_view>

#include "sound/instruments.h"

// A stereo recording that grows as sounds are laid on it.
struct Track {
  // `pan` runs from -1, left, to 1.
  Track& Add(double time, const Samples& sound, double gain = 1, double pan = 0);
  // Plays notes such as "C5 E5 G5" one `step` after another, moving a little from left to right.
  Track& Play(double time, Instrument instrument, std::string_view notes, double step = 0, double gain = 1);

  size_t Length() const { return channels[0].size(); }

  std::array<Samples, 2> channels;
};

std::vector<std::string> Words(std::string_view text);
