/*
 * Holds the fixed tables of themes and turns their rows into the config types the rest of the game
 * uses. Each typed getter finds a row by id with Find and copies it with ConfigOf; an unknown id
 * yields a fallback row, not an error. GetThemeCommonCfgByTypeAndId wraps the same getters for
 * callers that know the type only at run time. IdsOf and Has read the tables directly through
 * RowsOf, so they tell which ids truly exist.
 */
#include "home/themes/theme_cfg.h"

#include <algorithm>
#include <span>

namespace {

using enum EThemeObtainType;

// One shape for all the tables; the last three fields have defaults, so the other tables can leave
// them out.
struct Row {
  int id;
  EThemeObtainType obtain;
  int price;
  const char* res_name;
  const char* icon_name;
  // Backgrounds only.
  int sort_index = 0;
  const char* fish_map = "";
  const char* travel_picture = "";
};

// Ids have gaps (there is no 16, and 2001 follows 21), so a row must be found by its id and never
// by its position. The sort index sets the order of display apart from the id: id 7 with 1005
// comes right after id 3 with 1004, ahead of id 4 with 2001.
constexpr Row kBackgrounds[] = {
    {0, Free, 0, "SimpleBGLayer1", "bg_1", 1001},
    {1, Free, 0, "FishMap2", "bg_30", 1002, "FishMap2"},
    {2, Free, 0, "FishMap1", "bg_28", 1003, "FishMap1"},
    {3, Free, 0, "SimpleBGLayer2", "bg_2", 1004},
    {4, Buy, 1000, "GameBGLayer6", "bg_6", 2001},
    {5, Buy, 1000, "GameBGLayer12", "bg_12", 2002},
    {6, Buy, 1200, "GameBGLayer11", "bg_11", 2003},
    {7, Free, 0, "SimpleBGLayer3", "bg_3", 1005},
    {8, Buy, 1000, "GameBGLayer3", "bg_4", 2004},
    {9, Buy, 1200, "GameBGLayer7", "bg_7", 2005},
    {10, Buy, 1200, "GameBGLayer14", "bg_14", 2006},
    {11, Buy, 1500, "GameBGLayer13", "bg_13", 2007},
    {12, Buy, 1000, "GameBGLayer15", "bg_15", 2008},
    {13, DailyBonus, 0, "GameBGLayer1", "bg_daily_1", 1007},
    {14, DailyBonus, 0, "FishMap3", "bg_fish_3", 1008, "FishMap3"},
    {15, Free, 0, "GameBGLayer16", "bg_16", 1009},
    {17, Buy, 1500, "GameBGLayer17", "bg_17", 2012, "Theme17"},
    {18, Free, 0, "GameBGLayer18", "bg_18", 1010},
    {19, Buy, 1000, "GameBGLayer19", "bg_19", 2013},
    {20, Buy, 1200, "GameBGLayer20", "bg_20", 2014},
    {21, Buy, 1400, "GameBGLayer21", "bg_21", 2015},
    {2001, Activity, 10, "ActivityBGLayer_America", "bg_America", 3001, "", "Vayren_America"},
    {2002, Activity, 10, "ActivityBGLayer_Japan", "bg_Japan", 3002, "", "Vayren_Japan"},
    {2003, Activity, 10, "ActivityBGLayer_Italy", "bg_Italy", 3003, "", "Vayren_Italy"},
    {2004, Activity, 10, "ActivityBGLayer_Halloween", "bg_Halloween", 3004, "Halloween", "Vayren_Halloween"},
    {2005, Activity, 10, "ActivityBGLayer_Christmas", "bg_Christmas", 3005, "Christmas", "Vayren_Christmas"},
};

constexpr Row kCardFaces[] = {
    {0, Free, 0, "cardFace0", "CardFace_0"},
    {1, Free, 0, "cardFace1", "CardFace_1"},
    {2, Buy, 1200, "cardFace2", "CardFace_2"},
    {3, Buy, 1500, "cardFace3", "CardFace_3"},
};

// The first row doubles as the fallback for an unknown id, as it does in the two effect tables
// below, so it must stay one that suits everybody.
constexpr Row kCardBacks[] = {
    {0, Free, 0, "cardback_0", "cardback_0"},   {1, Free, 0, "cardback_1", "cardback_1"},
    {2, Free, 0, "cardback_2", "cardback_2"},   {3, Buy, 1000, "cardback_3", "cardback_3"},
    {4, Buy, 1000, "cardback_4", "cardback_4"},
};

constexpr Row kBackgroundEffects[] = {
    {0, Free, 0, "none", "bgEff_none"},
    {1, Free, 0, "bird", "bgEff_bird"},
    {2, Buy, 1000, "sakura", "bgEff_sakura"},
    {3, Buy, 1000, "stars", "bgEff_stars"},
    {4, Buy, 1200, "bubbles", "bgEff_bubbles"},
    {5, Free, 0, "Green_leaves", "bgEff_GreenLeaves"},
    {6, Free, 0, "dandelion", "bgEff_dandelion"},
    {7, Buy, 1500, "snow", "bgEff_snow"},
    {8, Free, 0, "Light_spot", "bgEff_LightSpot"},
    {9, Buy, 1500, "sun", "bgEff_sun"},
    {10, Buy, 1200, "Yellow_leaves", "bgEff_YellowLeaves"},
};

constexpr Row kClickEffects[] = {
    {0, Free, 0, "", "cardEff_none"},           {1, Free, 0, "green", "cardEff_green"},
    {2, Free, 0, "red", "cardEff_red"},         {3, Buy, 1000, "candies", "cardEff_candies"},
    {4, Buy, 1200, "wood", "cardEff_wood"},     {5, Buy, 1200, "yellow", "cardEff_yellow"},
    {6, Buy, 1500, "sakura", "cardEff_sakura"}, {7, Buy, 1500, "snowflake", "cardEff_snowflake"},
};

// The answer for an id that kBackgrounds lacks. It carries id 0 and not the id asked for, and its
// sort index is 0 where the real row 0 has 1001.
constexpr Row kUnknownBackground = {0, Free, 0, "SimpleBGLayer1", "bg_1"};
constexpr Row kUnknownCardFace = {0, Free, 0, "", "CardFace_0"};

std::span<const Row> RowsOf(EThemeType type) {
  switch (type) {
    case EThemeType::GameBG: return kBackgrounds;
    case EThemeType::CardFG: return kCardFaces;
    case EThemeType::CardBG: return kCardBacks;
    case EThemeType::GameBGEffect: return kBackgroundEffects;
    case EThemeType::CardClickEffect: return kClickEffects;
  }
  // Reached only by a value outside the cases above; the empty span makes IdsOf return nothing and
  // Has return false.
  return {};
}

template <class Id>
const Row& Find(std::span<const Row> rows, Id id, const Row& fallback) {
  // Compares as int, since the ids come in as enums of different types. The result refers to the
  // table or to the fallback, so the fallback must outlive the call; the ones passed here are
  // constants of this namespace.
  const auto row = std::ranges::find(rows, static_cast<int>(id), &Row::id);
  return row == rows.end() ? fallback : *row;
}

template <class Config>
Config ConfigOf(const Row& row) {
  Config config;
  // Each config type has its own enum for eType, and decltype picks it, so one template serves
  // them all.
  config.eType = static_cast<decltype(config.eType)>(row.id);
  config.eObtainType = row.obtain;
  config.price = row.price;
  config.resName = row.res_name;
  config.iconName = row.icon_name;
  return config;
}

// Config and Id are both deduced from the getter passed in. The config is made on the heap in its
// full type and handed out as a pointer to the base.
template <class Config, class Id>
std::unique_ptr<ThemeConfigDataBase> Boxed(Config (*lookup)(Id), int id) {
  return std::make_unique<Config>(lookup(static_cast<Id>(id)));
}

}  // namespace

