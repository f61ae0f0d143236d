/*
 * Plays a clip's animations on a fixed number of tracks, each with a queue of requests whose first
 * is on show. Play and Loop empty a track's queue before adding to it, the Then calls extend the
 * queue used last, and BeginFirstRequest puts the front request on show while the playback before
 * it blends out. Each step moves the times on; when it crosses an animation's end, the queue is
 * settled first and the signals go out afterwards. Drawing hands the tracks to ClipPainter.
 */
#include "engine/motion/clip_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/motion/clip_painter.h"
#include "engine/motion/job.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"

namespace {

// Tracks run from 0 to 2; another number makes the checked `at` calls throw std::out_of_range.
constexpr int kTrackCount = 3;

// True until the last particle that the playback can bring forth has gone.
bool MayShowParticles(const Clip& clip, const ClipPlayback& playback) {
  if (!playback.animation) return false;
  // A loop gives birth without end unless it is cut. An animation of 2 s that plays once, with
  // particles that live up to 1.5 s, may show some until 3.5 s.
  const double last_birth =
      std::min(playback.cut_at, playback.loop ? HUGE_VAL : playback.animation->duration);
  return std::ranges::any_of(playback.animation->emissions, [&](const Clip::Emission& emission) {
    return playback.time <= last_birth + clip.parts[emission.part].particles.life.max;
  });
}

// Takes the smaller time, so that stopping twice cannot move an earlier cut later.
void StopBirths(ClipPlayback& playback) { playback.cut_at = std::min(playback.cut_at, playback.time); }

}  // namespace

struct ClipPlayer::Request {
  std::string animation;
  bool loop = false;
  Signal<> then;
};

struct ClipPlayer::Tracks {
  std::array<ClipTrack, kTrackCount> shown;
  std::array<std::vector<Request>, kTrackCount> queues;  // the first of each is playing
};

ClipPlayer::ClipPlayer() : tracks_(std::make_unique<Tracks>()) {}
ClipPlayer::ClipPlayer(std::string_view path) : ClipPlayer() { clip_ = LoadAsset<Clip>(path).Result(); }
ClipPlayer::~ClipPlayer() = default;

ClipPlayer& ClipPlayer::SetClip(std::string_view path) { return SetClip(LoadAsset<Clip>(path).Result()); }

ClipPlayer& ClipPlayer::SetClip(std::shared_ptr<const Clip> clip) {
  // Must come before the clip is replaced: the playbacks hold bare pointers to its animations,
  // which may be freed with it.
  Stop();
  skin_.clear();
  clip_ = std::move(clip);
  return *this;
}

ClipPlayer& ClipPlayer::SetSkin(std::string_view name) {
  if (clip_ && !clip_->FindSkin(name)) ReportMissingAsset(fmt::format("{} skin {}", clip_->path, name));
  // Kept even when the clip lacks it, as the name is looked up at each draw.
  skin_ = name;
  Redraw();
  return *this;
}

ClipPlayer& ClipPlayer::SetGreyed(bool greyed) {
  greyed_ = greyed;
  Redraw();
  return *this;
}

ClipPlayer& ClipPlayer::SetTimeScale(float scale) {
  time_scale_ = scale;
  return *this;
}

ClipPlayer& ClipPlayer::Unscaled() {
  unscaled_ = true;
  return *this;
}

ClipPlayer& ClipPlayer::Play(std::string_view animation, int track) {
  return Replace(animation, false, track);
}
ClipPlayer& ClipPlayer::Loop(std::string_view animation, int track) {
  return Replace(animation, true, track);
}
ClipPlayer& ClipPlayer::ThenPlay(std::string_view animation) { return Enqueue(animation, false); }
ClipPlayer& ClipPlayer::ThenLoop(std::string_view animation) { return Enqueue(animation, true); }
ClipPlayer& ClipPlayer::PlayOnShow(std::string_view animation) {
  return SetStartingAnimation(animation, false);
}
ClipPlayer& ClipPlayer::LoopOnShow(std::string_view animation) {
  return SetStartingAnimation(animation, true);
}

ClipPlayer& ClipPlayer::Then(const Object& owner, Action action) {
  std::vector<Request>& queue = tracks_->queues[last_track_];
  // Joins the last request in the queue. Once that has finished and the queue is empty, the action
  // is dropped.
  if (!queue.empty()) queue.back().then.Add(owner, std::move(action));
  return *this;
}

ClipPlayer& ClipPlayer::SetStartingAnimation(std::string_view animation, bool loop) {
  starting_animation_ = animation;
  starting_loops_ = loop;
  return Replace(animation, loop, 0);
}

ClipPlayer& ClipPlayer::Replace(std::string_view animation, bool loop, int track) {
  // Goes first because `at` throws on a bad track before anything has changed.
  tracks_->queues.at(track).clear();
  last_track_ = track;
  return Enqueue(animation, loop);
}

