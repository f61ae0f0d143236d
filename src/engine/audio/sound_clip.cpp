/*
 * Turns a path under "Sound/" into a clip, whose length comes from the file's size and header
 * alone; the samples are loaded at the first call of Samples.
 */
#include "engine/audio/sound_clip.h"

#include <SDL_mixer.h>

#include "engine/assets/asset_folder.h"

namespace {

constexpr std::string_view kPrefix = "Sound/";

// The plain WAV header, which is what the build writes.
constexpr int kHeaderBytes = 44;
constexpr int kByteRateOffset = 28;

// Zero when the file is missing or holds no sound.
float SecondsOf(const std::string& file) {
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) return 0;
  const Sint64 bytes = SDL_RWsize(stream) - kHeaderBytes;
  SDL_RWseek(stream, kByteRateOffset, RW_SEEK_SET);
  const Uint32 bytes_per_second = SDL_ReadLE32(stream);
  SDL_RWclose(stream);
  // A file of 88244 bytes at 176400 bytes a second has 88200 bytes of sound, so it lasts half a
  // second.
  return bytes > 0 && bytes_per_second > 0 ? static_cast<float>(bytes) / static_cast<float>(bytes_per_second)
                                           : 0;
}

}  // namespace

std::shared_ptr<SoundClip> SoundClip::Load(std::string_view path) {
  if (!path.starts_with(kPrefix)) return nullptr;
  const std::string file = AssetFile("sound/" + std::string(path.substr(kPrefix.size())) + ".wav");
  const float seconds = SecondsOf(file);
  return seconds > 0 ? std::make_shared<SoundClip>(std::string(path), file, seconds) : nullptr;
}

Mix_Chunk* SoundClip::Samples() const {
  // A load that fails leaves this null, so the next call tries again.
  if (!samples_) samples_.reset(Mix_LoadWAV(file_.c_str()), Mix_FreeChunk);
  return samples_.get();
}
