#pragma once

#include <string>

#include "home/themes/theme_types.h"

// How one theme item is obtained, and the assets that show it.
struct ThemeConfigDataBase {
  virtual ~ThemeConfigDataBase() = default;

  virtual std::string GetResPath() const { return ""; }
  // The atlas that holds `iconName`.
  virtual std::string GetIconSpriteAtlas() const { return "SpriteAtlas/ThemeLayer"; }

  EThemeObtainType eObtainType = EThemeObtainType::Free;
  std::string iconName;
  std::string resName;
  int price = 0;
};

struct ThemeGameBgConfig : ThemeConfigDataBase {
  // An atlas whose sprite `resName` is the whole background.
  std::string GetResPath() const override { return "Theme/GameBg/" + resName; }
  std::string GetFishExtraMapPath() const { return "Prefabs/Components/Theme/FishMap/" + fishExtraMap; }
  std::string GetVayrenPicSpriteAtlasPath() const { return "SpriteAtlas/" + vayrenActivityPic; }

  EThemeGameBG eType{};
  std::string fishExtraMap;       // what moves over the background; empty for none
  std::string vayrenActivityPic;  // its picture in the travel series; empty for none
  int sortIndex = 0;
};

struct ThemeCardFgConfig : ThemeConfigDataBase {
  // The blank face, a sprite of the face's own atlas.
  std::string GetResPath() const override { return resName; }
  std::string GetCardSuitSpriteAtlas() const {
    return "SpriteAtlas/CardSuit_" + std::to_string(static_cast<int>(eType));
  }

  EThemeCardFG eType{};
};

struct ThemeCardBgConfig : ThemeConfigDataBase {
  static constexpr char kAtlas[] = "SpriteAtlas/CardSuitBg";  // holds every back

  std::string GetIconSpriteAtlas() const override { return kAtlas; }

  EThemeCardBG eType{};
};

struct ThemeGameBgEffConfig : ThemeConfigDataBase {
  // A clip that loops "idle".
  std::string GetGameBgEffSpinePath() const { return "Theme/Map/MapEffect_" + resName + "_SkeletonData"; }

  EThemeGameBgEffect eType{};
};

struct ThemeCardClickEffConfig : ThemeConfigDataBase {
  // One template holds every click effect, each as the animation `resName`.
  std::string GetResPath() const override { return "Prefabs/Components/Theme/CardClickEffSpine"; }
  std::string GetPreviewSpineName() const { return resName + "_finger"; }

  EThemeCardClickEffect eType{};
};
