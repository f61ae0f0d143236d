#pragma once

#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/signal.h"
#include "engine/motion/ease.h"

class TweenJob;

// A number, a point or a colour. A number fills every channel, so it also serves as a uniform scale.
struct TweenValue {
  constexpr TweenValue(float number = 0) : channels{number, number, number, number} {}
  constexpr TweenValue(Vec2 point) : channels{point.x, point.y, 0, 0} {}
  constexpr TweenValue(float x, float y) : channels{x, y, 0, 0} {}
  constexpr TweenValue(Color color) : channels(color) {}

  constexpr float AsNumber() const { return channels.r; }
  constexpr Vec2 AsPoint() const { return {channels.r, channels.g}; }

  Color channels;
};

// What a tween changes. Neither `get` nor `set` is called once the tween's target is gone.
struct TweenProperty {
  std::function<TweenValue()> get;
  std::function<void(TweenValue)> set;
  // The way from one value to the other; a straight line when empty.
  std::function<TweenValue(TweenValue from, TweenValue to, float progress)> route;
};

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// A handle to a tween or a sequence, which runs from the next step on. It may be kept, copied or dropped,
// and does nothing once the tween is over.
class Tween {
 public:
  Tween() = default;
  explicit Tween(TweenJob& job);

  // Settings. Make them before the tween goes into a sequence.
  Tween Ease(::Ease ease) const;
  Tween Ease(std::function<float(float)> curve) const;
  Tween Delay(float seconds) const;
  Tween From(TweenValue start) const;  // shows at once, also while the tween waits its turn
  Tween Relative() const;              // the end value is an offset from the start
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  Tween Id(std::string_view id) const;
  Tween Speed(float factor) const;
  Tween Unscaled() const;                    // ignores the global time scale
  Tween OwnedBy(const Object& owner) const;  // in place of the target, which may then go first
  Tween Keep() const;                        // outlives its end, to be restarted or played backwards

  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnLoop(Action action) const;  // between loops
  Tween OnComplete(Action action) const;
  // On a sequence, a step after all that it holds so far; on any other tween, OnComplete.
  Tween Then(Action action) const;

  // Sequences only.
  Tween Append(const Tween& step) const;  // after all that it holds so far
  Tween Join(const Tween& step) const;    // starts with the step appended last
  Tween Insert(float at, const Tween& step) const;
  Tween Wait(float seconds) const;
  Tween At(float at, Action action) const;

  Tween Pause() const;
  void Play() const;  // forwards, from where it stands
  void PlayBackwards() const;
  void Restart() const;
  void Rewind() const;    // back to the start values, paused
  void Complete() const;  // jumps to the end through every callback; an endless tween just stops
  void Kill() const;      // stops where it is, without callbacks

  bool IsActive() const;
  bool IsPlaying() const;
  float Elapsed() const;   // after the delay
  float Duration() const;  // of all loops, without the delay

 private:
  friend class TweenAnimation;

  template <class Change>
  Tween With(Change change) const;

  Ref<TweenJob> job_;
};

// An empty timeline, linear unless eased as a whole. Steps whose targets are gone are skipped.
Tween Sequence(const Object& owner);

// Tweens any property, with ease OutQuad; the start value is read when the tween begins. See tweens.h for
// the usual ones.
Tween Animate(const Object& target, TweenProperty property, TweenValue to, float seconds);
Tween ValueTo(const Object& owner, float from, float to, float seconds, std::function<void(float)> show);
Tween CountTo(const Object& owner, int from, int to, float seconds, std::function<void(int)> show);

// By id, or by owner or target. Steps inside sequences are not searched.
void KillTweens(std::string_view id);
void KillTweens(const Object& object);
void CompleteTweens(std::string_view id);
void CompleteTweens(const Object& object);
void PauseTweens(std::string_view id);
bool IsTweening(std::string_view id);
bool IsTweening(const Object& object);
