#pragma once

#include "frame/kit/panel.h"

namespace kit {

// A hidden cover with a spinner, for the wait on a service. While it shows, nothing below it takes taps.
inline Panel Busy(Panel parent, Panel::Name name) {
  const Panel cover = parent.Dim(name, 0.5f);
  cover.Spinner("Spinner", {0, 0, 110});
  return cover->Hidden();
}

}  // namespace kit
