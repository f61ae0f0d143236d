#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/graphic.h"

struct Clip;

// Shows a clip at its node's pivot and plays its animations, while the node is active. An animation or skin
// that the clip lacks is recorded as missing; such an animation completes on the next step.
class ClipPlayer : public Graphic {
 public:
  ClipPlayer();
  explicit ClipPlayer(std::string_view path);
  ~ClipPlayer() override;

  // These stop all tracks and take the skin off.
  ClipPlayer& SetClip(std::string_view path);
  ClipPlayer& SetClip(std::shared_ptr<const Clip> clip);
  ClipPlayer& ClearClip() { return SetClip(std::shared_ptr<const Clip>()); }
  const std::shared_ptr<const Clip>& GetClip() const { return clip_; }
  ClipPlayer& SetSkin(std::string_view name);
  ClipPlayer& SetGreyed(bool greyed);
  ClipPlayer& SetTimeScale(float scale);
  float TimeScale() const { return time_scale_; }
  ClipPlayer& Unscaled();  // ignores the global time scale

  // These two drop what the track was playing, with its queue and callbacks. Higher tracks play over lower.
  ClipPlayer& Play(std::string_view animation, int track = 0);  // once; the last pose stays
  ClipPlayer& Loop(std::string_view animation, int track = 0);
  // These three follow the animation asked for last: Play("play").Then(*this, ...).ThenLoop("loop").
  ClipPlayer& ThenPlay(std::string_view animation);
  ClipPlayer& ThenLoop(std::string_view animation);
  ClipPlayer& Then(const Object& owner, Action action);

  // The starting animation: it plays now, and afresh whenever the node is shown.
  ClipPlayer& PlayOnShow(std::string_view animation);
  ClipPlayer& LoopOnShow(std::string_view animation);
  const std::string& StartingAnimation() const { return starting_animation_; }

  void Stop();          // back to the rest pose, without particles
  void StopEmitting();  // the particles in the air live on
  void Advance(float seconds);

  bool Has(std::string_view animation) const;
  float Duration(std::string_view animation) const;  // 0 when there is none
  std::string Current(int track = 0) const;
  bool IsPlaying(int track = 0) const;

  void Draw(DrawList& list, const DrawState& state) override;

  // With the animation's name, at its end and at the end of each loop.
  Signal<const std::string&> completed;

 protected:
  void OnEnable() override;

 private:
  struct Request;
  struct Tracks;

  void Update() override;
  ClipPlayer& Replace(std::string_view animation, bool loop, int track);
  ClipPlayer& Enqueue(std::string_view animation, bool loop);
  ClipPlayer& SetStartingAnimation(std::string_view animation, bool loop);
  void BeginFirstRequest(int track);
  void AdvanceTrack(int track, float seconds);

  std::shared_ptr<const Clip> clip_;
  std::unique_ptr<Tracks> tracks_;
  std::string skin_;
  std::string starting_animation_;
  bool starting_loops_ = false;
  int last_track_ = 0;
  float time_scale_ = 1;
  bool unscaled_ = false;
  bool greyed_ = false;
};

// Adds a child of the clip's size that shows it.
ClipPlayer& AddClip(Node& parent, std::string name, std::string_view path);
