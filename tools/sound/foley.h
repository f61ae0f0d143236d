#pragma once

#include "sound/synth.h"

// The noises of things. The dice make no two alike.
Samples CardSwish(double length, Dice& dice);
Samples CardTap(Dice& dice);
Samples WoodKnock(double frequency, Dice& dice);
Samples CoinClink(double frequency, Dice& dice);
Samples Pebble(Dice& dice);
Samples PaperRustle(double length, Dice& dice);
Samples Whoosh(double from, double to, double length, Dice& dice);
Samples Thump(double frequency);
Samples Bubble(double frequency);
