/*
 * Builds short noises of cards, wood, coins, paper and air by layering noise bursts, pitch glides
 * and decaying partials. The functions keep no state of their own: variation comes from the
 * caller's dice, so the order of calls decides which draws each sound gets. Levels here are only
 * relative, as mastering sets the final loudness of a whole effect.
 */
#include "sound/foley.h"

Samples CardSwish(double length, Dice& dice) {
  const double band = dice.Between(1700, 2300);
  // The band more than doubles while the swell peaks just past the middle: a band of 2000 ends at
  // 4400.
  return Noise({.from = band, .to = band * 2.2, .length = length, .attack = length * 0.55, .focus = 0.8},
               dice);
}

// The snap of the edge, and the pat of the card on felt.
Samples CardTap(Dice& dice) {
  Samples tap = Noise({.from = dice.Between(2600, 3400), .to = 1800, .length = 0.022, .focus = 0.7}, dice);
  Mix(tap, Noise({.from = 700, .to = 350, .length = 0.05, .attack = 0.002}, dice), 0.8);
  Mix(tap, Glide(230, 150, 0.045), 0.18);
  return tap;
}

Samples WoodKnock(double frequency, Dice& dice) {
  // Each partial is a frequency ratio, a gain and a decay. The ratios are not whole numbers, which
  // keeps the knock from sounding like a string.
  Samples knock = Ring(frequency, {{1, 1, 0.022}, {1.59, 0.4, 0.012}, {2.71, 0.25, 0.007}},
                       /*attack=*/0.001, /*length=*/0.13);
  Mix(knock, Noise({.from = frequency * 4, .to = frequency * 2, .length = 0.012}, dice), 0.5);
  return knock;
}

// The modes of a thin disc.
Samples CoinClink(double frequency, Dice& dice) {
  Samples clink =
      Ring(frequency,
           {{1, 1, 0.06}, {1.008, 0.4, 0.07}, {1.73, 0.45, 0.04}, {2.33, 0.4, 0.03}, {3.91, 0.15, 0.015}},
           /*attack=*/0.0006, /*length=*/0.3);
  Mix(clink, Noise({.from = 6000, .to = 4500, .length = 0.008}, dice), 0.6);
  return clink;
}

Samples Pebble(Dice& dice) {
  const double band = dice.Between(900, 3600);
  return Noise({.from = band, .to = band * 0.85, .length = dice.Between(0.02, 0.05), .focus = 4}, dice);
}

// Many tiny crackles, thinning out.
Samples PaperRustle(double length, Dice& dice) {
  Samples rustle;
  for (double time = 0; time < length; time += dice.Between(0.003, 0.014)) {
    const double band = dice.Between(2000, 5500);
    const Samples crackle = Noise({.from = band, .to = band, .length = 0.014}, dice);
    // The gain shrinks with time, so a crackle halfway through gets half its drawn strength. The
    // last one may ring slightly past `length`.
    Mix(rustle, crackle, dice.Between(0.3, 1) * (1 - time / length), time);
  }
  return rustle;
}

Samples Whoosh(double from, double to, double length, Dice& dice) {
  return Noise({.from = from, .to = to, .length = length, .attack = length * 0.65, .focus = 1.8}, dice);
}

// The pitch drops to under half: 170 falls to 76.5.
Samples Thump(double frequency) { return Glide(frequency, frequency * 0.45, 0.16); }

// A bubble's note rises as it nears the surface.
Samples Bubble(double frequency) { return Glide(frequency, frequency * 2.4, 0.09); }
