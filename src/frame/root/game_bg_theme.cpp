/*
 * Swaps the theme-dependent parts of the background: the picture, the fish map and the looping
 * effect. Each part has its own asset handle, released before the next load begins, and takes its
 * result in a completion callback. ApplyChosenTheme feeds the manager's current choices through
 * the same two handlers that deal with a single change, and the picture handler goes on to the
 * fish map.
 */
#include "engine/assets/atlas.h"
#include "engine/assets/template.h"
#include "engine/motion/clip.h"
#include "engine/motion/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "frame/root/game_bg_layer.h"
#include "home/fish/fish_maps.h"
#include "home/fish/fish_speak_type.h"
#include "home/themes/theme_cfg.h"
#include "home/themes/theme_layer_manager.h"

bool GameBgLayer::FishAreTooCostly() {
  return UserData::Instance().GetDeviceQualityIsLow() && HasFish(ThemeLayerManager::Inst().GetThemeGameBg());
}

void GameBgLayer::ApplyChosenTheme() {
  OnThemeGameBgChanged(ThemeLayerManager::Inst().GetThemeGameBg());
  OnThemeGameBgEffChanged(ThemeLayerManager::Inst().GetThemeGameBgEff());
}

// Releasing a load also drops its callback, so of two quick changes the later one always wins.
void GameBgLayer::OnThemeGameBgChanged(EThemeGameBG id) {
  // When the manager's previous theme is already `id`, neither the picture nor the fish map is
  // loaded again.
  if (ThemeLayerManager::Inst().GetThemePreGameBg() == id) return;
  const ThemeGameBgConfig config = ThemeCfg::GetThemeGameBGCfgOfId(id);
  pGameBgHandle.Release();
  pGameBgHandle = LoadAssetAsync<Atlas>(config.GetResPath());
  pGameBgHandle.OnComplete(*this, [this, name = config.resName] {
    const Sprite picture = ThemeLayerManager::LoadSprite(pGameBgHandle.Result(), name);
    if (picture) m_pGameBg->SetSprite(picture);
  });
  ShowFishMap(id);
}

void GameBgLayer::ShowFishMap(EThemeGameBG id) {
  for (Node* child : m_pBgExtraRoot->Children()) {
    // The child named "Button" shares this root with the maps but must outlive a change of theme.
    if (child->Name() != "Button") child->Destroy();
  }
  // Released before the check for a map, so that a theme without one also drops the load of the
  // theme before it.
  pGameBgExtraHandle.Release();
  const ThemeGameBgConfig config = ThemeCfg::GetThemeGameBGCfgOfId(id);
  if (config.fishExtraMap.empty()) return;
  pGameBgExtraHandle = LoadAssetAsync<Template>(config.GetFishExtraMapPath());
  pGameBgExtraHandle.OnComplete(*this, [this, id] {
    Instantiate(pGameBgExtraHandle, *m_pBgExtraRoot);
    if (HasFish(id)) EventManager::Dispatch(VHEventType::OnSetFishSpeak, EFishSpeakType::ChangeBG);
  });
}

void GameBgLayer::OnThemeGameBgEffChanged(EThemeGameBgEffect id) {
  const bool shown = id != EThemeGameBgEffect::MapEffect_none;
  // The player lets go of its clip before the handle is released. For MapEffect_none it stays
  // hidden and nothing is loaded.
  m_pGameBgEffectSpine->ClearClip().SetActive(shown);
  pGameBgEffHandle.Release();
  if (!shown) return;
  pGameBgEffHandle = LoadAssetAsync<Clip>(ThemeCfg::GetThemeGameBgEffCfgOfId(id).GetGameBgEffSpinePath());
  pGameBgEffHandle.OnComplete(
      *this, [this] { m_pGameBgEffectSpine->SetClip(pGameBgEffHandle.Result()).Loop("idle"); });
}
