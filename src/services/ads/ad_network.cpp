/*
 * Converts pixels to density-independent units: at 320 dots per inch, 100 pixels become 50.
 */
#include "services/ads/ad_network.h"

#include "engine/platform/device.h"

Vec2 ToDensityIndependent(Vec2 pixels) {
  constexpr float kUnitsPerInch = 160;
  return pixels * kUnitsPerInch / Device::Inst().dots_per_inch;
}
