/*
 * Turns screen ids into names and back by searching one table from the top, and builds template
 * paths from those names. The text in the table is thus part of an asset path and has to match the
 * template's name. It also decides, by id alone, which screens cover the whole window.
 */
#include "frame/layers/layer_name.h"

#include <utility>

namespace {

using enum ELayerName;

// Each new screen needs its row here. An enumerator without one still compiles, but NameOf gives
// "None", its template path becomes "Prefabs/Layer/None", and LayerNamed cannot find it.
constexpr std::pair<ELayerName, std::string_view> kNames[] = {
    {None, "None"},
    {HomeLayer, "HomeLayer"},
    {SetLayer, "SetLayer"},
    {ThemeLayer, "ThemeLayer"},
    {GameLayer, "GameLayer"},
    {ActivityVayrenMainLayer, "ActivityVayrenMainLayer"},
    {ActivityNewVayrenLayer, "ActivityNewVayrenLayer"},
    {ChallengeDifficultyLayer, "ChallengeDifficultyLayer"},
    {ChallengeHelpLayer, "ChallengeHelpLayer"},
    {ChallengeLayer, "ChallengeLayer"},
    {CommonRewardLayer, "CommonRewardLayer"},
    {DailyBonusLayer, "DailyBonusLayer"},
    {EvaluateLayer, "EvaluateLayer"},
    {GameOverLayer, "GameOverLayer"},
    {HowToPlayLayer, "HowToPlayLayer"},
    {LanguageLayer, "LanguageLayer"},
    {LogoLayer, "LogoLayer"},
    {MenuItemLayer, "MenuItemLayer"},
    {NoMovesLayer, "NoMovesLayer"},
    {QuitGameLayer, "QuitGameLayer"},
    {RemoveADLayer, "RemoveADLayer"},
    {ShoppingLayer, "ShoppingLayer"},
    {StatisticsLayer, "StatisticsLayer"},
    {TextTipsLayer, "TextTipsLayer"},
    {WarningLayer, "WarningLayer"},
    {PauseLayer, "PauseLayer"},
    {TestLayer, "TestLayer"},
    {ActivityTurntableLayer, "ActivityTurntableLayer"},
    {ActivityNewTurntableLayer, "ActivityNewTurntableLayer"},
    {ActivityTreasureDiggingLayer, "ActivityTreasureDiggingLayer"},
    {ActivityNewTreasureDiggingLayer, "ActivityNewTreasureDiggingLayer"},
    {ActivityTreasureDigDelayTimeLayer, "ActivityTreasureDigDelayTimeLayer"},
    {ActivityTreasureDigHelpLayer, "ActivityTreasureDigHelpLayer"},
    {ActivityFinishTreasureDiggingLayer, "ActivityFinishTreasureDiggingLayer"},
    {GameUserLoginLayer, "GameUserLoginLayer"},
    {GameUserDataUpdateLayer, "GameUserDataUpdateLayer"},
    {CommonWarningLayer, "CommonWarningLayer"},
    {ConfirmDeleteAccountLayer, "ConfirmDeleteAccountLayer"},
    {ActivityTreasureDigTipLayer, "ActivityTreasureDigTipLayer"},
    {ActivityPinataLayer, "ActivityPinataLayer"},
    {ActivityPinataGiftLayer, "ActivityPinataGiftLayer"},
    {ActivityPinataHelpLayer, "ActivityPinataHelpLayer"},
    {LevelConfigEditorMainLayer, "LevelConfigEditorMainLayer"},
    {LevelConfigEditCardLayer, "LevelConfigEditCardLayer"},
    {MergeNewItemLayer, "MergeNewItemLayer"},
    {MergeActivityLayer, "MergeActivityLayer"},
    {CinderellaEarnMoreLayer, "CinderellaEarnMoreLayer"},
    {PurchaseSuccessLayer, "PurchaseSuccessLayer"},
    {OneAndOneLayer, "OneAndOneLayer"},
    {ActivityNewMergeLayer, "ActivityNewMergeLayer"},
};

}  // namespace

// The view points at a literal in the table, so it stays valid for the whole run.
std::string_view NameOf(ELayerName name) {
  for (const auto& [id, text] : kNames) {
    if (id == name) return text;
  }
  return "None";
}

// The match is exact, with case: "SetLayer" is found and "setlayer" gives nullopt. The text "None"
// gives an optional that holds None, which is not the same as no result.
std::optional<ELayerName> LayerNamed(std::string_view name) {
  for (const auto& [id, text] : kNames) {
    if (text == name) return id;
  }
  return std::nullopt;
}

std::string TemplatePathOf(ELayerName name) { return "Prefabs/Layer/" + std::string(NameOf(name)); }

// A screen listed here hides those below it in the stack, and sends the full-window events when it
// opens and closes.
bool IsFullWindow(ELayerName name) {
  return name == SetLayer || name == ThemeLayer || name == ActivityVayrenMainLayer || name == ShoppingLayer;
}
