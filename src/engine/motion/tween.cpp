/*
 * Builds and controls tweens through handles that refer to jobs in the shared list. Settings and
 * commands pass through With, which touches a job only while it is active, so calls on a finished
 * tween do nothing. Inserting a step into a sequence takes its job out of the list, which is why
 * the functions that search by id or object find only tweens outside sequences.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/motion/tween_job.h"

namespace {

using TweenJobs = Jobs<TweenJob>;

TweenJob& NewJob(const Object& owner) { return TweenJobs::Inst().Add(std::make_unique<TweenJob>(owner)); }

// Lets a callback be set several times: the earlier ones are kept and run first, in the order they
// were added.
void Chain(Action& first, Action second) {
  if (!second) return;
  if (!first) return first.swap(second);
  first = [first = std::move(first), second = std::move(second)] {
    first();
    second();
  };
}

// An empty id matches nothing, so it cannot catch the tweens that were given none.
bool Matches(const TweenJob& job, std::string_view id) { return !id.empty() && job.id == id; }
bool Matches(const TweenJob& job, const Object& object) {
  return job.BelongsTo(object) || job.target == object.Life();
}

template <class Key, class Visit>
void ForEachMatch(const Key& key, Visit visit) {
  // A visit may end jobs: those ended before their turn are skipped, and none is freed during the
  // walk.
  TweenJobs::ForEachActive([&](TweenJob& job) {
    if (Matches(job, key)) std::invoke(visit, Tween(job));
  });
}

template <class Key>
bool IsAnyPlaying(const Key& key) {
  bool playing = false;
  ForEachMatch(key, [&](const Tween& tween) { playing |= tween.IsPlaying(); });
  return playing;
}

}  // namespace

Tween::Tween(TweenJob& job) : job_(job) {}

template <class Change>
Tween Tween::With(Change change) const {
  Tween self = *this;  // a callback may overwrite or free this handle
  if (IsActive()) change(*job_);
  return self;
}

Tween Tween::Ease(::Ease ease) const {
  return With([&](TweenJob& job) { job.ease = ease; });
}
Tween Tween::Ease(std::function<float(float)> curve) const {
  return With([&](TweenJob& job) { job.curve = std::move(curve); });
}
Tween Tween::Delay(float seconds) const {
  return With([&](TweenJob& job) { job.delay = std::max(seconds, 0.f); });
}
Tween Tween::From(TweenValue start) const {
  return With([&](TweenJob& job) { job.SetFrom(start); });
}
Tween Tween::Relative() const {
  return With([](TweenJob& job) { job.relative = true; });
}
Tween Tween::Loops(int count, LoopType type) const {
  return With([&](TweenJob& job) {
    // Any negative count means endless, and zero still plays once.
    job.loops = count < 0 ? kForever : std::max(count, 1);
    job.loop_type = type;
  });
}
Tween Tween::Id(std::string_view id) const {
  return With([&](TweenJob& job) { job.id = id; });
}
Tween Tween::Speed(float factor) const {
  return With([&](TweenJob& job) { job.speed = factor; });
}
Tween Tween::Unscaled() const {
  return With([](TweenJob& job) { job.unscaled = true; });
}
Tween Tween::OwnedBy(const Object& owner) const {
  // The target stays as it was, so a search by the target still finds the tween.
  return With([&](TweenJob& job) { job.owner = owner.Life(); });
}
Tween Tween::Keep() const {
  return With([](TweenJob& job) { job.keep = true; });
}

Tween Tween::OnStart(Action action) const {
  return With([&](TweenJob& job) { Chain(job.on_start, std::move(action)); });
}
Tween Tween::OnUpdate(Action action) const {
  return With([&](TweenJob& job) { Chain(job.on_update, std::move(action)); });
}
Tween Tween::OnLoop(Action action) const {
  return With([&](TweenJob& job) { Chain(job.on_loop, std::move(action)); });
}
Tween Tween::OnComplete(Action action) const {
  return With([&](TweenJob& job) { Chain(job.on_complete, std::move(action)); });
}
Tween Tween::Then(Action action) const {
  if (!IsActive() || !job_->is_sequence) return OnComplete(std::move(action));
  // Marks the action as the latest step, so a Join after it starts at the same time.
  job_->last_append = job_->duration;
  return At(static_cast<float>(job_->duration), std::move(action));
}

Tween Tween::Append(const Tween& step) const {
  // With a duration of 3, last_append becomes 3 and Join inserts the step there.
  return With([](TweenJob& job) { job.last_append = job.duration; }).Join(step);
}
Tween Tween::Join(const Tween& step) const {
  return Insert(IsActive() ? static_cast<float>(job_->last_append) : 0, step);
}
Tween Tween::Insert(float at, const Tween& step) const {
  // The sequence is over and cannot take the step, which would otherwise stay in the list and play
  // by itself.
  if (!IsActive()) step.Kill();
  return With([&](TweenJob& job) {
    assert(job.is_sequence && step.job_ != job_);
    // Take moves the job out of the list, so Step no longer advances it and the sequence holds it
    // instead. The emptied slot is skipped until it is erased after a step.
    if (step.job_) job.AddStep(at, TweenJobs::Inst().Take(*step.job_));
  });
}
Tween Tween::Wait(float seconds) const {
  return With([&](TweenJob& job) {
    assert(job.is_sequence);
    // A Join after this starts along with the wait, an Append after it: at duration 2, Wait(1)
    // puts them at 2 and 3.
    job.last_append = job.duration;
    job.duration += std::max(seconds, 0.f);
  });
}
Tween Tween::At(float at, Action action) const {
  // The action rides on a bare tween that changes no property, and the sequence's own job is its
  // owner.
  return With([&](TweenJob& job) { Insert(at, Tween(NewJob(job)).OnComplete(std::move(action))); });
}

Tween Tween::Pause() const {
  return With([](TweenJob& job) { job.paused = true; });
}
void Tween::Play() const {
  With([](TweenJob& job) { job.paused = job.backwards = false; });
}
void Tween::PlayBackwards() const {
  With([](TweenJob& job) {
    job.paused = false;
    job.backwards = true;
  });
}
void Tween::Restart() const {
  // Rewind leaves the tween paused, so Play has to come second.
  With([](TweenJob& job) { job.Rewind(); }).Play();
}
void Tween::Rewind() const {
  With([](TweenJob& job) { job.Rewind(); });
}
void Tween::Complete() const {
  With([](TweenJob& job) { job.Complete(); });
}
void Tween::Kill() const {
  With([](TweenJob& job) { job.End(); });
}

bool Tween::IsActive() const { return job_ && job_->IsActive(); }
bool Tween::IsPlaying() const { return IsActive() && !job_->paused; }
float Tween::Elapsed() const {
  // Time counts the delay in: with a delay of 1, time 0.4 gives 0 and time 1.5 gives 0.5.
  return IsActive() ? static_cast<float>(std::max(job_->Time() - job_->delay, 0.0)) : 0;
}
float Tween::Duration() const { return IsActive() ? static_cast<float>(job_->LoopsLength()) : 0; }

Tween Sequence(const Object& owner) {
  TweenJob& job = NewJob(owner);
  job.is_sequence = true;
  return Tween(job);
}

Tween Animate(const Object& target, TweenProperty property, TweenValue to, float seconds) {
  TweenJob& job = NewJob(target);
  // Owner and target start out as the same object; OwnedBy can part them later.
  job.target = target.Life();
  job.property = std::move(property);
  job.end_value = to;
  job.duration = std::max(seconds, 0.f);
  job.ease = Ease::OutQuad;
  return Tween(job);
}

Tween ValueTo(const Object& owner, float from, float to, float seconds, std::function<void(float)> show) {
  auto set = [show = std::move(show)](TweenValue value) { show(value.AsNumber()); };
  // The number fills every channel of the value, and the setter reads it back from the first.
  return Animate(owner, {[from] { return from; }, std::move(set)}, to, seconds);
}

Tween CountTo(const Object& owner, int from, int to, float seconds, std::function<void(int)> show) {
  // Counts in doubles: a float cannot hold every large sum.
  return ValueTo(owner, 0, 1, seconds, [from, to, show = std::move(show)](float progress) {
    // Rounds to the nearest: from 10 to 20, progress 0.26 gives 12.6 and shows 13, while progress
    // 1 shows the end value itself.
    show(static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * progress)));
  });
}

void KillTweens(std::string_view id) { ForEachMatch(id, &Tween::Kill); }
void KillTweens(const Object& object) { ForEachMatch(object, &Tween::Kill); }
void CompleteTweens(std::string_view id) { ForEachMatch(id, &Tween::Complete); }
void CompleteTweens(const Object& object) { ForEachMatch(object, &Tween::Complete); }
void PauseTweens(std::string_view id) { ForEachMatch(id, &Tween::Pause); }
// A paused tween does not count as tweening, although it is still active.
bool IsTweening(std::string_view id) { return IsAnyPlaying(id); }
bool IsTweening(const Object& object) { return IsAnyPlaying(object); }
