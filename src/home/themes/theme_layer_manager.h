#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/atlas_cache.h"
#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "home/themes/theme_main_data.h"

class Image;

// Which theme items the player uses and owns. Until Initialize nothing is owned and nothing can be changed.
class ThemeLayerManager : public Singleton<ThemeLayerManager> {
 public:
  static constexpr EThemeGameBG kNoBackground{-1};

  void Initialize();
  void SaveData() const;

  EThemeGameBG GetThemeGameBg() const { return EThemeGameBG{GetSelected(EThemeType::GameBG)}; }
  EThemeCardFG GetThemeCardFg() const { return EThemeCardFG{GetSelected(EThemeType::CardFG)}; }
  EThemeCardBG GetThemeCardBg() const { return EThemeCardBG{GetSelected(EThemeType::CardBG)}; }
  EThemeGameBgEffect GetThemeGameBgEff() const;
  EThemeCardClickEffect GetThemeCardClickEff() const {
    return EThemeCardClickEffect{GetSelected(EThemeType::CardClickEffect)};
  }
  EThemeGameBG GetThemePreGameBg() const { return nPreGameBgId; }  // the one before, or kNoBackground
  int GetSelected(EThemeType type) const;

  // Selecting announces nothing and asks for no ownership.
  void SetThemeGameBg(EThemeGameBG id) { SetThemeItemSelected(EThemeType::GameBG, static_cast<int>(id)); }
  void SetThemeCardFg(EThemeCardFG id) { SetThemeItemSelected(EThemeType::CardFG, static_cast<int>(id)); }
  void SetThemeCardBg(EThemeCardBG id) { SetThemeItemSelected(EThemeType::CardBG, static_cast<int>(id)); }
  void SetThemeGameBgEff(EThemeGameBgEffect id) {
    SetThemeItemSelected(EThemeType::GameBGEffect, static_cast<int>(id));
  }
  void SetThemeCardClickEff(EThemeCardClickEffect id) {
    SetThemeItemSelected(EThemeType::CardClickEffect, static_cast<int>(id));
  }
  void SetThemeItemSelected(EThemeType type, int id);

  // Bought or won; false for a free item.
  bool CheckThemeItemIsUnlockedByTypeAndId(EThemeType type, int id) const;
  void UnlockThemeItemByTypeAndId(EThemeType type, int id);
  // Takes the price, unlocks and selects. False, and nothing changes, when the gold falls short.
  bool BuyThemeItemByTypeAndId(EThemeType type, int id);

  // The red dot on a background that is new to the player.
  void ClickGameBgItem(EThemeGameBG id);
  bool GetGameBgCanShowRed(EThemeGameBG id) const;
  bool GetGameBgBtnCanShowRedAll() const;

  // Asks the theme screen to open on one background.
  void SetPreviewBG(EThemeGameBG id);
  EThemeGameBG GetPreviewGameBG() const { return nPreViewBG; }
  bool IsPreviewState() const { return isPreviewState; }
  void ClosePreview() { isPreviewState = false; }

  // Loads the card atlases for a hand and holds them until LeaveGame. The callback waits for the backs only.
  void InitGameSpriteAtlas(const Object& owner, Action callback);
  void LeaveGame();
  static Sprite LoadSprite(const std::shared_ptr<const Atlas>& atlas, std::string_view sprite_name);
  void UnLoadAllSprite() { m_pAllCardSpriteDic.clear(); }

  // The icons of the theme screen. An unknown sprite leaves the image as it is.
  void SetThemeItemImage(Image& image, std::string_view sprite_name, const std::string& atlas_path);
  void ReleaseAllThemeRes() { pAllThemeAtlasDic.Clear(); }

  std::unique_ptr<ThemeMainData> pThemeData;
  AssetHandle<Atlas> m_pCardSuitBgHandle;
  AssetHandle<Atlas> m_pCardSuitFgHandle;

 private:
  ThemeMainData::Shelf ShelfOf(EThemeType type) const;
  void SetRedDot(int id, bool shown);

  EThemeGameBG nPreViewBG{};
  bool isPreviewState = false;
  EThemeGameBG nPreGameBgId = kNoBackground;
  AtlasCache pAllThemeAtlasDic;
  std::map<std::string, Sprite> m_pAllCardSpriteDic;
};
