#pragma once

#include <optional>
#include <string_view>

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps time 0..1 to progress, which is exactly 0 and 1 at the ends and may overshoot between them.
float Eased(Ease ease, float t);

// "Linear", "OutBack" and so on.
std::optional<Ease> EaseNamed(std::string_view name);
