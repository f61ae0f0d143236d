#pragma once

#include <string_view>

// The deal string of a level in assets/deals/<table>.txt, else the table's default deal, else nothing.
std::string_view FindDeal(std::string_view table, int level_id);

// This table alone has no default deal: an id without a row gives an empty text.
struct Draw1Cfg {
  static std::string_view GetLevelCfgOfId(int levelId) { return FindDeal("Draw1Cfg", levelId); }
};

struct Draw3Cfg {
  static std::string_view GetLevelCfgOfId(int levelId) { return FindDeal("Draw3Cfg", levelId); }
};

struct ChallengeCfg {
  static std::string_view GetLevelCfgOfId(int levelId) { return FindDeal("ChallengeCfg", levelId); }
};

struct TravelDraw1Cfg {
  static std::string_view GetLevelCfgOfId(int levelId) { return FindDeal("TravelDraw1Cfg", levelId); }
};

struct TravelDraw1HardCfg {
  static std::string_view GetLevelCfgOfId(int levelId) { return FindDeal("TravelDraw1HardCfg", levelId); }
};

struct TravelDraw3Cfg {
  static std::string_view GetLevelCfgOfId(int levelId) { return FindDeal("TravelDraw3Cfg", levelId); }
};

struct TravelDraw3HardCfg {
  static std::string_view GetLevelCfgOfId(int levelId) { return FindDeal("TravelDraw3HardCfg", levelId); }
};
