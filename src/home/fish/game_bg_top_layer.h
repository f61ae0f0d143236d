#pragma once

#include "engine/assets/asset_handle.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class Template;

// Lies over the rest of the background, and splashes where a fish was touched.
class GameBgTopLayer : public Component {
 public:
  static constexpr char kSplashTemplate[] = "Prefabs/touchFishSpine";

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTouchFish(Vec2 world_position, float scale);

  AssetHandle<Template> m_pTouchFishHandle;
};
