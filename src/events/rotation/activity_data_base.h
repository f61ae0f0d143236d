#pragma once

#include <algorithm>

#include "engine/platform/date_time.h"

// The window of a timed event. A derived record lists these two fields ahead of its own.
struct ActivityDataBase {
  DateTime m_pStartTime;
  DateTime m_pEndTime;  // the moment of closing, for an event that closed early
};

// A clock set back before an event's start holds the event, and closes nothing: it takes no progress, and
// its button and screens stay away, until the clock passes its start again.
inline bool IsHeldBeforeStart(const ActivityDataBase& window) {
  return DateTime::Now() < window.m_pStartTime;
}

// What a day's allowance of videos has left once one is used, of the day on which it was offered: a video
// offered before midnight uses none of the new day's. `left` is read after the allowance's refill of today.
inline int LeftAfterUsingOne(int left, DateTime offered_on, DateTime refilled_on) {
  return offered_on.Date() >= refilled_on ? std::max(left - 1, 0) : left;
}
