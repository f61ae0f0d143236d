/*
 * Keeps a voice for each sound in progress, and gives it an SDL_mixer channel when there is a
 * device and a free channel. Play and PlayOneShot both lead to Audio::Start, which adds the voice;
 * Step drops voices that have ended, and Stop drops those of one source. A voice without a channel
 * counts down its own seconds, so that an unheard sound still ends on time.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <limits>

namespace {

constexpr int kSampleRate = 44100;  // that of the clips, so that loading never resamples
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kNoChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
constexpr std::size_t kPlayedKept = 256;

// Half volume gives 64 of the mixer's 128.
int MixerVolume(const AudioSource& source) { return static_cast<int>(source.Volume() * MIX_MAX_VOLUME); }

}  // namespace

void AudioSource::Play() {
  Stop();
  Audio::Inst().Start(*this, clip_, loop_);
}

void AudioSource::PlayOneShot(SoundClipPtr clip) { Audio::Inst().Start(*this, std::move(clip), false); }

void AudioSource::Stop() {
  // A source may be destroyed after the mixer, and must not bring a new one to life.
  if (Audio* audio = Audio::IfAlive()) audio->Stop(*this);
}

bool AudioSource::IsPlaying() const {
  return std::ranges::count(Audio::Inst().voices_, this, &Audio::Voice::source) > 0;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Audio::Inst().ApplyVolume(*this);
}

Audio::~Audio() {
  if (!has_device_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::OpenDevice() {
  if (has_device_ || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return has_device_;
  has_device_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0;
  if (has_device_) {
    Mix_AllocateChannels(kChannels);
  } else {
    // Undoes the start above, so that the destructor has nothing to close and a later call can try
    // again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return has_device_;
}

void Audio::SetPaused(bool paused) {
  paused_ = paused;
  if (has_device_) (paused ? Mix_Pause : Mix_Resume)(kAllChannels);
}

void Audio::Step(float seconds) {
  if (paused_) return;
  for (Voice& voice : voices_) voice.seconds_left -= seconds;
  std::erase_if(voices_, [](const Voice& voice) {
    // seconds_left decides only for unheard voices, where a loop's infinity never runs out; the
    // others last until the mixer is done with their channel.
    return voice.channel == kNoChannel ? voice.seconds_left <= 0 : !Mix_Playing(voice.channel);
  });
}

void Audio::Start(const AudioSource& source, SoundClipPtr clip, bool loop) {
  if (!clip) return;
  if (played_.size() == kPlayedKept) played_.erase(played_.begin());
  played_.push_back(clip->Path());

  // The device is checked first because Samples needs an open one. Samples that fail to load, or
  // 32 taken channels, leave the voice unheard.
  int channel = has_device_ && clip->Samples() ? FreeChannel() : kNoChannel;
  if (channel != kNoChannel) {
    // A channel keeps the volume of its last sound, so it is set before the new one starts.
    Mix_Volume(channel, MixerVolume(source));
    channel = Mix_PlayChannel(channel, clip->Samples(), loop ? kForever : 0);
    // A new sound would otherwise be heard in the middle of a pause.
    if (paused_) Mix_Pause(channel);
  }
  const float seconds = loop ? std::numeric_limits<float>::infinity() : clip->Seconds();
  voices_.push_back({&source, std::move(clip), seconds, channel});
}

// The mixer's own choice could be a channel that ended since the last step and still has its voice.
int Audio::FreeChannel() const {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (std::ranges::count(voices_, channel, &Voice::channel) == 0) return channel;
  }
  return kNoChannel;
}

void Audio::Stop(const AudioSource& source) {
  for (const Voice& voice : voices_) {
    // Halted before the voices are erased, since only they know which channels belong to the
    // source.
    if (voice.source == &source && voice.channel != kNoChannel) Mix_HaltChannel(voice.channel);
  }
  std::erase_if(voices_, [&](const Voice& voice) { return voice.source == &source; });
}

void Audio::ApplyVolume(const AudioSource& source) {
  for (const Voice& voice : voices_) {
    if (voice.source == &source && voice.channel != kNoChannel)
      Mix_Volume(voice.channel, MixerVolume(source));
  }
}
