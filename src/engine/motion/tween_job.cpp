/*
 * Plays a tween or a tree of them by moving one time value and showing what belongs to it. Advance
 * and Complete go through MoveTo, which opens a Pass; Seek places the time, CrossLoops steps over
 * loop ends, and Show turns loop time into eased progress for a property or a position for the
 * steps, which are sought in turn. Callbacks may run in the middle of this, so the pass is checked
 * after them and the move stops once it is cut.
 */
#include "engine/motion/tween_job.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
constexpr double kUnstarted = -1;

Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

}  // namespace

void TweenJob::AddStep(double at, std::unique_ptr<TweenJob> step) {
  if (!step) return;
  duration = std::max(duration, at + step->Length());
  // Steps with the same start keep the order they were added in, so on a shared property the later
  // one writes last going forwards.
  const auto later = [at](const Step& each) { return each.at > at + kTimeGrace; };
  steps_.insert(std::find_if(steps_.begin(), steps_.end(), later), {at, std::move(step)});
}

void TweenJob::SetFrom(TweenValue start) {
  if (!HasProperty()) return;
  given_from_ = start;
  before_from_ = property.get();
  property.set(start);
}

void TweenJob::UndoFrom() {
  // Undone from last to first, so the value from before the first step is the one that stays.
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) step->job->UndoFrom();
  if (given_from_ && HasProperty()) property.set(before_from_);
}

double TweenJob::LoopsLength() const { return loops == kForever ? kEndless : duration * loops; }

void TweenJob::Advance(float seconds) {
  if (paused || seconds <= 0) return;
  if (!backwards) return MoveTo(time_ + seconds * speed);
  const double time = time_ - seconds * speed;
  // Going back stops at the delay, not at zero: with delay 1, time 1.2 and 0.5 seconds back, 0.7
  // is reached and the job rewinds.
  if (time > delay) return MoveTo(time);
  Rewind();
  if (!keep) End();
}

void TweenJob::Complete() {
  if (std::isinf(Length())) return End();
  MoveTo(Length());
}

void TweenJob::Rewind() {
  // Cuts any pass under way, so a callback that rewinds is not followed by the rest of the old
  // move.
  ++passes_;
  paused = true;
  ShowStart();
  Rearm();
}

void TweenJob::MoveTo(double time) {
  const Pass pass{*this, ++passes_};
  Seek(time, pass);
  if (pass.IsCut() || time_ < Length()) return;
  paused = true;
  if (!std::exchange(completed_, true)) Call(on_complete, pass);
  if (!keep && !pass.IsCut()) End();
}

void TweenJob::Seek(double time, const Pass& pass) {
  // Snaps exactly to Length(), which the == tests on time_ rely on despite rounding.
  time_ = time + kTimeGrace >= Length() ? Length() : std::max(time, 0.0);
  if (time + kTimeGrace < delay) {
    if (captured_ && started_) ShowStart();
    return;
  }
  if (!std::exchange(started_, true)) Call(on_start, pass);
  if (pass.IsCut()) return;
  // Comes after on_start, so the captured start includes what that callback changed.
  if (!captured_) Begin();

  const double elapsed = std::max(time_ - delay, 0.0);
  int loop = duration > 0 ? static_cast<int>(elapsed / duration) : 0;
  // At the end of 3 loops of 1 second the division gives 3; the cap of 2 shows the last loop's
  // end, not a fourth loop's start.
  if (loops != kForever) loop = std::min(loop, loops - 1);
  CrossLoops(loop, pass);
  if (pass.IsCut()) return;
  // With an endless duration, 0 * duration would be NaN, hence the check on loop.
  Show(time_ == Length() ? duration : elapsed - (loop > 0 ? loop * duration : 0), pass);
  Call(on_update, pass);
}

void TweenJob::Begin() {
  captured_ = true;
  if (!HasProperty()) return;
  from_ = given_from_ ? *given_from_ : property.get();
  to_ = relative ? Sum(from_.channels, end_value.channels) : end_value;
}

void TweenJob::CrossLoops(int loop, const Pass& pass) {
  while (loop_ < loop) {
    // Shows the end of every loop crossed, so steps finish and call back even when one long move
    // spans several loops.
    Show(duration, pass);
    if (pass.IsCut()) return;
    ++loop_;
    const bool runs_forwards = loop_type != LoopType::Yoyo || loop_ % 2 == 0;
    for (auto step = steps_.rbegin(); runs_forwards && step != steps_.rend(); ++step) {
      // Forgotten steps capture a new start, so relative ones pile up from loop to loop; the
      // others go back to their old start.
      loop_type == LoopType::Incremental ? step->job->Forget() : step->job->ShowStart();
      step->job->Rearm();
      position_ = 0;
    }
    Call(on_loop, pass);
    if (pass.IsCut()) return;
  }
  loop_ = loop;
}

void TweenJob::Show(double loop_time, const Pass& pass) {
  if (std::isinf(duration)) return ShowSteps(loop_time, pass);
  double fraction = duration > 0 ? loop_time / duration : 1;
  if (loop_type == LoopType::Yoyo && loop_ % 2 == 1) fraction = 1 - fraction;
  const auto t = static_cast<float>(fraction);
  const float progress = curve ? curve(t) : Eased(ease, t);
  if (is_sequence) return ShowSteps(std::max(progress * duration, 0.0), pass);
  ShowProgress(progress + static_cast<float>(loop_type == LoopType::Incremental ? loop_ : 0));
}

void TweenJob::ShowSteps(double position, const Pass& pass) {
  const bool forwards = position >= std::exchange(position_, position);
  for (std::size_t i = 0; i < steps_.size() && !pass.IsCut(); ++i) {
    const Step& step = steps_[forwards ? i : steps_.size() - 1 - i];
    TweenJob& job = *step.job;
    const double time = position - step.at;
    const bool is_over = time + kTimeGrace >= job.Length();
    // A step that is over leaves its property to the later ones.
    if (!job.IsActive() || (is_over && job.completed_ && job.time_ == job.Length())) continue;
    if (time < -kTimeGrace) {
      if (job.started_ && job.time_ != kUnstarted) job.ShowStart();
      job.time_ = kUnstarted;
      continue;
    }
    // Seek, not MoveTo, keeps the step within the outer pass and leaves pausing and ending to the
    // root.
    job.Seek(time, pass);
    if (is_over && !pass.IsCut() && !std::exchange(job.completed_, true)) job.Call(job.on_complete, pass);
  }
}

void TweenJob::ShowProgress(float progress) {
  if (!HasProperty()) return;
  if (property.route) return property.set(property.route(from_, to_, progress));
  property.set(progress == 1 ? to_ : Lerp(from_.channels, to_.channels, progress));
}

void TweenJob::ShowStart() {
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) step->job->ShowStart();
  if (!IsActive() || !HasProperty()) return;
  if (captured_) {
    ShowProgress(0);
  } else if (given_from_) {
    property.set(*given_from_);
  }
}

void TweenJob::Rearm() {
  // captured_ stays as it is, so a replay starts from the same value as before.
  time_ = position_ = 0;
  loop_ = 0;
  started_ = completed_ = false;
  for (const Step& step : steps_) step.job->Rearm();
}

void TweenJob::Forget() {
  captured_ = false;
  for (const Step& step : steps_) step.job->Forget();
}

void TweenJob::Call(const Action& action, const Pass& pass) const {
  if (action && IsActive() && !pass.IsCut()) action();
}
