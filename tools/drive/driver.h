#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/app_options.h"
#include "drive/driver_error.h"
#include "engine/core/signal.h"

class App;
class Engine;
struct Bitmap;
enum class ELayerName;
namespace deals {
struct Step;
}

// Plays the real game without a window. Time passes only inside these calls. They throw DriverError.
class Driver {
 public:
  Driver();
  ~Driver();

  // Launches the game and runs its first step. Throws StartupError.
  void Start(AppOptions options);
  // Starts as a player who has seen the first hand, its help and the travel announcement. `prepare` runs once
  // the records are loaded, under the logo. Then as WaitAtHome.
  void StartAtHome(AppOptions options, const Action& prepare = nullptr);
  // Until the home screen's pop-up queue has run: its buttons take taps, or it has opened a popup that does.
  void WaitAtHome();
  // As closing the window. What the game held stays readable until the next start.
  void Quit();
  bool HasQuit() const { return has_quit_; }
  // Starts again on the same data folder, at the time the clock has reached.
  enum class Ending { kQuit, kCrash };
  void Restart(Ending ending = Ending::kQuit);

  void Step(int frames = 1);
  void Wait(double seconds);
  void Skip(double seconds);  // moves the calendar clock without running frames

  // targets.h tells how to write a target.
  void Tap(std::string_view target);
  void Tap(Vec2 point);
  void Drag(std::string_view from, std::string_view to);
  void Drag(Vec2 from, Vec2 to);
  void Back();
  void Type(std::string text);
  // One may come once the player has won three hands. Does nothing when none shows.
  void CloseInterstitial();
  void Pause();
  void Resume();
  // Opens a screen directly, and waits until it takes taps.
  void Open(ELayerName name);

  // The card table; see table.h too.
  // Starts as a new player, but without the help pages. `prepare` as in StartAtHome. Then as WaitAtTable.
  void StartAtTable(AppOptions options, const Action& prepare = nullptr);
  // Until the game screen is open and no card moves, or the hand is won.
  void WaitAtTable();
  // Makes one move with a drag, or with a tap on the stock, and waits for the table.
  void Play(const deals::Step& step);
  // Plays the hand as it lies, up to the start of the celebration.
  void PlayToWin();
  // Touches the celebration, and waits for the game-over screen.
  void SkipCelebration();
  // Lays out a table with four Kings left, and wins that. Ends on the game-over screen.
  void WinQuickly();

  // Each lets the store start and taps a screen's buy button. Buy returns once the store has answered.
  void OpenStoreSheet(std::string_view button);
  void Buy(std::string_view button);
  void CancelPurchase(std::string_view button);
  // Opens the account screen and picks a sample account. Ends on the panel with the result.
  void SignIn(const std::string& provider = "Google", const std::string& account = "Robin");

  Bitmap Picture();
  void Shot(const std::string& file);
  // For tools that hook the steps of the started game, or draw it themselves.
  Engine& GetEngine() const;

 protected:
  void Stop();  // destroys the game without saving

 private:
  App& StartedApp() const;

  AppOptions options_;
  std::unique_ptr<App> app_;
  bool has_quit_ = false;
};
