/*
 * Lists the game's events, each a constant that pairs a number with the types of its payload.
 * EventManager finds listeners by the number alone and hands them an untyped pointer to a tuple,
 * which the registering side casts back by the types in the same constant. That constant is what
 * keeps both ends in agreement, so a number may stand for one event only. Card, theme and layer
 * types are declared by name alone, which keeps their headers out of this one.
 */
#pragma once

#include "engine/core/geometry.h"
#include "frame/data_constant.h"

// Incomplete classes are enough here because the events carry them by reference; one passed by
// value, as Vec2 is, needs its header.
class CardData;
class CardSprite;
class DateTime;
class Node;
class ThemeItemBase;
// An enum class declared this way has int beneath it and is complete, so it can travel by value.
// The full definition must keep int, or the two declarations clash.
enum class EFishSpeakType;
enum class ELayerName;
enum class EThemeCardBG;
enum class EThemeCardClickEffect;
enum class EThemeCardFG;
enum class EThemeGameBG;
enum class EThemeGameBgEffect;
enum class EThemeType;

// An event id that knows its payload, so that a sender and a listener who disagree do not compile.
template <class... Payload>
struct Event {
  // The key of the listener list. Two events with one number would share a list, and a listener
  // would read the other's tuple as its own.
  int id;
  // Appears in the error logged when an event with a payload is unregistered while its list is
  // empty.
  const char* name;
};

