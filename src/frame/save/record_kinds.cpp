/*
 * Ties each type of save file to the class of its record and tests JSON text against that class.
 * The test is a real load into a temporary record, so it follows the same rules as loading does.
 * Keeping the table here spares callers the headers of all these records.
 */
#include "frame/save/record_kinds.h"

#include "events/dig/activity_treasure_digging_data.h"
#include "events/merge/merge_data.h"
#include "events/pinata/activity_pinata_data.h"
#include "events/rotation/activity_loop_manager.h"
#include "events/travel/activity_vayren_main_data.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/player/solitaire_main_data.h"
#include "frame/save/vh_save_data.h"
#include "game/rules/game_data.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/challenge/challenge_data.h"
#include "home/themes/theme_main_data.h"

namespace {

template <class T>
bool IsWhole(std::string_view json) {
  // Exists for the test alone. The load fails on a missing field or a Repair that gives up, while
  // a field of the wrong kind is only dropped and reported.
  T record;
  return FromJson(json, record, /*whole=*/true);
}

}  // namespace

bool IsWholeRecord(VHSaveDataType type, std::string_view json) {
  switch (type) {
    using enum VHSaveDataType;
    case SolitaireData: return IsWhole<SolitaireMainData>(json);
    case SolitaireCard: return IsWhole<SolitaireCardData>(json);
    // `using enum` brings in an enumerator of the same name, which hides the class; the leading ::
    // reaches the class.
    case ThemeMainData: return IsWhole<::ThemeMainData>(json);
    case ActivityVayrenData: return IsWhole<ActivityVayrenMainData>(json);
    case ChallengeData: return IsWhole<::ChallengeData>(json);
    case DailyBonusData: return IsWhole<::DailyBonusData>(json);
    case ActivityTurntableData: return IsWhole<::ActivityTurntableData>(json);
    case ActivityLoop: return IsWhole<ActivityLoopData>(json);
    case ActivityTreasureDigging: return IsWhole<ActivityTreasureDiggingData>(json);
    case ActivityPinata: return IsWhole<ActivityPinataData>(json);
    case ActivityMerge: return IsWhole<MergeData>(json);
  }
  // Reached by a value that matches no case, such as a number cast to the enum.
  return false;
}