ClipPlayer& ClipPlayer::Enqueue(std::string_view animation, bool loop) {
  // A missing animation is queued all the same, so its callbacks and the requests after it still
  // get their turn.
  if (clip_ && !Has(animation)) ReportMissingAsset(fmt::format("{} animation {}", clip_->path, animation));
  std::vector<Request>& queue = tracks_->queues[last_track_];
  queue.push_back({std::string(animation), loop});
  // The only request in the queue starts at once; others wait for AdvanceTrack to reach them.
  if (queue.size() == 1) BeginFirstRequest(last_track_);
  return *this;
}

void ClipPlayer::BeginFirstRequest(int track) {
  const Request& request = tracks_->queues[track].front();
  auto& [current, previous] = tracks_->shown[track];
  // One that never ran has nothing to leave behind.
  if (current.time > 0) previous = current;
  // The old playback bears no more particles, but those already born play out.
  StopBirths(previous);
  current = {.animation = clip_ ? clip_->FindAnimation(request.animation) : nullptr, .loop = request.loop};
  // Random numbers are drawn just for animations with particles, so others do not shift the shared
  // sequence.
  if (current.animation && !current.animation->emissions.empty()) current.seed = Random::Inst().NextBits();
  Redraw();
}

void ClipPlayer::Stop() {
  *tracks_ = {};
  Redraw();
}

void ClipPlayer::StopEmitting() {
  // The previous playbacks were already cut when they were replaced.
  for (ClipTrack& track : tracks_->shown) StopBirths(track.current);
}

void ClipPlayer::OnEnable() {
  // Nothing blends in from before the node was hidden.
  for (ClipTrack& track : tracks_->shown) track.previous = {};
  // What was asked for while the node was hidden comes before the starting animation.
  const bool just_asked = IsPlaying() && tracks_->shown[0].current.time == 0;
  if (just_asked || starting_animation_.empty() || !clip_) return;
  Stop();
  Replace(starting_animation_, starting_loops_, 0);
}

// The player's own time scale applies in both cases.
void ClipPlayer::Update() { Advance((unscaled_ ? kStepSeconds : Scene::Inst().DeltaTime()) * time_scale_); }

void ClipPlayer::Advance(float seconds) {
  // A time scale of zero or below freezes the clip; it does not run backwards.
  if (seconds <= 0) return;
  for (int track = 0; track < kTrackCount; ++track) AdvanceTrack(track, seconds);
}

void ClipPlayer::AdvanceTrack(int track, float seconds) {
  auto& [current, previous] = tracks_->shown[track];
  std::vector<Request>& queue = tracks_->queues[track];
  // A still animation, once blended in, looks the same at every step.
  const bool holds =
      current.animation && current.animation->IsStill() && current.time >= current.animation->mix;
  // The times are still those before the step, so the step in which the last particle dies asks
  // for one more redraw, which clears it.
  if (clip_ && ((!queue.empty() && !holds) || MayShowParticles(*clip_, current) ||
                MayShowParticles(*clip_, previous))) {
    Redraw();
  }
  const double before = current.time + kTimeGrace;
  current.time += seconds;
  previous.time += seconds;
  // The times above run on even so, since particles and blends may outlast the queue.
  if (queue.empty()) return;
  if (current.animation) {
    const double duration = current.animation->duration;
    // Equal floors mean the step stayed within one pass. With a duration of 1, going from 0.95 to
    // 1.05 changes the floor from 0 to 1 and ends the pass. A step across several ends counts as
    // one. Without an animation there is no wait.
    if (std::floor((before + seconds) / duration) == std::floor(before / duration)) return;
  }

  // Everything is settled before the callbacks, which may ask for anything.
  const Request finished = queue.front();
  // A loop that stays in the queue thus runs its callbacks after the first pass alone, while
  // `completed` is emitted after later passes too.
  queue.front().then.Clear();
  // A loop gives way at the end of its pass once something waits behind it. If it stays, its time
  // is not reset.
  if (!finished.loop || !current.animation || queue.size() > 1) {
    queue.erase(queue.begin());
    if (!queue.empty()) BeginFirstRequest(track);
  }
  finished.then.Emit();
  completed.Emit(finished.animation);
}

bool ClipPlayer::Has(std::string_view animation) const { return clip_ && clip_->FindAnimation(animation); }

float ClipPlayer::Duration(std::string_view animation) const {
  return Has(animation) ? clip_->FindAnimation(animation)->duration : 0;
}

std::string ClipPlayer::Current(int track) const {
  const Clip::Animation* animation = tracks_->shown.at(track).current.animation;
  return animation ? animation->name : std::string();
}

// False once an animation played once has ended, although its last pose still shows.
bool ClipPlayer::IsPlaying(int track) const { return !tracks_->queues.at(track).empty(); }

void ClipPlayer::Draw(DrawList& list, const DrawState& state) {
  if (!clip_) return;
  ClipPainter{list, *clip_, tracks_->shown, clip_->FindSkin(skin_), greyed_}.Draw(state.to_canvas,
                                                                                  state.tint);
}

ClipPlayer& AddClip(Node& parent, std::string name, std::string_view path) {
  auto& player = parent.AddChild(std::move(name)).Add<ClipPlayer>(path);
  // Without a clip the node keeps the size it has.
  if (player.GetClip()) player.GetNode().SetSize(player.GetClip()->size);
  return player;
}
