/*
 * Bends a fraction of time into a fraction of progress along named curves. The order of the enum
 * carries the meaning: from value 1 on, each family holds three values in a row, for In, Out and
 * InOut. Evaluation and lookup by name both split a value that way, so the enum and the tables
 * must change together.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <string>

#include "engine/core/geometry.h"

namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas that meet at 1, the floor of the bounce. At t = 1/2.75 the second gives 0.25 +
// 0.75 = 1.
float BounceOut(float t) {
  const auto arc = [t](float center, float top) {
    const float offset = t * 2.75f - center;
    return offset * offset + top;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// In the order of the enum. Each family is given by its "in" curve, which the other two mirror.
struct Family {
  std::string_view name;
  float (*in)(float t);
};
constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }},
    {"Elastic",
     [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); }},
    {"Bounce", [](float t) { return 1 - BounceOut(1 - t); }},
};

enum Form { kIn, kOut, kInOut, kFormCount };
constexpr std::string_view kFormNames[kFormCount] = {"In", "Out", "InOut"};

// Value 5 gives family 4 / 3 = 1 and form 4 % 3 = 1, which is OutQuad.
const Family& FamilyOf(Ease ease) { return kFamilies[(static_cast<int>(ease) - 1) / kFormCount]; }
int FormOf(Ease ease) { return (static_cast<int>(ease) - 1) % kFormCount; }

}  // namespace

float Eased(Ease ease, float t) {
  // Makes both ends exact; the Expo curve alone would start at 2^-10.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  const auto in = FamilyOf(ease).in;
  switch (FormOf(ease)) {
    case kIn: return in(t);
    case kOut: return 1 - in(1 - t);
    // Each half runs the curve at double speed and half height, the second mirrored: InOutQuad
    // gives 0.125 at 0.25 and 0.875 at 0.75.
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> EaseNamed(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  for (int index = 1; index <= static_cast<int>(Ease::InOutBounce); ++index) {
    const auto ease = static_cast<Ease>(index);
    // The form comes first, as in `OutQuad`, and case counts.
    if (name == std::string(kFormNames[FormOf(ease)]).append(FamilyOf(ease).name)) return ease;
  }
  return std::nullopt;
}
