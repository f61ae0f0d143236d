/*
 * Starts the game, then answers standard input line by line until the input ends, the game quits
 * or a signal arrives.
 */
#include <iostream>

#include "app/command_line.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/platform/log.h"
#include "engine/platform/quit_signals.h"

int main(int argc, char** argv) {
  CatchQuitSignals();
  Log::SetConsoleLevel(Log::Level::kInfo);
  return RunProgram(Program::kDriver, argc, argv, [](AppOptions options) {
    Driver driver;
    driver.Start(std::move(options));
    for (std::string line; !driver.HasQuit() && !QuitSignalArrived() && std::getline(std::cin, line);) {
      // endl flushes, so a program waiting on a pipe gets its answer before it sends the next
      // line.
      std::cout << Execute(driver, line) << std::endl;
    }
    driver.Quit();
  });
}
