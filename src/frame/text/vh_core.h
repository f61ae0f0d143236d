#pragma once

#include <string>

#include "engine/core/singleton.h"
#include "engine/platform/date_time.h"

class VHCore : public Singleton<VHCore> {
 public:
  // What is left of an event: "2d 5h", "05:07:09" on its last day, and nothing before its start or past its
  // end.
  static std::string GetCDTimeStr(DateTime start, DateTime end);
  // The same wording for any time that is left; nothing when it is negative.
  static std::string FormatCountdown(TimeSpan left);
  // Whole hours, however many: "27:55:10". Nothing when negative.
  static std::string FormatWholeHours(TimeSpan left);
};
