#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the running game shows and holds. Nothing here changes it. Names are those of targets.h.

// A screen, "HomeLayer", or a node of one, "HomeLayer/m_pStartBtn".
bool IsShowing(std::string_view name);

// All open screens, bottom first, covered ones too: the screen layers, and whatever is named "...Layer" or
// "...Sheet" and lies beside them or over them.
std::vector<std::string> OpenLayers();

struct ShownText {
  std::string name;
  std::string text;
  bool overflow = false;  // it leaves its box or lacks a glyph
};
// Every visible text, bottom first.
std::vector<ShownText> ShownTexts();

// What is alive, for finding leaks.
struct LiveCounts {
  int nodes = 0;
  int tweens = 0;
  int timers = 0;
  int routines = 0;
  int listeners = 0;
  int assets = 0;

  bool operator==(const LiveCounts&) const = default;
};
LiveCounts CountLive();
