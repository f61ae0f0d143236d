#pragma once

// The kind of a hand, which picks its deal table. Save files hold these numbers.
enum class EDrawType {
  Draw1Cfg = 0,
  Draw3Cfg = 1,
  ChallengeCfg = 2,
  TravelDraw1SimpleCfg = 3,
  TravelDraw1CommonCfg = 4,
  TravelDraw3SimpleCfg = 5,
  TravelDraw3CommonCfg = 6,
  TravelDraw1HardCfg = 7,
  TravelDraw3HardCfg = 8,
  TravelDraw1Hard2Cfg = 9,
  TravelDraw3Hard2Cfg = 10,
};
