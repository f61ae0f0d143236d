/*
 * Calls the registration function of each feature once, while App is being constructed and before
 * the scene is built. A template is looked up by its path when it is loaded, so a path that nobody
 * registered loads as null and is reported as a missing asset.
 */
#include "app/templates.h"

#include "events/dig/layouts.h"
#include "events/merge/templates.h"
#include "events/pinata/layouts.h"
#include "events/travel/layouts.h"
#include "events/wheel/layouts.h"
#include "frame/dialogs/templates.h"
#include "frame/root/templates.h"
#include "game/screens/game_layer.h"
#include "game/screens/popup_templates.h"
#include "home/bonus/daily_bonus_layer.h"
#include "home/challenge/layouts.h"
#include "home/counters/layouts.h"
#include "home/dialogs/templates.h"
#include "home/fish/fish_maps.h"
#include "home/rewards/templates.h"
#include "home/screen/home_layer.h"
#include "home/settings/templates.h"
#include "home/themes/theme_layer.h"
#include "services/account/templates.h"
#include "services/store/templates.h"

// A line a feature.
void RegisterTemplates() {
  // The registry holds one builder for a path, and a second RegisterTemplate for the same path
  // replaces the first, so features must keep their paths distinct.
  RegisterRootTemplates();
  RegisterFrameDialogTemplates();
  RegisterCounterTemplates();
  RegisterTableTemplates();
  RegisterTravelTemplates();
  RegisterHomeTemplate();
  RegisterThemeTemplates();
  RegisterFishTemplates();
  RegisterWheelTemplates();
  RegisterPinataTemplates();
  RegisterTreasureDigTemplates();
  RegisterGamePopupTemplates();
  RegisterHomeDialogTemplates();
  RegisterSettingsTemplates();
  RegisterRewardTemplates();
  RegisterMergeBoardTemplates();
  RegisterMergeScreenTemplates();
  RegisterDailyBonusTemplates();
  RegisterChallengeTemplates();
  RegisterStoreTemplates();
  RegisterAccountTemplates();
}
