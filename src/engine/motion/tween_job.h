#pragma once

#include <optional>
#include <string>

#include "engine/motion/job.h"
#include "engine/motion/tween.h"

// One timeline: it changes a property, or holds other timelines as its steps, or only calls back.
class TweenJob : public Job {
 public:
  using Job::Job;

  void AddStep(double at, std::unique_ptr<TweenJob> step);
  void SetFrom(TweenValue start);
  void UndoFrom();

  void Advance(float seconds);
  void Complete();
  void Rewind();

  double LoopsLength() const;
  double Length() const { return delay + LoopsLength(); }
  double Time() const { return time_; }

  Lifeline target;
  TweenProperty property;
  TweenValue end_value;
  bool relative = false;

  bool is_sequence = false;
  double last_append = 0;

  double delay = 0;
  double duration = 0;  // of one loop
  int loops = 1;
  LoopType loop_type = LoopType::Restart;
  Ease ease = Ease::Linear;
  std::function<float(float)> curve;  // in place of `ease`

  std::string id;
  float speed = 1;
  bool paused = false;
  bool backwards = false;
  bool keep = false;

  Action on_start;
  Action on_update;
  Action on_loop;
  Action on_complete;

 private:
  // One move of the outermost timeline. Any callback may kill or restart that, which cuts the pass short.
  struct Pass {
    const TweenJob& root;
    int number;
    bool IsCut() const { return !root.IsActive() || root.passes_ != number; }
  };
  struct Step {
    double at;
    std::unique_ptr<TweenJob> job;
  };

  void MoveTo(double time);
  void Seek(double time, const Pass& pass);
  void Begin();
  void CrossLoops(int loop, const Pass& pass);
  void Show(double loop_time, const Pass& pass);
  void ShowSteps(double position, const Pass& pass);
  void ShowProgress(float progress);
  void ShowStart();
  void Rearm();
  void Forget();
  void Call(const Action& action, const Pass& pass) const;
  bool HasProperty() const { return property.set && target.IsAlive(); }

  std::vector<Step> steps_;  // by starting time
  std::optional<TweenValue> given_from_;
  TweenValue before_from_;
  TweenValue from_;
  TweenValue to_;
  double time_ = 0;      // counts the delay and all loops
  double position_ = 0;  // where the steps stand
  int loop_ = 0;
  int passes_ = 0;
  bool captured_ = false;
  bool started_ = false;
  bool completed_ = false;
};
