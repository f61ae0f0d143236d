#pragma once

#include <utility>
#include <vector>

#include "bench/bench_window.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

class Engine;

// Shows the game in the window after each of its steps, as the game's loop does, and times each step with
// its frame: in processor time of this thread, and in real time up to the end of the drawing.
class DrawnSteps {
 public:
  DrawnSteps(Engine& engine, BenchWindow& window);

  struct Times {
    std::vector<double> processor_ms;  // of every step
    std::vector<double> frame_ms;      // real time, of the steps that drew
  };
  Times Take() { return std::exchange(times_, {}); }

  // Called after each step that drew, outside its time.
  Action after_frame;

 private:
  Object owner_;
  BenchWindow& window_;
  Times times_;
  double processor_start_ = 0;
  double wall_start_ = 0;
};
