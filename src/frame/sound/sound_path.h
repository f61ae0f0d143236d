/*
 * Names the sounds by the path they are loaded from, as constants and one function for the
 * numbered notes. AudioManager uses the same string as its cache key and reads its wording: a path
 * with "suitScore", "button", "card" or "background" in it stays loaded, so renaming a sound can
 * change how long its clip is kept.
 */
#pragma once

#include <string>

// The asset path of every sound. tools/sound makes them.
namespace sound {

constexpr char kBackground[] = "Sound/background";
constexpr char kButton[] = "Sound/button";
constexpr char kTipsShow[] = "Sound/tipsShow";

// The table
constexpr char kCardOpen[] = "Sound/cardOpen";
constexpr char kCardDeal[] = "Sound/cardDeal_FroMid";
constexpr char kCardTip[] = "Sound/cardTip";
constexpr char kShake[] = "Sound/shake";
// The spelling is part of the path that is looked up, so it can change only together with the
// asset.
constexpr char kMagicStickShow[] = "Sound/magicStcikShow";
constexpr char kMagicStickDown[] = "Sound/magicStcikDown";
constexpr char kTouchFish[] = "Sound/touchFish";

// The collect notes climb a scale from step 1 to the last.
constexpr int kSuitScoreSteps = 10;
// Step 3 gives "Sound/suitScore3". The step is not checked here, so the caller keeps it from 1 to
// kSuitScoreSteps.
inline std::string SuitScore(int step) { return "Sound/suitScore" + std::to_string(step); }

// Wins and rewards
constexpr char kGameSuccess[] = "Sound/gameSuccess";
constexpr char kGameSuccessWow[] = "Sound/gameSuccessWow";
constexpr char kCompleteLevel[] = "Sound/completelevel";
constexpr char kGold[] = "Sound/gold";
constexpr char kMoreGold[] = "Sound/moreGold";
constexpr char kBonusCoinUp[] = "Sound/bonus_coin_up";
constexpr char kBonus[] = "Sound/bonus";
constexpr char kChallengeCrown[] = "Sound/Challenge_crown";

// Events
constexpr char kActivityShow[] = "Sound/activityShow";  // an event's announcement
constexpr char kIceBreaking[] = "Sound/iceBreaking";
constexpr char kTreasureDigGet[] = "Sound/treasureDigGet";
constexpr char kTreasureDigGetItem[] = "Sound/treasureDigGetItem";
constexpr char kPinataShow[] = "Sound/pinataShow";
constexpr char kPinataBreak[] = "Sound/pinatabreak";
constexpr char kTreasureDigLevelDone[] = "Sound/treasureDigLevelDone";
constexpr char kTurntableTick[] = "Sound/turntableTick";
constexpr char kTurntablePrize[] = "Sound/turntablePrize";

}  // namespace sound
