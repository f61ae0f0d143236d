#pragma once

// An item is named by its kind and its id. Save files hold these numbers: never change one.

enum class EThemeType {
  GameBG = 0,
  CardFG = 1,
  CardBG = 2,
  GameBGEffect = 3,
  CardClickEffect = 4,
};

enum class EThemeGameBG {
  ThemeGameBG_0 = 0,
  ThemeGameBG_1004 = 1,
  ThemeGameBG_1 = 2,
  ThemeGameBG_2 = 3,
  ThemeGameBG_1001 = 4,
  ThemeGameBG_1003 = 5,
  ThemeGameBG_1002 = 6,
  ThemeGameBG_1005 = 7,
  ThemeGameBG_1006 = 8,
  ThemeGameBG_1007 = 9,
  ThemeGameBG_1008 = 10,
  ThemeGameBG_1009 = 11,
  ThemeGameBG_1010 = 12,
  ThemeGameBg_1011 = 13,
  ThemeGameBg_1012 = 14,
  ThemeGameBg_1013 = 15,
  ThemeGameBg_1017 = 17,
  ThemeGameBg_1018 = 18,
  ThemeGameBg_1019 = 19,
  ThemeGameBg_1020 = 20,
  ThemeGameBg_1021 = 21,
  ThemeGameBG_2001 = 2001,
  ThemeGameBG_2002 = 2002,
  ThemeGameBG_2003 = 2003,
  ThemeGameBG_2004 = 2004,
  ThemeGameBG_2005 = 2005,
};

enum class EThemeCardFG {
  ThemeCardFG_0 = 0,
  ThemeCardFG_1 = 1,
  ThemeCardFG_2 = 2,
  ThemeCardFG_3 = 3,
};

enum class EThemeCardBG {
  ThemeCardBG_0 = 0,
  ThemeCardBG_1 = 1,
  ThemeCardBG_2 = 2,
  ThemeCardBG_3 = 3,
  ThemeCardBG_4 = 4,
};

enum class EThemeGameBgEffect {
  MapEffect_none = 0,
  MapEffect_bird = 1,
  MapEffect_sakura = 2,
  MapEffect_stars = 3,
  MapEffect_bubbles = 4,
  MapEffect_Green_leaves = 5,
  MapEffect_dandelion = 6,
  MapEffect_snow = 7,
  MapEffect_Light_spot = 8,
  MapEffect_sun = 9,
  MapEffect_Yellow_leaves = 10,
};

enum class EThemeCardClickEffect {
  ClickCardEff_none = 0,
  ClickCardEff_green = 1,
  ClickCardEff_red = 2,
  ClickCardEff_candies = 3,
  ClickCardEff_wood = 4,
  ClickCardEff_yellow = 5,
  ClickCardEff_sakura = 6,
  ClickCardEff_snowflake = 7,
};

enum class EThemeObtainType {
  Free = 0,        // owned by everyone
  Buy = 1,         // for gold
  Activity = 2,    // the last reward of a travel series
  DailyBonus = 3,  // a reward of the daily bonus
};
