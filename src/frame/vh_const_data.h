#pragma once

// Prices, rewards, thresholds and durations. A "level" here is a number of wins in all modes together.
namespace VHConstData {

inline constexpr char CommonResAtlasPath[] = "SpriteAtlas/CommonResources";
// The support mail address is a deployment setting; this is its key.
inline constexpr char SupportEmailUrl[] = "links.support_address";
inline constexpr char RateMarketUrl[] = "market://details?id={0}";  // {0} is the package id

// Gold.
inline constexpr int MagicStickPrice = 400;
inline constexpr int Card1RewardGoldNum = 40;
inline constexpr int Card3RewardGoldNum = 60;
inline constexpr int RemoveADGiftGoldNum = 2000;

// The band in which background fish swim, in canvas units.
inline constexpr int ThemeGameFishUpPos = 700;
inline constexpr int ThemeGameFishBottomPos = 150;

// A device with this many megabytes or fewer counts as low-end.
inline constexpr int LowMemoryTotalSize = 2500;

// When interstitials and the banner start to show.
inline constexpr int ADStartShowLevel = 3;
inline constexpr int ADBannerStartShowLevel = 0;

// When the player is asked for a rating.
inline constexpr int ShowEvaluateLevel1 = 10;
inline constexpr int ShowEvaluateLevel2 = 20;
inline constexpr int ShowEvaluateLevel3 = 30;

// Daily features.
inline constexpr int ChallengeDayOpenLevel = 3;
inline constexpr int ChallengeDayLevelNum = 3;  // deals a day
inline constexpr int DailyBonusOpenLevel = 4;   // counted from the creation of its record
inline constexpr int TurntableOpenLevel = 8;

// Timed events. Durations are days; Draw1 and Draw3 are what a won hand of that mode earns.
inline constexpr int ActivityVayrenOpenLevel = 6;
inline constexpr int ActivityVayrenDuration = 7;

inline constexpr int TreasureDiggingOpenLevel = 10;  // before the first event of the rotation
inline constexpr int TreasureDiggingDuration = 7;
inline constexpr int TreasureDiggingCanDelayDur = 1;  // how long after the end an extension is on sale
inline constexpr int TreasureDiggingDelay = 2;        // how long the extension lasts
inline constexpr int TreasureDigGetHummerDraw1 = 2;
inline constexpr int TreasureDigGetHummerDraw3 = 3;

inline constexpr int PinataOpenLevel = 3;
inline constexpr int PinataDuration = 3;
inline constexpr int PinataGetWoodenStickDraw1 = 2;
inline constexpr int PinataGetWoodenStickDraw3 = 3;
inline constexpr int PinataGiftStickNum = 35;

inline constexpr int MergeDuration = 14;
inline constexpr int MergeStickDraw1 = 2;
inline constexpr int MergeStickDraw3 = 3;

}  // namespace VHConstData
