#pragma once

#include <functional>
#include <vector>

#include "app/app_options.h"
#include "engine/core/signal.h"

// What this thread has used of a processor; unlike the time of day, it does not depend on other programs.
double ProcessorMilliseconds();

// The processor time of each step, in milliseconds, while `play` drives a game. That of the driver counts
// too.
std::vector<double> TimesOfSteps(const Action& play);

double Average(const std::vector<double>& values);

// Calls `run` with the options of a repeatable game on a new data folder, which is deleted afterwards.
void WithNewPlayer(const std::function<void(const AppOptions&)>& run);
