// Synthesises every sound of the game into a folder. The build runs it.

#include <cstdio>
#include <filesystem>

#include "frame/sound/sound_path.h"
#include "sound/effects.h"
#include "sound/mastering.h"
#include "sound/music.h"

// The try block covers the whole body, so a wrong argument count or a failed write ends up as a
// message and exit status 1.
int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("usage: solitaire-sound FOLDER");
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);

  std::map<std::string, Track> sounds = MakeEffects();
  sounds[sound::kBackground] = MakeMusic();
  for (const auto& [path, track] : sounds) {
    // Only the last part of the asset path is kept, so files land side by side and those names
    // must differ.
    SaveWav(track, folder / std::filesystem::path(path + ".wav").filename());
  }
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
