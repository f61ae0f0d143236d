#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/config.h"
#include "engine/core/geometry.h"
#include "engine/platform/date_time.h"

struct AppOptions {
  std::string data_dir;      // empty: the player's own
  std::string services_db;   // empty: services.db in the data folder
  Config::Values config;     // over the shipped defaults
  std::optional<Vec2> size;  // of the screen, in pixels
  bool dev = false;

  // What makes a run repeatable. Only the driver and the tests set these.
  std::optional<std::uint64_t> seed;
  std::optional<DateTime> now;
  std::optional<std::string> language;
};
