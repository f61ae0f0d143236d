#include "engine/motion/clip.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/assets/asset_folder.h"
#include "engine/assets/assets.h"
#include "engine/core/singleton.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace {

constexpr char kFolder[] = "clips/";
constexpr char kExtension[] = ".clip";

struct LoadedClips : Singleton<LoadedClips> {
  std::map<std::string, std::weak_ptr<const Clip>> by_path;
};

std::shared_ptr<const Clip> ReadClip(const std::string& path) {
  const auto text = files::Read(AssetFile(kFolder + path + kExtension));
  if (!text) return nullptr;
  try {
    auto clip = std::make_shared<Clip>(ParseClip(*text));
    clip->path = path;
    return clip;
  } catch (const std::runtime_error& error) {
    Log::Error("Clip {}: {}", path, error.what());
    return nullptr;
  }
}

}  // namespace

const Clip::Animation* Clip::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(animations, name, &Animation::name);
  return found == animations.end() ? nullptr : &*found;
}

const Clip::Skin* Clip::FindSkin(std::string_view name) const {
  const auto found = skins.find(name);
  return found == skins.end() ? nullptr : &found->second;
}

std::shared_ptr<const Clip> LoadClip(std::string_view path) {
  std::weak_ptr<const Clip>& loaded = LoadedClips::Inst().by_path[std::string(path)];
  std::shared_ptr<const Clip> clip = loaded.lock();
  if (!clip) loaded = clip = ReadClip(std::string(path));
  if (!clip) ReportMissingAsset(path);
  return clip;
}

std::vector<std::string> ClipPaths() {
  const std::filesystem::path folder = AssetFile(kFolder);
  std::vector<std::string> paths;
  std::error_code no_folder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, no_folder)) {
    if (entry.path().extension() != kExtension) continue;
    paths.push_back(entry.path().lexically_relative(folder).replace_extension());
  }
  std::ranges::sort(paths);
  return paths;
}
