/*
 * Loads clips from the asset folder and looks things up in them by name. Load turns a parse error
 * into a logged message and null, so that its callers have one kind of failure to handle. The Find
 * methods return pointers into the clip, which hold only while it lives and its containers stay
 * unchanged.
 */
#include "engine/motion/clip.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/assets/asset_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace {

constexpr char kFolder[] = "clips/";
constexpr char kExtension[] = ".clip";

}  // namespace

std::shared_ptr<Clip> Clip::Load(std::string_view path) {
  const auto text = files::Read(AssetFile(kFolder + std::string(path) + kExtension));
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

std::vector<Sprite> Clip::SpritesToPrepare() const {
  std::vector<Sprite> sprites;
  // A sprite that several parts use is listed once for each.
  for (const Part& part : parts) sprites.insert(sprites.end(), part.sprites.begin(), part.sprites.end());
  return sprites;
}

bool Clip::Animation::IsStill() const {
  const auto holds = [](const Curve& curve) {
    // Each key is compared with the first, and a curve without keys passes as well. Other shapes
    // count as moving, whatever their amount.
    return curve.shape == Shape::Keys && std::ranges::all_of(curve.keys, [&](const Key& key) {
             return key.value == curve.keys.front().value && key.sprite == curve.keys.front().sprite;
           });
  };
  return emissions.empty() && std::ranges::all_of(curves, holds);
}

const Clip::Animation* Clip::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(animations, name, &Animation::name);
  return found == animations.end() ? nullptr : &*found;
}

const Clip::Skin* Clip::FindSkin(std::string_view name) const {
  const auto found = skins.find(name);
  return found == skins.end() ? nullptr : &found->second;
}

std::vector<std::string> ClipPaths() {
  const std::filesystem::path folder = AssetFile(kFolder);
  std::vector<std::string> paths;
  std::error_code no_folder;
  // With an error code, a missing folder gives no entries instead of an exception, and so an empty
  // list.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, no_folder)) {
    if (entry.path().extension() != kExtension) continue;
    // "clips/ui/star.clip" becomes "ui/star", the form that Load takes.
    paths.push_back(entry.path().lexically_relative(folder).replace_extension());
  }
  // The file system gives its entries in no particular order.
  std::ranges::sort(paths);
  return paths;
}
