#pragma once

#include "sound/synth.h"

// Each gives one note at a frequency.
using Instrument = Samples (*)(double frequency);

Samples Marimba(double frequency);
Samples Celesta(double frequency);
Samples Chime(double frequency);  // a small, short bell
Samples Harp(double frequency);

// These hold their note for a time.
Samples Piano(double frequency, double length);
Samples Bass(double frequency, double length);
Samples Strings(double frequency, double length);
Samples Horn(double frequency, double length);