namespace VHEventType {

// With no payload, listeners take no arguments, and unregistering from an empty list goes
// unreported.
inline constexpr Event<> ShowHomeLayer{0, "ShowHomeLayer"};
inline constexpr Event<ELayerName> LayerDismiss{1, "LayerDismiss"};
inline constexpr Event<> ShowGameLayer{2, "ShowGameLayer"};
inline constexpr Event<> StartPlayGame{3, "StartPlayGame"};
inline constexpr Event<> LanguageChanged{4, "LanguageChanged"};
inline constexpr Event<> ShowHowToPlay{5, "ShowHowToPlay"};
inline constexpr Event<> HideAllLayer{6, "HideAllLayer"};
inline constexpr Event<> RefreshHomeLayer{7, "RefreshHomeLayer"};
inline constexpr Event<> RefreshUserData{8, "RefreshUserData"};
inline constexpr Event<> CheckNoMoves{9, "CheckNoMoves"};
inline constexpr Event<> GameHintClear{10, "GameHintClear"};
inline constexpr Event<> GameAutoWin{11, "GameAutoWin"};
inline constexpr Event<> GameOver{12, "GameOver"};
// Takes the enum, not an int: kCardStackIndex_Suit1 goes through, a bare 7 does not compile.
inline constexpr Event<DataConstant::CardStackIndex> GameShowCollectCards{13, "GameShowCollectCards"};
// The tuple holds a reference, so listeners work on the sender's own CardData and see changes made
// by those called before them.
inline constexpr Event<int /*score*/, CardData&> GameShowScoreAction{14, "GameShowScoreAction"};
inline constexpr Event<CardData&> GameCheckNextCardsShake{15, "GameCheckNextCardsShake"};
inline constexpr Event<CardSprite&, bool /*is_move*/> GameSetCardSibling{16, "GameSetCardSibling"};
inline constexpr Event<Vec2> GameShowCardClickEff{17, "GameShowCardClickEff"};
inline constexpr Event<> GameLayerUseMagicStick{18, "GameLayerUseMagicStick"};
inline constexpr Event<bool /*same_deal*/> GameLayerReplay{19, "GameLayerReplay"};
inline constexpr Event<Node& /*bottom_bar_button*/> OpenGameLayer{20, "OpenGameLayer"};
inline constexpr Event<> HideGameLayer{21, "HideGameLayer"};
inline constexpr Event<int /*card_index*/> GameCheckAllCardMove{22, "GameCheckAllCardMove"};
inline constexpr Event<int /*card_index*/> GameStopCardMove{23, "GameStopCardMove"};
inline constexpr Event<> RefreshMovesChange{24, "RefreshMovesChange"};
inline constexpr Event<EThemeType> ThemeTypeChanged{25, "ThemeTypeChanged"};
inline constexpr Event<ThemeItemBase&> ThemeItemSelected{26, "ThemeItemSelected"};
inline constexpr Event<EThemeGameBG> ThemeGameBgChanged{27, "ThemeGameBgChanged"};
// Payload order is argument order: a handler takes the background first and the unlocked flag
// second, whereas ThemeGameBgChanged passes the background alone.
inline constexpr Event<EThemeGameBG, bool /*unlocked*/> ThemeGameBgPreview{28, "ThemeGameBgPreview"};
inline constexpr Event<EThemeCardFG> ThemeCardFgChanged{29, "ThemeCardFgChanged"};
inline constexpr Event<EThemeCardFG, bool /*unlocked*/> ThemeCardFgPreview{30, "ThemeCardFgPreview"};
inline constexpr Event<EThemeCardBG> ThemeCardBgChanged{31, "ThemeCardBgChanged"};
inline constexpr Event<EThemeCardBG, bool /*unlocked*/> ThemeCardBgPreview{32, "ThemeCardBgPreview"};
inline constexpr Event<EThemeGameBgEffect> ThemeGameBgEffChanged{33, "ThemeGameBgEffChanged"};
inline constexpr Event<EThemeGameBgEffect, bool /*unlocked*/> ThemeGameBgEffPreview{34,
                                                                                    "ThemeGameBgEffPreview"};
inline constexpr Event<EThemeCardClickEffect> ThemeCardClickEffChanged{35, "ThemeCardClickEffChanged"};
inline constexpr Event<EThemeCardClickEffect, bool /*unlocked*/> ThemeCardClickEffPreview{
    36, "ThemeCardClickEffPreview"};
inline constexpr Event<> ThemeGameBgFishRenderer{37, "ThemeGameBgFishRenderer"};
inline constexpr Event<> ThemeGameBgRedRefresh{38, "ThemeGameBgRedRefresh"};
inline constexpr Event<> ActivityVayrenClosed{39, "ActivityVayrenClosed"};
inline constexpr Event<Vec2, float /*scale*/> OnTouchFish{40, "OnTouchFish"};
inline constexpr Event<> CommonRewardLayerDismiss{41, "CommonRewardLayerDismiss"};
inline constexpr Event<> ShoppingBuySuccess{42, "ShoppingBuySuccess"};
inline constexpr Event<> StatisticsReset{43, "StatisticsReset"};
// Count on the reference only while the dispatch runs, since the sender may pass a temporary; a
// listener that needs the day later must copy it.
inline constexpr Event<const DateTime&> OnClickChallengeDayItem{44, "OnClickChallengeDayItem"};
inline constexpr Event<bool /*show*/> OnIAPLoading{45, "OnIAPLoading"};
inline constexpr Event<EFishSpeakType> OnSetFishSpeak{46, "OnSetFishSpeak"};
inline constexpr Event<> OnEnterHome{47, "OnEnterHome"};
inline constexpr Event<> OnLeaveHome{48, "OnLeaveHome"};
inline constexpr Event<Node& /*fish*/> OnSetFishTarget{49, "OnSetFishTarget"};
inline constexpr Event<> OnRefreshTip{50, "OnRefreshTip"};
inline constexpr Event<> OnOpenFullWindowLayer{51, "OnOpenFullWindowLayer"};
inline constexpr Event<> OnHideFullWindowLayer{52, "OnHideFullWindowLayer"};
inline constexpr Event<> OnLeftHandModeChange{53, "OnLeftHandModeChange"};
inline constexpr Event<Vec2> OnOpenChessGrid{54, "OnOpenChessGrid"};
inline constexpr Event<> OnDoNextGuideRefreshUI{55, "OnDoNextGuideRefreshUI"};
inline constexpr Event<Node& /*fly_from*/> OnTreasureDelayPaySuccess{56, "OnTreasureDelayPaySuccess"};
inline constexpr Event<> OnTreasureDelayEnd{57, "OnTreasureDelayEnd"};
inline constexpr Event<> OnTreasureHummerChange{58, "OnTreasureHummerChange"};
inline constexpr Event<> OnTreasureHummerLack{59, "OnTreasureHummerLack"};
inline constexpr Event<> OnTreasureHummerRefresh{60, "OnTreasureHummerRefresh"};
inline constexpr Event<> OnLoginSuccess{61, "OnLoginSuccess"};
inline constexpr Event<> OnLoginFailed{62, "OnLoginFailed"};
inline constexpr Event<> OnLoginCanceled{63, "OnLoginCanceled"};
inline constexpr Event<> OnActivityPinataClosed{64, "OnActivityPinataClosed"};
inline constexpr Event<> OnActivityPinataPropChange{65, "OnActivityPinataPropChange"};
inline constexpr Event<bool /*show*/> ActivityOneAndOneClosed{66, "ActivityOneAndOneClosed"};
// Numbers in this list run from 0 to 67 without a gap, so the next event added takes 68.
inline constexpr Event<> OnActivityCinderellaPropChange{67, "OnActivityCinderellaPropChange"};

}  // namespace VHEventType
