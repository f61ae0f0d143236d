#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The raw materials of every sound. Times are in seconds and frequencies in hertz.

using Samples = std::vector<float>;

constexpr int kSampleRate = 44100;

constexpr size_t SampleCount(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

// The frequency of a natural note such as "C5".
double Pitch(std::string_view note);

// Chance that falls the same way on every machine, so that a build always makes the same files.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  double Between(double low, double high);

 private:
  uint32_t state_;
};

// One of the sine waves in which a struck or plucked thing rings.
struct Partial {
  double ratio;  // to the note's frequency
  double gain;
  double decay;  // the time in which it falls to 1/e
};
Samples Ring(double frequency, const std::vector<Partial>& partials, double attack, double length);

// A sine wave that slides between two frequencies as it dies away.
Samples Glide(double from, double to, double length);

// A swell of noise in a band that slides between two frequencies.
struct Hiss {
  double from;
  double to;
  double length;
  double attack = 0.001;
  double focus = 1;  // the filter's Q: higher is narrower
};
Samples Noise(const Hiss& hiss, Dice& dice);

// Eases the start in and the end out, so that neither clicks.
void Fade(Samples& samples, double in, double out);

// Adds `source` from `time` on, making `target` longer if need be.
void Mix(Samples& target, const Samples& source, double gain = 1, double time = 0);
