/*
 * Draws the preview side of ThemeLayer. The handlers are called by OnShow for the current choices
 * and by the preview events of the list rows. Each looks up the config, updates the offer through
 * RefreshUnlockState and then changes its picture. Card faces and backs are set at once from the
 * icon atlas, while backgrounds, fish maps and scene effects load asynchronously into handles of
 * the layer.
 */
#include "engine/assets/atlas.h"
#include "engine/assets/template.h"
#include "engine/motion/clip.h"
#include "frame/kit/kit.h"
#include "home/fish/fish_speak_manager.h"
#include "home/themes/theme_cfg.h"
#include "home/themes/theme_layer.h"
#include "home/themes/theme_layer_manager.h"

// A preview leaves a picture that it already shows alone, but the offer always follows the latest choice:
// otherwise one tab's price would stay up over another tab's item.

namespace {

void ShowIcon(Image& image, const ThemeConfigDataBase& config) {
  ThemeLayerManager::Inst().SetThemeItemImage(image, config.iconName, config.GetIconSpriteAtlas());
}

}  // namespace

void ThemeLayer::OnGameBGPreview(EThemeGameBG id, bool owned) {
  const ThemeGameBgConfig config = ThemeCfg::GetThemeGameBGCfgOfId(id);
  RefreshUnlockState(owned, config);
  // Stores the new id and compares the old one in a single step: with 2 on show, choosing 5
  // returns 2 and loads, and choosing 5 again returns 5 and stops here.
  if (std::exchange(m_nCurPreviewGameBg, id) == id) return;
  // Decoding takes a few frames, during which the old picture stays.
  pPreViewGameBgHandleNew.Release();
  pPreViewGameBgHandleNew = LoadAssetAsync<Atlas>(config.GetResPath());
  // The config is local and gone by the time the load ends, so the sprite name is copied into the
  // callback. A missing sprite leaves the old picture up.
  pPreViewGameBgHandleNew.OnComplete(*this, [this, name = config.resName] {
    const Sprite picture = ThemeLayerManager::LoadSprite(pPreViewGameBgHandleNew.Result(), name);
    if (picture) m_pPreviewGameBg->SetSprite(picture);
  });
  ShowFishMap(config);
}

void ThemeLayer::ShowFishMap(const ThemeGameBgConfig& config) {
  // The old map goes before its template is released, and also when the new background has none.
  m_pPreviewBgExtraRoot->DestroyChildren();
  pPreviewGameBgExtraHandle.Release();
  if (config.fishExtraMap.empty()) return;
  pPreviewGameBgExtraHandle = LoadAssetAsync<Template>(config.GetFishExtraMapPath());
  pPreviewGameBgExtraHandle.OnComplete(*this, [this] {
    Node* map = Instantiate(pPreviewGameBgExtraHandle, *m_pPreviewBgExtraRoot);
    if (!map) return;
    // The map is decoration here, so it must not take taps from the screen, and its speech is
    // switched off.
    map->SetHitTestable(false);
    if (auto* speech = map->GetInChildren<FishSpeakManager>()) speech->SetActive(false);
  });
}

void ThemeLayer::OnCardFGPreview(EThemeCardFG id, bool owned) {
  const ThemeCardFgConfig config = ThemeCfg::GetThemeCardFgCfgOfId(id);
  RefreshUnlockState(owned, config);
  ShowIcon(*m_pCardFg, config);
}

void ThemeLayer::OnCardBGPreview(EThemeCardBG id, bool owned) {
  const ThemeCardBgConfig config = ThemeCfg::GetThemeCardBgCfgOfId(id);
  RefreshUnlockState(owned, config);
  ShowIcon(*m_pCardBg, config);
}

void ThemeLayer::OnGameBGEffectPreview(EThemeGameBgEffect id, bool owned) {
  const ThemeGameBgEffConfig config = ThemeCfg::GetThemeGameBgEffCfgOfId(id);
  RefreshUnlockState(owned, config);
  if (std::exchange(m_nCurPreviewGameBgEffect, id) == id) return;
  const bool shown = id != EThemeGameBgEffect::MapEffect_none;
  // The player drops its clip before the handle is released. For MapEffect_none it is also hidden
  // and nothing is loaded; otherwise it stays empty until the clip arrives.
  m_pGameBgEffectSpine->ClearClip().SetActive(shown);
  pPreviewGameBgEffHandle.Release();
  if (!shown) return;
  pPreviewGameBgEffHandle = LoadAssetAsync<Clip>(config.GetGameBgEffSpinePath());
  pPreviewGameBgEffHandle.OnComplete(
      *this, [this] { m_pGameBgEffectSpine->SetClip(pPreviewGameBgEffHandle.Result()).Loop("idle"); });
}

void ThemeLayer::OnCardClickEffPreview(EThemeCardClickEffect id, bool owned) {
  const ThemeCardClickEffConfig config = ThemeCfg::GetThemeCardClickEffCfgOfId(id);
  RefreshUnlockState(owned, config);
  if (std::exchange(m_nCurPreviewCardClickEffect, id) == id) return;
  // The click effects share one player, so a change needs no load, just another animation: a
  // resName of "a" loops "a_finger".
  m_pCardClickEffectSpine->Stop();
  if (id != EThemeCardClickEffect::ClickCardEff_none)
    m_pCardClickEffectSpine->Loop(config.GetPreviewSpineName());
}

void ThemeLayer::RefreshUnlockState(bool owned, const ThemeConfigDataBase& config) {
  using enum EThemeObtainType;
  // Ownership is treated as Free, which hides both button and tip. An unowned Activity item gives
  // no button but the mission tip; an unowned Buy item gives the button, and the tip's text is set
  // but stays hidden.
  const EThemeObtainType way = owned ? Free : config.eObtainType;
  m_pBuyBtn->SetActive(way == Buy);
  m_pBtnPriceTex->SetText(std::to_string(config.price));
  kit::BoxOf(*m_pActivityTip).SetActive(way == Activity || way == DailyBonus);
  kit::SetKey(*m_pActivityTip, way == Activity ? txt::kCompleteMissionToGet : txt::kCompleteDailyBonusToGet);
}
