/*
 * Gives the screens fixed numbers and declares the lookups between id, name and template path. The
 * numbers are written out, so a screen added in the middle does not shift the others; they run
 * from 0 to 41 and go on at 2001. A new screen also needs a row in the name table of
 * layer_name.cpp.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The screens. Each is built by the template "Prefabs/Layer/<name>".
enum class ELayerName {
  // The starting value of requests, config records and screens before a name is set.
  None = 0,
  HomeLayer = 1,
  SetLayer = 2,
  ThemeLayer = 3,
  GameLayer = 4,
  ActivityVayrenMainLayer = 5,
  ActivityNewVayrenLayer = 6,
  ChallengeDifficultyLayer = 7,
  ChallengeHelpLayer = 8,
  ChallengeLayer = 9,
  CommonRewardLayer = 10,
  DailyBonusLayer = 11,
  EvaluateLayer = 12,
  GameOverLayer = 13,
  HowToPlayLayer = 14,
  LanguageLayer = 15,
  LogoLayer = 16,
  MenuItemLayer = 17,
  NoMovesLayer = 18,
  QuitGameLayer = 19,
  RemoveADLayer = 20,
  ShoppingLayer = 21,
  StatisticsLayer = 22,
  TextTipsLayer = 23,
  WarningLayer = 24,
  PauseLayer = 25,
  TestLayer = 26,
  ActivityTurntableLayer = 27,
  ActivityNewTurntableLayer = 28,
  ActivityTreasureDiggingLayer = 29,
  ActivityNewTreasureDiggingLayer = 30,
  ActivityTreasureDigDelayTimeLayer = 31,
  ActivityTreasureDigHelpLayer = 32,
  ActivityFinishTreasureDiggingLayer = 33,
  GameUserLoginLayer = 34,
  GameUserDataUpdateLayer = 35,
  CommonWarningLayer = 36,
  ConfirmDeleteAccountLayer = 37,
  ActivityTreasureDigTipLayer = 38,
  ActivityPinataLayer = 39,
  ActivityPinataGiftLayer = 40,
  ActivityPinataHelpLayer = 41,
  LevelConfigEditorMainLayer = 2001,
  LevelConfigEditCardLayer = 2002,
  MergeNewItemLayer = 2003,
  MergeActivityLayer = 2004,
  CinderellaEarnMoreLayer = 2005,
  PurchaseSuccessLayer = 2006,
  OneAndOneLayer = 2007,
  ActivityNewMergeLayer = 2008,
};

std::string_view NameOf(ELayerName name);
// Empty when no screen has exactly this name.
std::optional<ELayerName> LayerNamed(std::string_view name);
// Only joins the text; it does not check that the template exists.
std::string TemplatePathOf(ELayerName name);

// Whether the screen covers the whole window, so that nothing under it need be drawn.
bool IsFullWindow(ELayerName name);
