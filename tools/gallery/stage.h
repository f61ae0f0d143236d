#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "frame/layers/layer_name.h"

class Stage;

struct GalleryScene {
  std::string name;
  void (*play)(Stage& stage);
};

// A new player's game, which a scene brings into a telling state with the calls of Driver.
class Stage : public Driver {
 public:
  using OnSnap = std::function<void(const std::string& name, Stage& stage)>;

  // Plays a scene on a data folder of its own. Gives what is wrong with it: texts that overflow or lack a
  // glyph, missing assets, and a call that could not be carried out.
  static std::vector<std::string> Play(const GalleryScene& scene, AppOptions options,
                                       OnSnap on_snap = nullptr);

  // Starts the game and waits for its first screen.
  void Start();
  // See Driver::StartAtHome.
  void StartAtHome(const Action& prepare = nullptr) { Driver::StartAtHome(options, prepare); }
  void StartAtTable(const Action& prepare = nullptr) { Driver::StartAtTable(options, prepare); }
  // Starts the game, and then closes every screen.
  void StartBare();
  // Takes the picture "<scene>_<suffix>" now. A scene without any gets one at its end.
  void Snap(const std::string& suffix = {});

  AppOptions options;  // change them before the start

 private:
  std::string name_;
  OnSnap on_snap_;
  bool has_snapped_ = false;
  std::vector<std::string> faults_;
};

// By name.
const std::vector<GalleryScene>& GalleryScenes();
bool AddGalleryScene(GalleryScene scene);

// GALLERY_SCENE(quit_dialog) { stage.StartBare(); stage.Open(ELayerName::QuitGameLayer); }
#define GALLERY_SCENE(name)                                                   \
  static void Play_##name(Stage& stage);                                      \
  static const bool has_scene_##name = AddGalleryScene({#name, Play_##name}); \
  static void Play_##name(Stage& stage)
