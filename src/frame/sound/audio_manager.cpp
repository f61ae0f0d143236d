/*
 * Turns sound paths into clips and plays them through the manager's own sources or one the caller
 * passes. GetAudio loads a clip on demand and caches it. For a path that IsFrequent rejects it
 * also notes the handle, and Update drops handle and cache entry together once the effects source
 * is idle. PlayBGM, PlaySound and PlayDealAction need init() and the player's setting, while
 * SelfPlaySound checks neither.
 */
#include "frame/sound/audio_manager.h"

#include "engine/scene/scene.h"
#include "frame/player/user_data.h"

namespace {

// Matches by substring and by case: "Sound/cardDeal_FroMid" holds "card" and stays loaded,
// "Sound/gold" matches no word and is released.
bool IsFrequent(std::string_view path) {
  for (std::string_view word : {"suitScore", "button", "card", "background"}) {
    if (path.find(word) != path.npos) return true;
  }
  return false;
}

}  // namespace

AudioManager& AudioManager::Instance() {
  if (!instance_) instance_ = Scene::Inst().Root().AddChild("AudioManager").Add<AudioManager>();
  return *instance_;
}

AudioManager::AudioManager() {
  m_pBgAudioSource.SetLoop(true);
  m_pBeeFlyAudioSource.SetLoop(true);
}

SoundClipPtr AudioManager::GetAudio(const std::string& path) {
  // This refers to the map's own entry, so filling it below is what caches the clip. An entry left
  // null is loaded again on the next call.
  SoundClipPtr& clip = dictAudio[path];
  if (!clip) {
    const auto handle = LoadAsset<SoundClip>(path);
    if (!IsFrequent(path)) m_pWillReleaseHandle.try_emplace(path, handle);
    clip = handle.Result();
  }
  return clip;
}

void AudioManager::PlayBGM(const std::string& soundPath, float volume) {
  if (m_bIsInit && UserData::Inst().GetIsBackgroundMusic()) Restart(m_pBgAudioSource, soundPath, volume);
}

void AudioManager::PlaySound(AudioSource& source, const std::string& path, float volume) {
  if (!EffectsAllowed()) return;
  source.PlayOneShot(GetAudio(path));
  source.SetVolume(volume);
}

void AudioManager::PlayDealAction(const std::string& soundPath, float volume) {
  // While one loop runs, a call is ignored even for another path, so repeated calls do not start
  // the loop over.
  if (!EffectsAllowed() || m_bIsPlayBeeFly) return;
  Restart(m_pBeeFlyAudioSource, soundPath, volume);
  m_bIsPlayBeeFly = true;
}

void AudioManager::StopBeeFly() {
  m_pBeeFlyAudioSource.Stop();
  m_bIsPlayBeeFly = false;
}

void AudioManager::SelfPlaySound(AudioSource& source, const std::string& path) {
  if (const auto cached = dictAudio.find(path); cached != dictAudio.end()) {
    source.PlayOneShot(cached->second);
    return;
  }
  // The lambda holds a Ref because the source may be gone when the load ends. The clip is cached
  // even then.
  LoadAssetAsync<SoundClip>(path, *this, [this, path, source = Ref(source)](const auto& handle) {
    dictAudio[path] = handle.Result();
    if (source) source->PlayOneShot(handle.Result());
  });
}

void AudioManager::Awake() {
  // A later manager removes its own node, so the first stays the instance.
  if (instance_) {
    GetNode().Destroy();
  } else {
    instance_ = *this;
  }
}

void AudioManager::Update() {
  if (m_pWillReleaseHandle.empty() || audioSource.IsPlaying()) return;
  for (auto& [path, handle] : m_pWillReleaseHandle) {
    handle.Release();
    // The cache entry goes with its handle, so the next GetAudio loads the clip anew.
    dictAudio.erase(path);
  }
  m_pWillReleaseHandle.clear();
}

bool AudioManager::EffectsAllowed() const { return m_bIsInit && UserData::Inst().GetIsEffect(); }

void AudioManager::Restart(AudioSource& source, const std::string& path, float volume) {
  source.SetClip(GetAudio(path));
  source.Play();
  source.SetVolume(volume);
}
