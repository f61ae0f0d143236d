/*
 * Finishes a track: adds a room, sets its level, trims or loops its end, and writes it to disk.
 * The reverberation lengthens the track, so it has to come before trimming or folding, which deal
 * with that tail. Trimming compares samples with a fixed threshold, so it belongs after the
 * loudness is set. Folding can raise peaks by adding the tail to the start, so the loudness is set
 * after it.
 */
#include "sound/mastering.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace {

constexpr double kPeakCeiling = 0.5;  // leaves room for sounds that play together
constexpr double kSilence = 0.0008;
constexpr int kEchoes = 8;

// One path of sound through the room. Each pass takes some of its strength, the treble first.
class Echo {
 public:
  // A pass takes `delay` samples, and the factor is chosen so that all passes within `tail`
  // seconds multiply to 0.001, whatever the delay. With a delay of a tenth of the tail, each pass
  // keeps about 0.501.
  Echo(size_t delay, double tail) : line_(delay), keep_(std::pow(0.001, delay / (tail * kSampleRate))) {}

  // Moves the smoothing filter on, so call it once a sample and before Write, which replaces the
  // slot being read.
  float Read() { return dulled_ += 0.55f * (line_[at_] * keep_ - dulled_); }
  void Write(float sample) {
    line_[at_] = sample;
    if (++at_ == line_.size()) at_ = 0;
  }

 private:
  Samples line_;
  float keep_;
  float dulled_ = 0;
  size_t at_ = 0;
};

// The Hadamard transform: every echo feeds every other, and no energy is gained or lost.
void Scatter(std::array<float, kEchoes>& echoes) {
  for (int span = 1; span < kEchoes; span *= 2) {
    for (int i = 0; i < kEchoes; ++i) {
      // Visits each pair once, from its lower index: span 2 pairs 0 with 2, and 1 with 3.
      if (i & span) continue;
      const float a = echoes[i], b = echoes[i + span];
      // The factor keeps the sum of squares: 1 and 0 become 0.707 and 0.707. Without it the
      // feedback would grow at every pass.
      echoes[i] = (a + b) * std::sqrt(0.5f);
      echoes[i + span] = (a - b) * std::sqrt(0.5f);
    }
  }
}

double LoudestRms(const Track& track) {
  constexpr size_t kWindow = SampleCount(0.1);
  const auto power = [&](size_t i) {
    const double left = track.channels[0][i], right = track.channels[1][i];
    return (left * left + right * right) / 2;
  };
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < track.Length(); ++i) {
    // A running sum: the newest sample enters and the one a window ago leaves, so the cost does
    // not depend on the window's size.
    sum += power(i) - (i >= kWindow ? power(i - kWindow) : 0);
    loudest = std::max(loudest, sum);
  }
  return std::sqrt(loudest / kWindow);
}

float PeakAt(const Track& track, size_t i) {
  return std::max(std::abs(track.channels[0][i]), std::abs(track.channels[1][i]));
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

// A feedback delay network. The delays are primes, so that the echoes never line up.
void AddReverb(Track& track, const Room& room) {
  std::vector<Echo> paths;
  for (size_t delay : {601, 773, 977, 1201, 1481, 1789, 2143, 2557}) paths.emplace_back(delay, room.tail);
  for (Samples& channel : track.channels) channel.resize(channel.size() + SampleCount(room.tail));

  for (size_t i = 0; i < track.Length(); ++i) {
    std::array<float, kEchoes> echoes;
    for (int n = 0; n < kEchoes; ++n) echoes[n] = paths[n].Read();
    Scatter(echoes);
    // Even paths take the left channel and odd ones the right. This must precede the lines below,
    // or the wet signal would be fed back in as input.
    for (int n = 0; n < kEchoes; ++n) paths[n].Write(echoes[n] + track.channels[n % 2][i]);
    track.channels[0][i] += room.wet * echoes[2];
    track.channels[1][i] += room.wet * echoes[5];
  }
}

void SetLoudness(Track& track, double decibels) {
  float peak = 0;
  for (size_t i = 0; i < track.Length(); ++i) peak = std::max(peak, PeakAt(track, i));
  // The smaller gain wins. For -20 decibels the target is 0.1: with an RMS of 0.2 and a peak of
  // 0.9 the gain is 0.5, but a peak of 2 holds it to 0.25.
  const double gain = std::min(std::pow(10, decibels / 20) / LoudestRms(track), kPeakCeiling / peak);
  for (Samples& channel : track.channels) {
    for (float& sample : channel) sample *= gain;
  }
}

void TrimSilence(Track& track) {
  size_t length = track.Length();
  while (length > 0 && PeakAt(track, length - 1) < kSilence) --length;
  for (Samples& channel : track.channels) {
    channel.resize(length);
    Fade(channel, 0, 0.02);
  }
}

void FoldIntoLoop(Track& track, double seconds) {
  const size_t length = SampleCount(seconds);
  for (Samples& channel : track.channels) {
    // The remainder lets a tail longer than the loop wrap repeatedly: with a length of 100, sample
    // 250 lands on 50.
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
  }
}

void SaveWav(const Track& track, const std::string& file) {
  constexpr int kFrameBytes = 4;
  const uint32_t data_size = track.Length() * kFrameBytes;
  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, data_size + 36, 4);  // all that follows
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);  // the size of the format
  AppendLittleEndian(bytes, 1, 2);   // plain samples
  AppendLittleEndian(bytes, track.channels.size(), 2);
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kFrameBytes, 4);
  AppendLittleEndian(bytes, kFrameBytes, 2);
  AppendLittleEndian(bytes, 16, 2);  // bits a sample
  bytes += "data";
  AppendLittleEndian(bytes, data_size, 4);
  for (size_t i = 0; i < track.Length(); ++i) {
    // Left and right alternate within a frame. Nothing clamps here, so samples must already lie
    // between -1 and 1.
    for (const Samples& channel : track.channels)
      AppendLittleEndian(bytes, std::lround(channel[i] * INT16_MAX), 2);
  }

  std::ofstream out(file, std::ios::binary);
  if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file);
}
