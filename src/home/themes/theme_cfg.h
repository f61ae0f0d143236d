#pragma once

#include <memory>
#include <vector>

#include "home/themes/theme_config.h"

// The catalogue of theme items. An unknown id gives a plain, free item of its kind.
class ThemeCfg {
 public:
  static ThemeGameBgConfig GetThemeGameBGCfgOfId(EThemeGameBG id);
  static ThemeCardFgConfig GetThemeCardFgCfgOfId(EThemeCardFG id);
  static ThemeCardBgConfig GetThemeCardBgCfgOfId(EThemeCardBG id);
  static ThemeGameBgEffConfig GetThemeGameBgEffCfgOfId(EThemeGameBgEffect id);
  static ThemeCardClickEffConfig GetThemeCardClickEffCfgOfId(EThemeCardClickEffect id);
  // Null for an unknown kind.
  static std::unique_ptr<ThemeConfigDataBase> GetThemeCommonCfgByTypeAndId(EThemeType type, int id);

  static std::vector<ThemeGameBgConfig> GetAllThemeGameBgConfigListBySort();
  static std::vector<int> IdsOf(EThemeType type);  // ascending
  static bool Has(EThemeType type, int id);
};
