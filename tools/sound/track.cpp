/*
 * Places mono sounds in a stereo track, singly or as a run of notes.
 */
#include "sound/track.h"

#include <cmath>
#include <iterator>
#include <sstream>

Track& Track::Add(double time, const Samples& sound, double gain, double pan) {
  // The square roots keep the total power equal at any pan: at 0, each side gets 0.707 of the
  // gain.
  Mix(channels[0], sound, gain * std::sqrt((1 - pan) / 2), time);
  Mix(channels[1], sound, gain * std::sqrt((1 + pan) / 2), time);
  return *this;
}

Track& Track::Play(double time, Instrument instrument, std::string_view notes, double step, double gain) {
  const std::vector<std::string> names = Words(notes);
  for (size_t i = 0; i < names.size(); ++i) {
    // Three notes land at about -0.27, 0 and 0.27; one alone sits in the middle.
    const double pan = 0.8 * ((i + 0.5) / names.size() - 0.5);
    Add(time + i * step, instrument(Pitch(names[i])), gain, pan);
  }
  return *this;
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}
