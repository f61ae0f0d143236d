#pragma once

// The vocabulary that the whole game shares. Save files hold these numbers: never change one.
namespace DataConstant {

enum GameStateType : int {
  kGameStateType_None = 0,
  kGameStateType_NewGame = 1,
  kGameStatus_Playing = 2,
  kGameStateType_Win = 3,
  kGameStateType_Fail = 4,
};

enum CardSuitTypes : int {
  kCardSuitTypes_None = 0,
  kCardSuitTypes_Clubs = 1,
  kCardSuitTypes_Hearts = 2,
  kCardSuitTypes_Spades = 3,
  kCardSuitTypes_Diamonds = 4,
};

// Ranks.
enum CardNumTypes : int {
  kCardNumTypes_None = 0,
  kCardNumTypes_Ace = 1,
  kCardNumTypes_Two = 2,
  kCardNumTypes_Three = 3,
  kCardNumTypes_Four = 4,
  kCardNumTypes_Five = 5,
  kCardNumTypes_Six = 6,
  kCardNumTypes_Seven = 7,
  kCardNumTypes_Eight = 8,
  kCardNumTypes_Nine = 9,
  kCardNumTypes_Ten = 10,
  kCardNumTypes_Jack = 11,
  kCardNumTypes_Queen = 12,
  kCardNumTypes_King = 13,
};

// Piles: seven columns, four foundations, the stock (Deck) and the waste (Discard). DeduceDeck has no pile.
enum CardStackIndex : int {
  kCardStackIndex_None = -1,
  kCardStackIndex_Table1 = 0,
  kCardStackIndex_Table2 = 1,
  kCardStackIndex_Table3 = 2,
  kCardStackIndex_Table4 = 3,
  kCardStackIndex_Table5 = 4,
  kCardStackIndex_Table6 = 5,
  kCardStackIndex_Table7 = 6,
  kCardStackIndex_Suit1 = 7,
  kCardStackIndex_Suit2 = 8,
  kCardStackIndex_Suit3 = 9,
  kCardStackIndex_Suit4 = 10,
  kCardStackIndex_Deck = 11,
  kCardStackIndex_Discard = 12,
  kCardStackIndex_DeduceDeck = 13,
};

// The rows of the settings screen. Sound is the music, Effect the sound effects.
enum SetLayerItem : int {
  kSetLayerItem_None = 0,
  kSetLayerItem_SaveData = 1,
  kSetLayerItem_Sound = 2,
  kSetLayerItem_Effect = 3,
  kSetLayerItem_3Card = 4,
  kSetLayerItem_Left = 5,
  kSetLayerItem_QuickCollection = 6,
  kSetLayerItem_AutoHint = 7,
  kSetLayerItem_IQ = 8,
  kSetLayerItem_Language = 9,
  kSetLayerItem_HowToPlay = 10,
  kSetLayerItem_Privacy = 11,
  kSetLayerItem_Tterms = 12,
  kSetLayerItem_SupportItem = 13,
  kSetLayerItem_QuitGameItem = 14,
  kSetLayerItem_RestoreBuyItem = 15,
  kSetLayerItem_PrivacySettingsItem = 16,
};

// The display language. None is "not chosen yet" and, in a text lookup, the current language.
enum VHCountryNum : int {
  kVHCountryNum_None = 0,
  kVHCountryNum_Zh = 1,
  kVHCountryNum_En = 2,
  kVHCountryNum_Ja = 3,
  kVHCountryNum_De = 4,
  kVHCountryNum_Ru = 5,
  kVHCountryNum_Pl = 6,
  kVHCountryNum_Pt = 7,
  kVHCountryNum_Fr = 8,
  kVHCountryNum_Sp = 9,
  kVHCountryNum_It = 10,
  kVHCountryNum_Ko = 11,
  kVHCountryNum_Zht = 12,
  kVHCountryNum_Nl = 13,
  kVHCountryNum_Id = 14,
  kVHCountryNum_Th = 15,
  kVHCountryNum_Vi = 16,
  kVHCountryNum_Ar = 17,
};

// Picks a country's variants of the first draw-one deals.
enum LevelCountryType : int {
  kLevelCountryType_None = 0,
  kLevelCountryType_Ch = 1,
  kLevelCountryType_Ru = 2,
  kLevelCountryType_De = 3,
  kLevelCountryType_Id = 4,
  kLevelCountryType_In = 5,
  kLevelCountryType_Jp = 6,
  kLevelCountryType_Mx = 7,
  kLevelCountryType_Ph = 8,
  kLevelCountryType_Pl = 9,
  kLevelCountryType_Pt = 10,
  kLevelCountryType_Us = 11,
};

// What a counter button counts.
enum HomeBtnItemType : int {
  kHomeBtnItemType_None = 0,
  kHomeBtnItemType_Gold = 1,
  kHomeBtnItemType_Star = 2,
  kHomeBtnItemType_Theme = 3,
  kHomeBtnItemType_MagicStick = 4,
  kHomeBtnItemType_OneAndOne = 5,
};

enum HelpStatusType : int {
  kHelpStatusType_None = 0,
  kHelpStatusType_help = 1,
  kHelpStatusType_New = 2,
  kHelpStatusType_Cooming = 3,
};

enum MergeType : int {
  KMergeTypeNone = 0,
  KMergeTypeCinderella = 1,
};

enum ActivityType : int {
  KActivityType_None = 0,
  KActivityType_Merge = 1,
};

enum FontAssetType : int {
  kFontAssetType_None = 0,
  kFontAssetType_Title = 1,
  kFontAssetType_BigLan = 2,
  kFontAssetType_BigLv = 3,
  kFontAssetType_BiHui = 4,
};

}  // namespace DataConstant
