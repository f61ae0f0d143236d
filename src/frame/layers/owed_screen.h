#pragma once

#include "engine/core/signal.h"
#include "frame/layers/layer_name.h"

class Object;
class VHLayer;

// A screen that the player is owed: a pop-up that comes once, a help page, an event's announcement, a level's
// popup. Its owner makes one whenever it is asked, from the mark that its record keeps. The mark is settled
// only in the frame in which the screen has come up, and saved with all records at the end of that step: a
// refused request, a screen switch or a game killed before leave the screen owed, for whoever asks next.
class OwedScreen {
 public:
  OwedScreen(ELayerName screen, bool is_owed, Action settle)
      : screen_(screen), is_owed_(is_owed), settle_(std::move(settle)) {}

  bool IsOwed() const { return is_owed_; }
  ELayerName Screen() const { return screen_; }
  // Asks for the screen when it is owed. True then: it comes up now, or is on its way already. `shown` runs
  // once it has come up, after the settling.
  bool Ask(const Object& owner, std::function<void(VHLayer&)> shown = nullptr) const;
  // Asks for it owed or not, as a help page that the player opens himself, which counts too.
  void Show(const Object& owner, std::function<void(VHLayer&)> shown = nullptr) const;

 private:
  ELayerName screen_;
  bool is_owed_;
  Action settle_;
};
