#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/singleton.h"

// What the game may know of the machine. The values below are those of every run without a window, so that
// a script replays alike anywhere; a test changes the ones it cares about.
class Device : public Singleton<Device> {
 public:
  // Describes the real machine and its locale.
  void Detect();

  std::string hardware = "generic";
  std::string brand = "Generic";
  std::string model = "Headless";
  std::string type = "Desktop";
  std::string operating_system = "Linux";
  std::string processor = "Generic";
  std::string graphics_interface = "Software";
  int memory_megabytes = 8192;
  std::string system_language = "English";

  Vec2 screen_size{768, 1280};  // pixels
  Insets unsafe_margins;        // pixels under a cut-out or rounded corner
  float dots_per_inch = 160;

  Rect SafeArea() const;  // pixels, y up from the bottom left corner
};

// "de_AT.UTF-8" gives "German", "zh_TW" "ChineseTraditional", "C" "English" and the unheard-of "Unknown".
std::string LanguageOfLocale(std::string_view locale);
