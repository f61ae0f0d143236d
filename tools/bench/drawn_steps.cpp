/*
 * Hangs on the engine's step signals, so whoever steps the engine is timed without knowing it.
 */
#include "bench/drawn_steps.h"

#include "bench/child_process.h"
#include "bench/step_times.h"
#include "engine/engine.h"

DrawnSteps::DrawnSteps(Engine& engine, BenchWindow& window) : window_(window) {
  engine.before_step.Add(owner_, [this] {
    processor_start_ = ProcessorMilliseconds();
    wall_start_ = SteadySeconds();
  });
  engine.after_step.Add(owner_, [this] {
    const bool drew = window_.ShowScene();
    // Read before Finish, so the wait for the drawing counts only towards frame_ms.
    times_.processor_ms.push_back(ProcessorMilliseconds() - processor_start_);
    window_.Finish();
    if (!drew) return;
    times_.frame_ms.push_back(1e3 * (SteadySeconds() - wall_start_));
    if (after_frame) after_frame();
  });
}
