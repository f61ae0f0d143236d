/*
 * Keeps the player's theme choices, purchases and red dots, and holds the card atlases during a
 * hand. Most access by kind goes through ShelfOf, which points into pThemeData at the selected id
 * and the unlocked list of that kind. Before Initialize the shelf is empty, so reads fall back to
 * defaults and writes do nothing. Changes are made in memory; SaveData is a separate step.
 */
#include "home/themes/theme_layer_manager.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "frame/save/vh_save_data.h"
#include "home/themes/theme_cfg.h"

void ThemeLayerManager::Initialize() {
  pThemeData = VHSaveData::Inst().LoadOrNew<ThemeMainData>(VHSaveDataType::ThemeMainData);
  nPreGameBgId = kNoBackground;
}

void ThemeLayerManager::SaveData() const {
  VHSaveData::Inst().SaveData(VHSaveDataType::ThemeMainData, pThemeData);
}

ThemeMainData::Shelf ThemeLayerManager::ShelfOf(EThemeType type) const {
  return pThemeData ? pThemeData->ShelfOf(type) : ThemeMainData::Shelf{};
}

int ThemeLayerManager::GetSelected(EThemeType type) const {
  const int* selected = ShelfOf(type).selected;
  return selected ? *selected : 0;
}

EThemeGameBgEffect ThemeLayerManager::GetThemeGameBgEff() const {
  // GetSelected would give 0 before Initialize; this getter names its own default instead.
  return pThemeData ? EThemeGameBgEffect{pThemeData->m_nGameEffectType} : EThemeGameBgEffect::MapEffect_bird;
}

void ThemeLayerManager::SetThemeItemSelected(EThemeType type, int id) {
  int* selected = ShelfOf(type).selected;
  // Choosing the same id again must not touch the previous background: after 2 and then 5,
  // nPreGameBgId is 2, and a second 5 leaves it so.
  if (!selected || *selected == id) return;
  if (type == EThemeType::GameBG) nPreGameBgId = EThemeGameBG{*selected};
  *selected = id;
}

bool ThemeLayerManager::CheckThemeItemIsUnlockedByTypeAndId(EThemeType type, int id) const {
  const std::vector<int>* unlocked = ShelfOf(type).unlocked;
  return unlocked && std::ranges::count(*unlocked, id) > 0;
}

void ThemeLayerManager::UnlockThemeItemByTypeAndId(EThemeType type, int id) {
  std::vector<int>* unlocked = ShelfOf(type).unlocked;
  // A repeated unlock neither adds a second entry nor lights the red dot again.
  if (!unlocked || CheckThemeItemIsUnlockedByTypeAndId(type, id)) return;
  unlocked->push_back(id);
  if (type == EThemeType::GameBG) SetRedDot(id, true);
}

bool ThemeLayerManager::BuyThemeItemByTypeAndId(EThemeType type, int id) {
  const auto config = ThemeCfg::GetThemeCommonCfgByTypeAndId(type, id);
  UserData& player = UserData::Instance();
  // All checks come before the gold is taken, so a refusal changes nothing. Ownership is not among
  // them: the caller asks first, as ThemeLayer::OnClickBuyBtn does, or the price is taken again.
  if (!config || !pThemeData || !player.CheckIsGoldEnough(config->price)) return false;
  player.AddGold(-config->price);
  EventManager::Dispatch(VHEventType::RefreshHomeLayer);
  UnlockThemeItemByTypeAndId(type, id);
  SetThemeItemSelected(type, id);
  return true;
}

void ThemeLayerManager::SetRedDot(int id, bool shown) {
  // Needs pThemeData; both callers have made sure of it.
  pThemeData->m_pGameBgShowRed[id] = shown;
  EventManager::Dispatch(VHEventType::ThemeGameBgRedRefresh);
}

void ThemeLayerManager::ClickGameBgItem(EThemeGameBG id) {
  const int key = static_cast<int>(id);
  // Only a background that has an entry is updated. Writing without this test would add one for
  // each background clicked.
  if (pThemeData && pThemeData->m_pGameBgShowRed.contains(key)) SetRedDot(key, false);
}

bool ThemeLayerManager::GetGameBgCanShowRed(EThemeGameBG id) const {
  const int key = static_cast<int>(id);
  // at() throws on a missing key, so contains() has to come first.
  return pThemeData && pThemeData->m_pGameBgShowRed.contains(key) && pThemeData->m_pGameBgShowRed.at(key);
}

bool ThemeLayerManager::GetGameBgBtnCanShowRedAll() const {
  return pThemeData &&
         std::ranges::any_of(pThemeData->m_pGameBgShowRed, [](auto& dot) { return dot.second; });
}

void ThemeLayerManager::SetPreviewBG(EThemeGameBG id) {
  // The id outlives ClosePreview, which clears just the flag, so IsPreviewState tells whether it
  // counts.
  nPreViewBG = id;
  isPreviewState = true;
}

void ThemeLayerManager::InitGameSpriteAtlas(const Object& owner, Action callback) {
  const ThemeCardFgConfig face = ThemeCfg::GetThemeCardFgCfgOfId(GetThemeCardFg());
  m_pCardSuitFgHandle = LoadAssetAsync<Atlas>(face.GetCardSuitSpriteAtlas());
  // ThemeLayer::OnHideLayer takes this handle as the sign of a running hand, so it must stay valid
  // until LeaveGame.
  m_pCardSuitBgHandle = LoadAssetAsync<Atlas>(ThemeCardBgConfig::kAtlas);
  if (callback) m_pCardSuitBgHandle.OnComplete(owner, std::move(callback));
}

void ThemeLayerManager::LeaveGame() {
  m_pCardSuitFgHandle.Release();
  m_pCardSuitBgHandle.Release();
}

Sprite ThemeLayerManager::LoadSprite(const std::shared_ptr<const Atlas>& atlas,
                                     std::string_view sprite_name) {
  // A null atlas gives an empty sprite, which the caller has to test before use.
  return atlas ? atlas->GetSprite(sprite_name) : Sprite();
}

void ThemeLayerManager::SetThemeItemImage(Image& image, std::string_view sprite_name,
                                          const std::string& atlas_path) {
  if (const Sprite icon = pAllThemeAtlasDic.GetSprite(atlas_path, sprite_name)) image.SetSprite(icon);
}
