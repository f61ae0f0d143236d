/*
 * Gives each text the number under which GameText looks it up in the table of a language. The same
 * number starts the text's line in the files, so changing it here alone makes GameText show "null"
 * or some other text. A few keys are aliases: once a file is read, kSharedRows in game_text.cpp
 * copies another key's text to them. Texts that take a number go through GameText::Format, the
 * rest through Get. Key 0 cannot be used, as the reader skips a line whose key is 0.
 */
#pragma once

// The keys of GameText. Their wording is in assets/text, a file a language.
namespace txt {

// General
constexpr int kPlay = 17;
// Also the source of kTravelClaim, so a new wording under 53 shows under 526 too.
constexpr int kClaim = 53;
constexpr int kOk = 54;
constexpr int kClaimDouble = 90;
constexpr int kStop = 91;
constexpr int kTapToContinue = 106;
constexpr int kWarning = 157;
constexpr int kLater = 166;
constexpr int kConfirm = 463;
// Also the source of kThemeCancel. kDeleteCancel is not tied to it and needs a line of its own.
constexpr int kCancel = 464;
constexpr int kLoading = 491;

// Game over
constexpr int kBestToday = 66;
constexpr int kWin = 67;
constexpr int kWellDone = 68;
// Also the source of kTableScore. In a language whose file lacks 69, nothing is copied to 413.
constexpr int kScore = 69;
constexpr int kMoves = 70;
// The source of two aliases, kPauseTime and kTableTime, so its wording has to suit all three
// places.
constexpr int kTime = 71;
constexpr int kDailyChallenge = 72;
constexpr int kReplay = 74;
// Also the source of kMenuNewDeal. kReplay above has no such tie to kMenuReplay, so those two are
// worded separately.
constexpr int kNewDeal = 75;
constexpr int kChallenge = 76;
constexpr int kFirstWinToday = 631;
// Format(kNthWinToday, 7) puts "7" in place of each "{0}" in the text. Get would leave the braces
// on the screen.
constexpr int kNthWinToday = 632;  // Takes a number.
// The keys from here to kTwentiethWinToday run on by one while the wins go 10, 15, 20, so a key
// cannot be had by adding the win count to a base.
constexpr int kTenthWinToday = 633;
constexpr int kFifteenthWinToday = 634;
constexpr int kTwentiethWinToday = 635;
constexpr int kConqueredChallenges = 636;
constexpr int kYouBeatPlayers = 637;  // Takes a number.
constexpr int kReachedWins = 638;     // Takes a number.

// Settings
constexpr int kSettings = 11;
constexpr int kQuickPlay = 114;
constexpr int kAutoHints = 116;
constexpr int kLanguageName = 119;
constexpr int kLanguage = 122;
constexpr int kLeftHanded = 124;
constexpr int kPrivacyPolicy = 127;
constexpr int kSettingsQuit = 128;
constexpr int kMusic = 129;
constexpr int kSound = 130;
constexpr int kSupport = 132;
constexpr int kTermsOfService = 133;
constexpr int kDraw1NextGame = 134;
constexpr int kDraw3NextGame = 135;
constexpr int kLinkCannotOpen = 136;
constexpr int kRestore = 641;
constexpr int kPrivacySettings = 661;
constexpr int kNoValidResponse = 662;
constexpr int kIqCalculator = 671;

// Statistics
constexpr int kReset = 139;
constexpr int kAverageMoves = 140;
constexpr int kAverageTime = 141;
constexpr int kBestTime = 142;
constexpr int kFewestMoves = 143;
constexpr int kGamesWon = 144;
constexpr int kSureToReset = 145;
constexpr int kTotalGames = 146;
constexpr int kWinningRatio = 147;
constexpr int kOneCard = 148;
constexpr int kThreeCards = 149;
constexpr int kDraw1 = 150;
constexpr int kDraw3 = 151;
constexpr int kStatisticsChallenge = 155;
constexpr int kStatistics = 156;

// The table and its menu
constexpr int kPause = 158;
// An alias of kTime. The copy is made after the whole file is read, so it replaces a line that a
// file may have under 160.
constexpr int kPauseTime = 160;
constexpr int kMagicWand = 401;
constexpr int kMagicWandHelp = 402;
constexpr int kFreeWand = 403;
constexpr int kAutoComplete = 411;
// Not an alias, though kTableScore and kTableTime after it are: it needs its own line and does not
// follow kMoves.
constexpr int kTableMoves = 412;
constexpr int kTableScore = 413;
constexpr int kTableTime = 414;
constexpr int kMenuNewDeal = 415;
constexpr int kMenuReplay = 416;
constexpr int kHome = 417;
constexpr int kTablePause = 418;
constexpr int kHints = 419;
constexpr int kUndo = 420;
constexpr int kWand = 421;

// How to play
constexpr int kHelpFoundations = 431;
constexpr int kHelpEmptyColumn = 432;
constexpr int kHelpColumns = 433;
constexpr int kHelpStacks = 434;
constexpr int kHowToPlay = 435;
constexpr int kNext = 436;

// Themes
constexpr int kTheme = 441;
constexpr int kBackground = 442;
constexpr int kCardBack = 443;
constexpr int kCardFront = 444;
constexpr int kAnimation = 445;
constexpr int kClickEffect = 446;
constexpr int kCompleteMissionToGet = 452;
constexpr int kUnlockByRandomPurchase = 453;
constexpr int kNewTheme = 501;
constexpr int kTryOceanTheme = 502;
constexpr int kThemeLater = 503;
constexpr int kView = 504;
// An alias of kCancel. kThemeLater is no alias of kLater, so it has its own line.
constexpr int kThemeCancel = 505;
// Also the source of kSyncUse, but not of kMergeUse.
constexpr int kUse = 506;

// Quitting
constexpr int kQuitGame = 461;
constexpr int kSureToQuit = 462;
constexpr int kQuit = 465;

// Rating
constexpr int kTapStarToRate = 471;
constexpr int kHavingFun = 472;
constexpr int kHateIt = 473;
constexpr int kDislikeIt = 474;
constexpr int kRegular = 475;
constexpr int kItsOk = 476;
constexpr int kLoveIt = 477;
constexpr int kSubmit = 478;
constexpr int kSubmitted = 621;

// Shop
constexpr int kShop = 138;
constexpr int kInsufficientCoins = 492;
constexpr int kBeatGamesForCoins = 493;
constexpr int kRemove = 511;
constexpr int kNoMoreAds = 512;
constexpr int kRemoveAdsForever = 513;
constexpr int kShopRemoveAdsForever = 517;
constexpr int kPurchaseFailed = 541;
constexpr int kShopUnavailable = 542;
constexpr int kPurchaseCanceled = 543;
constexpr int kNotCharged = 544;
constexpr int kAdsAlreadyRemoved = 545;
constexpr int kPurchaseRefunded = 546;
constexpr int kNotEnoughCoins = 613;

// Travel series
constexpr int kNewMission = 514;
constexpr int kNewMissionStarts = 515;
constexpr int kStart = 516;
constexpr int kTravelTitle = 521;
// Format(kLevel, 12) fills in the level. The number is turned into plain digits, without
// separators.
constexpr int kLevel = 522;  // Takes a number.
constexpr int kCompleted = 523;
constexpr int kReturn = 524;
constexpr int kCongrats = 525;
// An alias of kClaim. kTravelClaimDouble is not one of kClaimDouble and is worded on its own.
constexpr int kTravelClaim = 526;
constexpr int kTravelClaimDouble = 527;
constexpr int kTravelReplay = 531;
constexpr int kGoToMap = 532;

// Daily challenge
constexpr int kSolved = 551;
constexpr int kCompleteDailyChallenge = 561;
constexpr int kCollectMoreCrowns = 562;
constexpr int kGetMonthlyTrophy = 563;
constexpr int kTotal = 571;
constexpr int kUnsolved = 572;
// An alias of kSolved that sits just before kJanuary, so a month counted from 0 by mistake would
// show this text and not "null".
constexpr int kCalendarSolved = 573;
constexpr int kChallengeList = 601;
constexpr int kChallenge1 = 602;
constexpr int kChallenge2 = 603;
constexpr int kChallenge3 = 604;
constexpr int kChallengePlay = 605;
constexpr int kNoEarlierMonths = 611;
constexpr int kNoFutureMonths = 612;

// Months and weekdays, each a run of consecutive keys
constexpr int kJanuary = 574;
constexpr int kFebruary = 575;
constexpr int kMarch = 576;
constexpr int kApril = 577;
constexpr int kMay = 578;
constexpr int kJune = 579;
constexpr int kJuly = 580;
constexpr int kAugust = 581;
constexpr int kSeptember = 582;
constexpr int kOctober = 583;
constexpr int kNovember = 584;
constexpr int kDecember = 585;
// The week starts on Monday here. For a day counted from Sunday as 0, the key is kMonday + (day +
// 6) % 7: Sunday gives 586 + 6 = 592 and Monday gives 586 + 0. The run follows kDecember directly,
// so a 13th month would show as Monday.
constexpr int kMonday = 586;
constexpr int kTuesday = 587;
constexpr int kWednesday = 588;
constexpr int kThursday = 589;
constexpr int kFriday = 590;
constexpr int kSaturday = 591;
constexpr int kSunday = 592;

// Daily bonus
constexpr int kDailyBonus = 651;
constexpr int kDay = 652;                     // Takes a number.
constexpr int kSpecialBackgroundOnDay = 653;  // Takes a number.
constexpr int kDone = 654;
constexpr int kCompleteDailyBonusToGet = 655;

// Prize wheel
constexpr int kLuckySpin = 681;
constexpr int kGreat = 682;
constexpr int kSpin = 683;
constexpr int kEarnedTodaysSpin = 684;
constexpr int kEarnedSpin = 685;
// Format only puts the number in and does not adapt the words around it, so the caller chooses
// between this key and the next by the count.
constexpr int kWinGameToSpin = 686;      // Takes a number.
constexpr int kWinGamesToSpin = 687;     // Takes a number.
constexpr int kSpinTimeForBonus = 688;   // Takes a number.
constexpr int kSpinTimesForBonus = 689;  // Takes a number.

// Treasure dig
constexpr int kTreasureHunt = 691;
constexpr int kNewEventBegins = 692;
constexpr int kEventStart = 693;
constexpr int kWinGamesForPickaxes = 701;
constexpr int kBreakStones = 702;
constexpr int kCollectTreasures = 703;
constexpr int kBreakStonesWithPickaxes = 711;
constexpr int kTreasureLocated = 712;
constexpr int kNotEnough = 721;
constexpr int kEventExtension = 731;
constexpr int kChanceExpiresIn = 732;
constexpr int kGiveUpExtensionWarning = 733;
constexpr int kGiveUp = 734;
constexpr int kExtend = 735;
constexpr int kEventOver = 741;
// Not tied to kOk, so a change to 54 leaves this one as it is.
constexpr int kEventOk = 742;
constexpr int kAllTreasuresUncovered = 751;

// Account and cloud save
constexpr int kSaveData = 761;
constexpr int kSignInToSave = 762;
constexpr int kGoogle = 763;
constexpr int kFacebook = 764;
constexpr int kSuccess = 765;
constexpr int kConnectionSuccessful = 766;
constexpr int kContinue = 767;
constexpr int kGameSync = 771;
constexpr int kYourDevice = 772;
constexpr int kCloudBackup = 773;
constexpr int kSyncGamesWon = 774;
// An alias of kUse, which stands among the themes: a wording there shows here as well.
constexpr int kSyncUse = 775;
constexpr int kAreYouSure = 776;
constexpr int kCloudOverwritesDevice = 777;
constexpr int kNo = 778;
constexpr int kYes = 779;
constexpr int kDeviceOverwritesCloud = 780;
constexpr int kSyncSuccessful = 781;
constexpr int kNoDataToSync = 782;
constexpr int kFailed = 783;
constexpr int kConnectionFailed = 784;
constexpr int kTryAgain = 785;
constexpr int kConnectionLost = 786;
constexpr int kNoInternet = 787;
constexpr int kSyncYourProgress = 788;
constexpr int kGameSyncButton = 789;
constexpr int kSignOutGoogle = 790;
constexpr int kSignOutFacebook = 791;
constexpr int kSureToSignOut = 792;
constexpr int kDeleteAccount = 800;
constexpr int kSureToDeleteAccount = 801;
constexpr int kDelete = 802;
constexpr int kEnterDeleteToConfirm = 803;
constexpr int kDeleteCancel = 804;
constexpr int kDeleteConfirm = 805;
constexpr int kAccountDeleted = 806;
constexpr int kCheckNetwork = 807;
constexpr int kIdCopied = 808;
constexpr int kSignInApple = 811;
constexpr int kSignOutApple = 812;

// Piñata
constexpr int kPinataParty = 821;
// Has no number to fill in, unlike kCollectMoreSticks, so the caller takes this key for a single
// stick and passes the count only with the other.
constexpr int kCollectOneMoreStick = 822;
constexpr int kCollectMoreSticks = 823;  // Takes a number.
constexpr int kPinataPlay = 824;
constexpr int kTimeToBreakPinata = 825;
constexpr int kLetsGo = 826;
constexpr int kBreak = 827;
constexpr int kPartyPack = 828;
constexpr int kOnlyOneChance = 829;
constexpr int kSale = 830;
constexpr int kSureToGiveUpChance = 831;
constexpr int kBeatGamesForSticks = 832;
constexpr int kUseSticks = 833;
constexpr int kSmashPinata = 834;

// Merge board
constexpr int kMergeTitle = 851;
constexpr int kJoinMergeEvent = 852;
constexpr int kMergeToMaxLevel = 853;
constexpr int kBoardIsFull = 854;
constexpr int kNewItemFound = 855;
constexpr int kPopBubble = 858;
constexpr int kPopBubbleForItem = 859;
constexpr int kLimitedOffer = 860;
constexpr int kBuyOneGetOneFree = 861;
constexpr int kUnclaimedRewards = 862;
constexpr int kUncollectedRewards = 863;
// Worded on its own line, unlike kTravelClaim, which follows kClaim.
constexpr int kMergeClaim = 864;
constexpr int kMergeChecklist = 865;
constexpr int kTapFairyWand = 866;
constexpr int kMergeByDragging = 867;
constexpr int kInsufficientFairyWand = 868;
constexpr int kBeatGamesForFairyWands = 869;
constexpr int kMergeWellDone = 870;
constexpr int kThanksForHelp = 871;
constexpr int kMergeUse = 872;
constexpr int kEventEnded = 873;
constexpr int kBetterLuckNextTime = 874;
constexpr int kFree = 875;
constexpr int kPurchased = 876;
constexpr int kProgressNotKept = 890;

// What the fish say
constexpr int kFishHardDeal = 1002;
constexpr int kFishHardVictory = 1003;
constexpr int kFishKnewYoudWin = 1004;
constexpr int kFishImpressive = 1005;
constexpr int kFishHowsYourDay = 2001;
constexpr int kFishSwimming = 2002;
constexpr int kFishManyVictories = 2003;
constexpr int kFishNiceToSeeYou = 2004;
constexpr int kFishFavoriteGame = 2005;
constexpr int kFishChallengeYourself = 3001;
constexpr int kFishReadyForGame = 3002;
constexpr int kFishLetsPlay = 3003;
constexpr int kFishCalmOcean = 3004;
constexpr int kFishHereWithYou = 3005;
constexpr int kFishSeeYouEveryDay = 3006;
constexpr int kFishEightyMoves = 3007;
constexpr int kFishDraw3 = 3008;
constexpr int kFishHalfway = 4001;
constexpr int kFishContinue = 4002;
// Also the source of kFishTapPlayAgain.
constexpr int kFishTapPlay = 4003;
constexpr int kFishUseWand = 4004;
constexpr int kFishTakeBreak = 4005;
// Each key from here on is its counterpart above plus 1000, in the same order: kFishHalfway 4001
// and 5001, kFishTakeBreak 4005 and 5005. A key added to one run needs its partner in the other to
// keep this so.
constexpr int kFishHalfwayAgain = 5001;
constexpr int kFishContinueAgain = 5002;
// The one alias among these five. The other four need lines of their own in the files, even where
// the wording is the same.
constexpr int kFishTapPlayAgain = 5003;
constexpr int kFishUseWandAgain = 5004;
constexpr int kFishTakeBreakAgain = 5005;

}  // namespace txt
