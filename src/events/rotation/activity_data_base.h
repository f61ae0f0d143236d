#pragma once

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
