#pragma once

#include <functional>
#include <vector>

#include "app/app_options.h"

enum class Program { kGame, kDriver, kGallery, kMonkey };

// A program's own option, "--only", or its required argument, "DIR".
struct OwnArgument {
  std::string name;
  std::string help;
  std::string& value;
};

// The frame of a main function: reads the command line and the config file, and calls `run`. Answers
// --help and --version itself, and turns bad input into one line on standard error. Gives the exit status.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(AppOptions)>& run,
               const std::vector<OwnArgument>& own = {});
