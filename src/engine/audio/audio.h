#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/core/singleton.h"

// Plays clips, any number at once. Its sounds end with it. A null clip plays nothing.
class AudioSource : public Object {
 public:
  ~AudioSource() override { Stop(); }

  void SetClip(SoundClipPtr clip) { clip_ = std::move(clip); }
  const SoundClipPtr& Clip() const { return clip_; }
  void SetLoop(bool loop) { loop_ = loop; }

  void Play();  // stops everything on this source, and plays its clip from the start
  void PlayOneShot(SoundClipPtr clip);
  void Stop();
  bool IsPlaying() const;

  void SetVolume(float volume);  // 0 to 1; also of what is already playing
  float Volume() const { return volume_; }

 private:
  SoundClipPtr clip_;
  bool loop_ = false;
  float volume_ = 1;
};

// The mixer. Without a device it is silent, but every sound still lasts as long as it would.
class Audio : public Singleton<Audio> {
 public:
  ~Audio() override;

  bool OpenDevice();  // false when there is none
  void SetPaused(bool paused);
  void Step(float seconds);

  // The paths of the latest sounds started, oldest first.
  const std::vector<std::string>& Played() const { return played_; }
  void ForgetPlayed() { played_.clear(); }

 private:
  friend class AudioSource;

  struct Voice {
    const AudioSource* source;
    SoundClipPtr clip;
    float seconds_left;
    int channel;  // negative when unheard
  };

  void Start(const AudioSource& source, SoundClipPtr clip, bool loop);
  void Stop(const AudioSource& source);
  void ApplyVolume(const AudioSource& source);
  int FreeChannel() const;

  bool has_device_ = false;
  bool paused_ = false;
  std::vector<Voice> voices_;
  std::vector<std::string> played_;
};
