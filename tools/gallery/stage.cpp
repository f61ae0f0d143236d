/*
 * Keeps the sorted list of scenes and plays one at a time against a temporary data folder. Play
 * fills in the options, runs the scene's function and gathers faults from Snap, from a DriverError
 * and from the missing assets.
 */
#include "gallery/stage.h"

#include <fmt/core.h>

#include <algorithm>

#include "drive/inspect.h"
#include "engine/assets/assets.h"
#include "engine/platform/files.h"
#include "frame/layers/layer_management.h"

namespace {

constexpr int kLongestStartSeconds = 20;

// A local static exists by its first use, so scenes can register from any file during static
// initialization.
std::vector<GalleryScene>& Scenes() {
  static std::vector<GalleryScene> scenes;
  return scenes;
}

}  // namespace

const std::vector<GalleryScene>& GalleryScenes() { return Scenes(); }

// Inserts in name order, equal names in order of arrival. The result only gives GALLERY_SCENE a
// value to initialize its static with.
bool AddGalleryScene(GalleryScene scene) {
  const auto place = std::ranges::upper_bound(Scenes(), scene.name, {}, &GalleryScene::name);
  Scenes().insert(place, std::move(scene));
  return true;
}

std::vector<std::string> Stage::Play(const GalleryScene& scene, AppOptions options, OnSnap on_snap) {
  const std::string folder = options.data_dir = DataFolder::MakeTemporary();
  // Fixed defaults for whatever the caller left unset make pictures repeatable.
  if (!options.seed) options.seed = 1;
  if (!options.now) options.now = DateTime(2026, 3, 14, 9);
  if (!options.language) options.language = "English";

  Stage stage;
  stage.options = std::move(options);
  stage.name_ = scene.name;
  stage.on_snap_ = std::move(on_snap);
  try {
    scene.play(stage);
    // Skipped when the scene throws.
    if (!stage.has_snapped_) stage.Snap();
  } catch (const DriverError& error) {
    stage.faults_.push_back(fmt::format("{}: {}", scene.name, error.what()));
  }
  for (const std::string& missing : MissingAssets()) {
    stage.faults_.push_back(fmt::format("{}: missing {}", scene.name, missing));
  }
  // The game stops before its data folder goes.
  stage.Stop();
  files::Delete(folder);
  return std::move(stage.faults_);
}

void Stage::Start() {
  Driver::Start(options);
  Wait(0.5);
  for (int second = 0; second < kLongestStartSeconds && IsShowing("LogoLayer"); ++second) Wait(1);
}

void Stage::StartBare() {
  StartAtHome();
  LayerManagement::Instance().RemoveAllCommonLayer();
  Step();
}

void Stage::Snap(const std::string& suffix) {
  has_snapped_ = true;
  const std::string name = suffix.empty() ? name_ : name_ + "_" + suffix;
  for (const ShownText& text : ShownTexts()) {
    if (text.overflow)
      faults_.push_back(fmt::format("{}: {} does not fit: \"{}\"", name, text.name, text.text));
  }
  if (on_snap_) on_snap_(name, *this);
}
