#pragma once

#include <functional>

#include "app/app_options.h"

enum class Program { kGame, kDriver };

// The frame of a main function: reads the command line and the config file, and calls `run`. Answers
// --help and --version itself, and turns bad input into one line on standard error. Gives the exit status.
int RunProgram(Program program, int argc, const char* const* argv,
               const std::function<void(AppOptions)>& run);
