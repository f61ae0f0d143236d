/*
 * Brings saved theme choices in line with the theme table: Repair goes through the kinds and
 * corrects the fields that ShelfOf points to.
 */
#include "home/themes/theme_main_data.h"

#include "home/themes/theme_cfg.h"

using enum EThemeType;

bool ThemeMainData::Repair() {
  for (const EThemeType type : {GameBG, CardFG, CardBG, GameBGEffect, CardClickEffect}) {
    const Shelf shelf = ShelfOf(type);
    // An unknown selection falls back to item 0; unknown owned ids are erased and the rest keep
    // their order.
    if (!ThemeCfg::Has(type, *shelf.selected)) *shelf.selected = 0;
    std::erase_if(*shelf.unlocked, [type](int id) { return !ThemeCfg::Has(type, id); });
  }
  // The dot of an unknown background could never be tapped away.
  std::erase_if(m_pGameBgShowRed, [](const auto& dot) { return !ThemeCfg::Has(GameBG, dot.first); });
  return true;
}

// The pointers lead into this object and must not outlive it.
ThemeMainData::Shelf ThemeMainData::ShelfOf(EThemeType type) {
  switch (type) {
    case GameBG: return {&m_nGameBgType, &m_pGameBgUnlocked};
    case CardFG: return {&m_nCardFaceType, &m_pCardFaceUnlocked};
    case CardBG: return {&m_nCardBgType, &m_pCardBgUnlocked};
    case GameBGEffect: return {&m_nGameEffectType, &m_pGameEffectUnlocked};
    case CardClickEffect: return {&m_nCardClickEffectType, &m_pCardClickEffectUnlocked};
  }
  return {};
}
