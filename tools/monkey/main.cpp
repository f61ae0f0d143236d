// Lets monkeys loose on the game, one for each seed, and reports what they find and how deep they got.

#include <fmt/core.h>
#include <unistd.h>

#include <csignal>

#include "app/command_line.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/startup_error.h"
#include "monkey/monkey.h"

// A sanitizer's report ends in abort(), so that the trace follows it.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

namespace {

constexpr int kInputsInASlowSecond = 5;  // a run that is slower than this hangs
constexpr int kSecondsToStart = 60;

const monkey::Trace* running_trace = nullptr;

void PrintTraceAndDie(int signal) {
  if (running_trace) running_trace->Print();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void TraceCrashesAndHangs() {
  for (const int signal : {SIGABRT, SIGALRM}) std::signal(signal, PrintTraceAndDie);
#ifndef __SANITIZE_ADDRESS__
  for (const int signal : {SIGSEGV, SIGFPE}) std::signal(signal, PrintTraceAndDie);
#endif
}

int ParseCount(const std::string& text) {
  const std::optional<int> count = ParseInt(text);
  if (!count || *count < 1) throw StartupError(fmt::format("\"{}\" is not a count", text));
  return *count;
}

// A run that finds a fault leaves its folder, with a picture of the screen.
bool RunOne(std::uint64_t seed, int inputs, AppOptions options, monkey::Tally& tally) {
  const std::string folder = options.data_dir = DataFolder::MakeTemporary();
  fmt::print(stderr, "seed {}\n", seed);
  alarm(kSecondsToStart + inputs / kInputsInASlowSecond);
  std::optional<std::string> fault;
  {
    monkey::Monkey monkey(seed, std::move(options), tally);
    running_trace = &monkey.LastInputs();
    fault = monkey.Run(inputs);
    if (fault) {
      monkey.Game().Shot(folder + "/fault.png");
      fmt::print(stderr, "{}FAULT with seed {}: {}; see {}\n", monkey.LastInputs().Text(), seed, *fault,
                 folder);
    }
    running_trace = nullptr;
  }
  if (!fault) files::Delete(folder);
  return !fault;
}

}  // namespace

int main(int argc, char** argv) {
  TraceCrashesAndHangs();
  std::string runs = "1";
  std::string inputs = "2000";
  const auto run = [&](const AppOptions& options) {
    monkey::Tally tally;
    int faults = 0;
    for (int i = 0; i < ParseCount(runs); ++i) {
      faults += !RunOne(options.seed.value_or(1) + i, ParseCount(inputs), options, tally);
    }
    fmt::print("{}", tally.Report());
    if (faults > 0) throw StartupError(fmt::format("{} of {} runs found a fault", faults, runs));
  };
  return RunProgram(Program::kMonkey, argc, argv, run,
                    {{"--runs", "How many seeds to play, from --seed on [1]", runs},
                     {"--inputs", "Inputs of each run [2000]", inputs}});
}
