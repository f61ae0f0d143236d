#pragma once

// Logic advances in steps of this length, whatever the monitor does.
inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;
