/*
 * Builds mono sounds as sample buffers. Ring sums decaying sine waves, Glide bends a single one,
 * and Noise sends random values through two filters in a row; all three end with Fade. Mix lays
 * one buffer over another. Calls share no state except the Dice handed to Noise.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadiansPerHertz = 2 * kPi / kSampleRate;
constexpr double kHighestPartial = 12000;  // anything above only sounds shrill
// e^-9 is about 0.0001, so a partial can stop there unheard.
constexpr double kDecaysToSilence = 9;

float Ease(size_t step, size_t steps) { return 0.5f - 0.5f * std::cos(kPi * step / steps); }

// A two-pole resonator gives a decaying sine wave for two multiplications a sample.
void AddPartial(Samples& samples, double frequency, const Partial& partial) {
  const double angle = frequency * kRadiansPerHertz;
  const double keep = std::exp(-1 / (partial.decay * kSampleRate));
  const double feedback = 2 * keep * std::cos(angle);
  double previous = 0;
  double current = partial.gain * std::sin(angle);
  const size_t count = std::min(samples.size(), SampleCount(partial.decay * kDecaysToSilence));
  // Sample 0 would be sin(0), so the loop starts at 1, with `current` already at sin(angle).
  for (size_t i = 1; i < count; ++i) {
    samples[i] += current;
    const double next = feedback * current - keep * keep * previous;
    previous = current;
    current = next;
  }
}

// A state-variable filter, which stays stable while its frequency moves.
class BandPass {
 public:
  double Filter(double input, double frequency, double focus) {
    const double g = std::tan(frequency * kRadiansPerHertz / 2);
    const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / focus));
    band_ = 2 * band - band_;
    low_ += 2 * g * band;
    // The division holds the gain at the centre frequency to 1, whatever the focus.
    return band / focus;
  }

 private:
  double band_ = 0;
  double low_ = 0;
};

}  // namespace

double Pitch(std::string_view note) {
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  // The index counts semitones above C, and A is 9: "C5" gives 0 - 9 + 12 = 3, about 523 Hz. It
  // needs a capital from A to G, then one digit.
  const int semitones_from_a4 = static_cast<int>(kOctave.find(note[0])) - 9 + 12 * (note[1] - '4');
  return 440 * std::exp2(semitones_from_a4 / 12.0);
}

double Dice::Between(double low, double high) {
  // Each draw moves the state on, so an added or reordered draw changes the later ones.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return std::lerp(low, high, state_ / static_cast<double>(UINT32_MAX));
}

Samples Ring(double frequency, const std::vector<Partial>& partials, double attack, double length) {
  Samples samples(SampleCount(length));
  for (const Partial& partial : partials) {
    if (frequency * partial.ratio < kHighestPartial) AddPartial(samples, frequency * partial.ratio, partial);
  }
  Fade(samples, attack, length * 0.4);
  return samples;
}

Samples Glide(double from, double to, double length) {
  Samples samples(SampleCount(length));
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double progress = static_cast<double>(i) / samples.size();
    // Summing the phase keeps the wave unbroken while the frequency moves. The slide is by ratio:
    // halfway from 400 to 100 is 200, so neither end may be zero.
    phase += from * std::pow(to / from, progress) * kRadiansPerHertz;
    samples[i] = std::sin(phase) * std::exp(-3 * progress);
  }
  Fade(samples, 0.003, length * 0.3);
  return samples;
}

Samples Noise(const Hiss& hiss, Dice& dice) {
  Samples samples(SampleCount(hiss.length));
  BandPass first, second;  // one alone lets too much treble through
  for (size_t i = 0; i < samples.size(); ++i) {
    const double progress = static_cast<double>(i) / samples.size();
    const double frequency = hiss.from * std::pow(hiss.to / hiss.from, progress);
    // Stays at 0 during the attack, so the decay starts at the peak.
    const double since_peak = std::max(0.0, progress - hiss.attack / hiss.length);
    // With focus 1, the noise spans -1 to 1 at 4900 Hz and -2 to 2 at 1225 Hz.
    const double evenness = std::sqrt(hiss.focus * kSampleRate / frequency) / 3;  // a narrow band is weaker
    const double noise = dice.Between(-evenness, evenness) * std::exp(-3 * since_peak);
    samples[i] = second.Filter(first.Filter(noise, frequency, hiss.focus), frequency, hiss.focus);
  }
  Fade(samples, hiss.attack, hiss.length - hiss.attack);
  return samples;
}

void Fade(Samples& samples, double in, double out) {
  // A fade longer than the sound is cut to fit; an empty sound skips both loops.
  const size_t rise = std::min(SampleCount(in), samples.size());
  const size_t fall = std::min(SampleCount(out), samples.size());
  for (size_t i = 0; i < rise; ++i) samples[i] *= Ease(i, rise);
  for (size_t i = 0; i < fall; ++i) samples[samples.size() - 1 - i] *= Ease(i, fall);
}

void Mix(Samples& target, const Samples& source, double gain, double time) {
  const size_t start = SampleCount(time);
  // Fills any gap with silence and never shortens the target.
  target.resize(std::max(target.size(), start + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}
