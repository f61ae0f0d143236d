#pragma once

#include <vector>

#include "frame/kit/panel.h"

class CommonHelpLayer;
class VHLayer;

// The kinds of screen. Each keeps taps from what lies below, and comes and goes with its layer.
namespace kit {

// A framed popup over a dimmed screen. The panel is its cream face, whose top 60 units lie under the ribbon.
class Dialog : public Panel {
 public:
  struct Options {
    Words title;  // no ribbon without one
    float width = 620;
    float height = 600;
    Accent accent = kRed;
    float y = 0;
  };

  Dialog(VHLayer& layer, const Options& options);

  Text& Title() const { return *title_; }
  // Words between the ribbon and the buttons; `below` leaves room for a picture above them.
  Text& Message(const Words& words, float below = 0, Name name = "Message") const;
  // Without a place, a button joins the row along the bottom, which takes 150 units.
  using Panel::Button;
  ::Button& Button(Name name, const Words& words, ButtonLook look);
  // The back key acts as this button.
  ::Button& CloseButton(Name name) const;

 private:
  Ref<VHLayer> layer_;
  Ref<Text> title_;
  std::vector<Node*> footer_;
};

// A screen that fills the window, with a title bar. The panel is the room below the bar.
class Page : public Panel {
 public:
  Page(VHLayer& layer, const Words& title, std::string_view backdrop = "backdrop");

  // The bar, clear of the notch; its right 160 units are free for a counter or a button.
  Panel Header() const { return *header_; }
  Text& Title() const { return *title_; }
  // The back key acts as this button.
  ::Button& BackButton(Name name) const;

 private:
  Ref<VHLayer> layer_;
  Ref<Node> header_;
  Ref<Text> title_;
};

// A screen without a frame that fades in over a darkened one. The panel is the whole canvas.
class Overlay : public Panel {
 public:
  explicit Overlay(VHLayer& layer, float darkness = 0.85f);
};

// Steps that pop in one after another, zigzagging down the screen; a tap anywhere closes it.
class HelpPage : public Overlay {
 public:
  HelpPage(CommonHelpLayer& layer, const Words& title, int step_count, Accent accent = kRed);

  // Gives the room for the step's picture: 280 by 200 with up to three steps, 280 by 150 with four.
  Panel Step(const Words& words);

 private:
  Ref<CommonHelpLayer> layer_;
  int step_count_;
  int steps_made_ = 0;
};

}  // namespace kit
