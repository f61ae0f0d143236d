/*
 * Keeps timelines under ids and passes each command on to those that Named picks, where an empty
 * id picks all. Add makes the component their owner and has them outlive their end, so they can be
 * played again. Autoplay entries follow the component, restarting when it is enabled and pausing
 * when it is disabled.
 */
#include "engine/motion/tween_animation.h"

#include <algorithm>

#include "engine/motion/tween_job.h"

TweenAnimation& TweenAnimation::Add(std::string id, const Tween& timeline) {
  // From shows its start value at once, which has to be taken back for the timeline to stay
  // without effect until played.
  if (timeline.IsActive()) timeline.job_->UndoFrom();
  timeline.OwnedBy(*this).Id(id).Keep().Pause();
  entries_.push_back({std::move(id), timeline});
  return *this;
}

TweenAnimation& TweenAnimation::AddAutoplay(std::string id, const Tween& timeline) {
  Add(std::move(id), timeline);
  entries_.back().autoplay = true;
  // On a live component it starts now instead of at the next OnEnable.
  if (IsLive()) timeline.Restart();
  return *this;
}

// Returns copies of the handles, so a callback that adds timelines cannot disturb the loop of a
// command.
std::vector<Tween> TweenAnimation::Named(std::string_view id) const {
  std::vector<Tween> timelines;
  for (const Entry& entry : entries_) {
    if (id.empty() || entry.id == id) timelines.push_back(entry.timeline);
  }
  return timelines;
}

bool TweenAnimation::Has(std::string_view id) const { return !Named(id).empty(); }

void TweenAnimation::Play(std::string_view id) const { std::ranges::for_each(Named(id), &Tween::Restart); }
void TweenAnimation::PlayBackwards(std::string_view id) const {
  std::ranges::for_each(Named(id), &Tween::PlayBackwards);
}
void TweenAnimation::Pause(std::string_view id) const { std::ranges::for_each(Named(id), &Tween::Pause); }
void TweenAnimation::Rewind(std::string_view id) const { std::ranges::for_each(Named(id), &Tween::Rewind); }
void TweenAnimation::Kill(std::string_view id) const { std::ranges::for_each(Named(id), &Tween::Kill); }
bool TweenAnimation::IsPlaying(std::string_view id) const {
  return std::ranges::any_of(Named(id), &Tween::IsPlaying);
}

void TweenAnimation::OnEnable() {
  for (const Entry& entry : entries_) {
    if (entry.autoplay) entry.timeline.Restart();
  }
}

void TweenAnimation::OnDisable() {
  for (const Entry& entry : entries_) {
    // Holds its place only until OnEnable, which starts it over.
    if (entry.autoplay) entry.timeline.Pause();
  }
}
