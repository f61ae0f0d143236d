#pragma once

#include <string>
#include <string_view>

#include "frame/kit/place.h"
#include "frame/kit/style.h"

class Button;
class ClipPlayer;
class Image;
class ScrollView;
class Slider;
class Text;
class Toggle;
class ToggleGroup;

namespace kit {

// Puts widgets on a node, each over the one before. It is only a handle, made from a node or from any
// component of it: kit::Panel(button).Badge("m_pCount").
//
// `name` names the new node, after the field that will hold it. `sprite` is a name in "SpriteAtlas/Kit", such
// as "coin", or a whole address.
class Panel {
 public:
  using Name = const std::string&;

  Panel(Node& node) : node_(&node) {}
  Panel(const Component& component) : node_(&component.GetNode()) {}

  Node& GetNode() const { return *node_; }
  Node* operator->() const { return node_; }
  operator Ref<Node>() const { return node_; }

  // Containers.
  Panel Group(Name name, Place place = Fill()) const;
  // "well", "row", "card", "card_active", "card_done", "plate", "bubble", or any other picture.
  Panel Frame(Name name, std::string_view sprite, Place place) const;
  // These three place their active children themselves.
  Panel Row(Name name, Place place, float spacing = 16) const;
  Panel Column(Name name, Place place, float spacing = 16) const;
  Panel Grid(Name name, Place place, int columns, Vec2 cell, Vec2 spacing = {12, 12}) const;
  // Vertical scrolling. Items go on Content(), which places them and grows with them.
  ScrollView& List(Name name, Place place, float spacing = 12) const;
  ScrollView& GridList(Name name, Place place, int columns, Vec2 cell, Vec2 spacing = {12, 12}) const;

  // Pictures. A nine-sliced or filling sprite stretches; any other keeps its shape. "" leaves it to the code.
  Image& Picture(Name name, std::string_view sprite, Place place = {}) const;
  // A clip, scaled to the place's width, that repeats `loop` whenever it shows.
  ClipPlayer& Clip(Name name, std::string_view path, Place place = {}, std::string_view loop = {}) const;
  Image& Rays(Name name, Place place = {}) const;     // turn slowly
  Image& Spinner(Name name, Place place = {}) const;  // turns
  // Hidden; bursts into sparkles whenever it is shown.
  ClipPlayer& Burst(Name name, Place place = {}) const;
  // Sparkles that come and go around a prize.
  ClipPlayer& Twinkle(Name name, Place place = {}) const;
  // Darkens the parent and keeps taps from what lies below.
  Panel Dim(Name name, float alpha = 0.65f) const;

  // Words wrap and shrink to fit the place, which by default is one line, nearly as wide as the parent.
  Text& Label(Name name, const Words& words, const Style& style = kBody, Place place = {}) const;
  // These give their label, which carries the name; BoxOf(label) is the whole widget.
  // A ribbon widens up to `widest` for a long title before the title shrinks.
  Text& Ribbon(Name name, const Words& words, Accent accent, Place place, float widest = 0) const;
  Text& Pill(Name name, std::string_view icon, Place place, const Words& words = {}) const;  // a counter
  Text& Countdown(Name name, Place place) const;                   // see RunCountdown
  Text& Bubble(Name name, const Words& words, Place place) const;  // its tail points down
  Text& Badge(Name name, Place place = TopRight(-10, -10)) const;  // a number on red
  Text& IconLabel(Name name, std::string_view icon, const Words& words, const Style& style,
                  Place place) const;
  // A prize with its amount across its foot; IconOf(label) is the picture.
  Text& Reward(Name name, std::string_view icon, const Words& amount, Place place) const;

  Image& RedDot(Name name, Place place = TopRight(-12, -12)) const;
  // Ranges from 0 to 1 until told otherwise.
  Slider& ProgressBar(Name name, Place place, Accent accent = kGreen) const;

  // Controls. All give way under the finger and click; LabelOf and IconOf reach their parts.
  ::Button& Button(Name name, const Words& words, ButtonLook look, Place place) const;
  // "close", "back", "help", "plus", "arrow_left", "arrow_right", or any other picture.
  ::Button& IconButton(Name name, std::string_view sprite, Place place) const;
  // A button without looks, to put things on. One that fills its parent does not give way.
  ::Button& TapArea(Name name, Place place = Fill()) const;
  Toggle& Switch(Name name, Place place) const;
  Toggle& Checkbox(Name name, Place place) const;
  // The tabs of one panel exclude each other.
  Toggle& Tab(Name name, const Words& words, Place place) const;
  // One look of a tab, for screens that swap the looks themselves.
  Panel TabFace(Name name, const Words& words, bool selected, Place place) const;

 protected:
  Node& Add(Name name, const Place& place, Vec2 usual_size = {}) const;

 private:
  ScrollView& Scroller(Name name, Place place) const;
  Toggle& TwoPictures(Name name, const std::string& sprite_stem, Place place) const;

  Node* node_;
};

// The parts of a kit widget.
Text& LabelOf(Panel widget);
Image& IconOf(Panel widget);  // a button's, or the one that goes with a label
Node& BoxOf(const Text& label);

// Makes a kit label show another key's text.
void SetKey(const Text& label, int key);
// A counter's number, whole while it fits its box, shrunk as far as its style lets it; else cut down to three
// figures, "123K" or "2.1B", never more than it is.
void SetCount(Text& counter, long long count, bool with_thousands = false);
// Whole up to 99999, then cut down: for a badge, which grows with its number only as far as five figures.
std::string CountText(long long count, bool with_thousands = false);
// Drains the colour from the pictures and outlines under a node, or gives it back.
void SetGreyed(Panel widget, bool greyed);

}  // namespace kit
