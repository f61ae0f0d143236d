#include "app/app.h"
#include "app/command_line.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/window.h"

int main(int argc, char** argv) {
  CatchQuitSignals();
  return RunProgram(Program::kGame, argc, argv, [](AppOptions options) {
    // The window comes first: without a display, no data folder is made.
    Window window("Solitaire", options.size);
    window.SetIcon("art/Desktop/icon.png");
    options.size = window.Size();
    App app(options);
    window.ConnectDevices();
    app.Launch();
    window.Run(app.GetEngine());
    app.Close();
  });
}
