#pragma once

#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

// Named timelines that a layout defines and its screen plays. Several may share an id; an id that has none
// is no fault. Where the id is left out, all are meant.
class TweenAnimation : public Component {
 public:
  // Keeps the timeline, paused and without effect until it is played.
  TweenAnimation& Add(std::string id, const Tween& timeline);
  // The same, but it also plays whenever the node is shown.
  TweenAnimation& AddAutoplay(std::string id, const Tween& timeline);
  bool Has(std::string_view id) const;

  void Play(std::string_view id = {}) const;  // from the start
  void PlayBackwards(std::string_view id = {}) const;
  void Pause(std::string_view id = {}) const;
  void Rewind(std::string_view id = {}) const;
  void Kill(std::string_view id = {}) const;  // for good
  bool IsPlaying(std::string_view id = {}) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Entry {
    std::string id;
    Tween timeline;
    bool autoplay = false;
  };
  std::vector<Tween> Named(std::string_view id) const;

  std::vector<Entry> entries_;
};