ThemeGameBgConfig ThemeCfg::GetThemeGameBGCfgOfId(EThemeGameBG id) {
  // The three fields that only backgrounds have are added after the common ones: id 2001 gets
  // price 10 from ConfigOf, then sort index 3001 and the picture "Vayren_America".
  const Row& row = Find(kBackgrounds, id, kUnknownBackground);
  auto config = ConfigOf<ThemeGameBgConfig>(row);
  config.sortIndex = row.sort_index;
  config.fishExtraMap = row.fish_map;
  config.vayrenActivityPic = row.travel_picture;
  return config;
}

ThemeCardFgConfig ThemeCfg::GetThemeCardFgCfgOfId(EThemeCardFG id) {
  return ConfigOf<ThemeCardFgConfig>(Find(kCardFaces, id, kUnknownCardFace));
}

ThemeCardBgConfig ThemeCfg::GetThemeCardBgCfgOfId(EThemeCardBG id) {
  return ConfigOf<ThemeCardBgConfig>(Find(kCardBacks, id, kCardBacks[0]));
}

ThemeGameBgEffConfig ThemeCfg::GetThemeGameBgEffCfgOfId(EThemeGameBgEffect id) {
  return ConfigOf<ThemeGameBgEffConfig>(Find(kBackgroundEffects, id, kBackgroundEffects[0]));
}

ThemeCardClickEffConfig ThemeCfg::GetThemeCardClickEffCfgOfId(EThemeCardClickEffect id) {
  return ConfigOf<ThemeCardClickEffConfig>(Find(kClickEffects, id, kClickEffects[0]));
}

// Null means an unknown type. An unknown id still gives a config, that of the fallback, so a
// result that is not null does not prove that the id exists.
std::unique_ptr<ThemeConfigDataBase> ThemeCfg::GetThemeCommonCfgByTypeAndId(EThemeType type, int id) {
  switch (type) {
    case EThemeType::GameBG: return Boxed(GetThemeGameBGCfgOfId, id);
    case EThemeType::CardFG: return Boxed(GetThemeCardFgCfgOfId, id);
    case EThemeType::CardBG: return Boxed(GetThemeCardBgCfgOfId, id);
    case EThemeType::GameBGEffect: return Boxed(GetThemeGameBgEffCfgOfId, id);
    case EThemeType::CardClickEffect: return Boxed(GetThemeCardClickEffCfgOfId, id);
  }
  return nullptr;
}

std::vector<ThemeGameBgConfig> ThemeCfg::GetAllThemeGameBgConfigListBySort() {
  std::vector<ThemeGameBgConfig> configs;
  for (const Row& row : kBackgrounds) configs.push_back(GetThemeGameBGCfgOfId(EThemeGameBG{row.id}));
  // Ascending by sortIndex. The sort is not stable, so the order is fixed only while no two
  // backgrounds share an index.
  std::ranges::sort(configs, {}, &ThemeGameBgConfig::sortIndex);
  return configs;
}

// Gives the ids in the order of the table, which for backgrounds is not the order of display.
std::vector<int> ThemeCfg::IdsOf(EThemeType type) {
  std::vector<int> ids;
  for (const Row& row : RowsOf(type)) ids.push_back(row.id);
  return ids;
}

// The way to tell a real id from a fallback: for background 16 this is false, while the getter
// returns a config with id 0.
bool ThemeCfg::Has(EThemeType type, int id) { return std::ranges::count(RowsOf(type), id, &Row::id) > 0; }
