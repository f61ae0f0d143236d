#pragma once

#include <string>

#include "sound/track.h"

struct Room {
  double wet;   // the reverberation's share
  double tail;  // the seconds in which it falls by 60 dB
};
void AddReverb(Track& track, const Room& room);

// Brings the loudest tenth of a second to `decibels` below full scale, or as near as the peaks allow.
void SetLoudness(Track& track, double decibels);

// Cuts what is too quiet to hear off the end.
void TrimSilence(Track& track);

// Lays what rings on after `seconds` over the start, so that the track repeats without a seam.
void FoldIntoLoop(Track& track, double seconds);

// 16-bit stereo. Throws when the file cannot be written.
void SaveWav(const Track& track, const std::string& file);
