#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// The process keeps Berlin's time while this lives. Clocks go forward in the night to 2026-03-29.
class BerlinTime {
 public:
  BerlinTime() {
    if (const char* zone = std::getenv("TZ")) old_zone_ = zone;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  ~BerlinTime() {
    old_zone_ ? setenv("TZ", old_zone_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_zone_;
};
