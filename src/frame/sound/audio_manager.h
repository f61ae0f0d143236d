#pragma once

#include <map>
#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "frame/sound/sound_path.h"

// Plays the music and the effects as the player's settings allow, once init() has run.
// Frequent clips stay loaded; the others go as soon as the effects fall silent.
class AudioManager : public Component {
 public:
  // The scene's manager; a scene that has none is given one.
  static AudioManager& Instance();

  AudioManager();

  void init() { m_bIsInit = true; }

  // Null when there is no such sound.
  SoundClipPtr GetAudio(const std::string& path);
  SoundClipPtr LoadAudio(const std::string& path) { return GetAudio(path); }

  void PlayBGM(const std::string& soundPath, float volume = 1);
  void StopBGM() { m_pBgAudioSource.Stop(); }

  // The volume is the source's, so it applies to what is still playing too.
  void PlaySound(const std::string& path, float volume = 1) { PlaySound(audioSource, path, volume); }
  void PlaySound(AudioSource& source, const std::string& path, float volume = 1);

  // One repeating sound at a time, until StopBeeFly().
  void PlayDealAction(const std::string& soundPath, float volume = 1);
  void StopBeeFly();

  // Ignores the settings, and does not wait for a clip that is not loaded yet.
  void SelfPlaySound(AudioSource& source, const std::string& path);

  AudioSource audioSource;
  AudioSource m_pBgAudioSource;
  AudioSource m_pBeeFlyAudioSource;

 private:
  void Awake() override;
  void Update() override;
  bool EffectsAllowed() const;
  void Restart(AudioSource& source, const std::string& path, float volume);

  static inline Ref<AudioManager> instance_;

  bool m_bIsInit = false;
  bool m_bIsPlayBeeFly = false;
  std::map<std::string, SoundClipPtr> dictAudio;
  std::map<std::string, AssetHandle<SoundClip>> m_pWillReleaseHandle;
};
