#pragma once

#include "engine/platform/date_time.h"

// The window of a timed event. A derived record lists these two fields ahead of its own.
struct ActivityDataBase {
  DateTime m_pStartTime;
  DateTime m_pEndTime;  // the moment of closing, for an event that closed early
};
