/*
 * Counts frames against a steady clock and writes their average rate once more than updateInterval
 * has passed.
 */
#include "frame/widgets/fps.h"

#include <fmt/core.h>

#include <chrono>

#include "engine/ui/text.h"

namespace {

double RealSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void FPS::Start() { start_ = RealSeconds(); }
void FPS::Update() { CountFrame(RealSeconds() - start_); }

void FPS::CountFrame(double now) {
  ++frames;
  if (now <= lastInterval + updateInterval) return;
  // Both exchanges start the next interval here: 30 frames in 0.6 s show as "50.00".
  const double fps = std::exchange(frames, 0) / (now - std::exchange(lastInterval, now));
  if (m_pFPS) m_pFPS->SetText(fmt::format("{:.2f}", fps));
}
