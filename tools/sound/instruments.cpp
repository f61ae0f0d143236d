#include "sound/instruments.h"

#include <cmath>

namespace {

constexpr double kSustained = 30;  // a decay too slow to notice

// The harmonics of a string: each is `dullness` times weaker than the last, and dies sooner.
std::vector<Partial> Harmonics(int count, double dullness, double decay) {
  std::vector<Partial> partials;
  for (int n = 1; n <= count; ++n) {
    partials.push_back({.ratio = 1.0 * n, .gain = std::pow(dullness, 1 - n), .decay = decay / n});
  }
  return partials;
}

// Low notes ring longer than high ones.
double RingTime(double frequency, double at_a4) { return at_a4 * std::sqrt(440 / frequency); }

}  // namespace

// A marimba's bars are cut so that their overtones lie at about four and ten times the note.
Samples Marimba(double frequency) {
  const double decay = RingTime(frequency, 0.17);
  Samples note = Ring(frequency, {{1, 1, decay}, {3.99, 0.28, decay / 4}, {9.9, 0.08, decay / 12}},
                      /*attack=*/0.0015, /*length=*/decay * 5);
  Dice dice(1);
  Mix(note, Noise({.from = 1400, .to = 900, .length = 0.015}, dice), 0.3);  // the mallet
  return note;
}

// The twin just beside the note makes it shimmer.
Samples Celesta(double frequency) {
  const double decay = RingTime(frequency, 0.55);
  return Ring(
      frequency,
      {{1, 0.8, decay}, {1.003, 0.2, decay}, {2, 0.2, decay / 2}, {4, 0.1, decay / 4}, {5.4, 0.05, 0.03}},
      /*attack=*/0.002, /*length=*/decay * 4);
}

Samples Chime(double frequency) {
  return Ring(frequency, {{1, 1, 0.13}, {2.76, 0.25, 0.05}, {5.4, 0.08, 0.02}}, /*attack=*/0.001,
              /*length=*/0.6);
}

Samples Harp(double frequency) {
  const double decay = RingTime(frequency, 0.5);
  return Ring(frequency, Harmonics(6, 2.3, decay), /*attack=*/0.004, /*length=*/decay * 3.5);
}

// A bright strike over a long, mellow second string that is very slightly sharp.
Samples Piano(double frequency, double length) {
  std::vector<Partial> partials = Harmonics(6, 2.1, 0.5);
  partials.push_back({1.0012, 0.5, 1.6});
  partials.push_back({2.003, 0.12, 0.9});
  return Ring(frequency, partials, /*attack=*/0.006, length + 0.7);
}

Samples Bass(double frequency, double length) {
  return Ring(frequency, Harmonics(4, 2.2, 1.4), /*attack=*/0.015, length + 0.3);
}

Samples Strings(double frequency, double length) {
  std::vector<Partial> partials = Harmonics(3, 2.6, kSustained);
  partials.push_back({1.004, 0.4, kSustained});
  partials.push_back({1.993, 0.2, kSustained});
  return Ring(frequency, partials, /*attack=*/length * 0.4, length * 1.4);
}

// Brass grows brighter as it grows louder, so the higher harmonics enter later.
Samples Horn(double frequency, double length) {
  Samples note;
  for (int n = 1; n <= 7; ++n) {
    const double gain = std::pow(n, -1.3);
    Mix(note,
        Ring(frequency * n, {{1, gain, 1.5}, {1.003, gain / 3, 1.5}}, /*attack=*/0.01 + 0.008 * n, length));
  }
  return note;
}
