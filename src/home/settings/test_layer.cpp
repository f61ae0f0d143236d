/*
 * Drives the developer's panel from the table kCheats, where each entry names an input, a caption
 * and the function that takes the typed number. Closing the panel walks through the inputs and
 * applies the entries at the same index, so inputs must follow the order of the table. NextAct
 * works apart from the table: it closes an event and credits wins at once.
 */
#include "home/settings/test_layer.h"

#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/text_field.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/merge/merge_data.h"
#include "events/pinata/activity_pinata_manager.h"
#include "events/rotation/activity_loop_manager.h"
#include "events/travel/activity_vayren_manager.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"

namespace {

constexpr float kNotchDrop = 0.6f * kCanvasUnitsPerWorldUnit;
constexpr int kWinsBetweenEvents = 10;

UserData& Player() { return UserData::Instance(); }

// Adds the same number to the games played and the games won, so the record never gets more wins
// than games from here, and then to the player's own win count.
void AddWins(EDrawType mode, int wins) {
  StatisticsData& record = Player().GetStatisticsData(mode == EDrawType::Draw3Cfg, /*is_challenge=*/false);
  record.AddAllGames(wins);
  record.AddWinGames(wins);
  Player().AddWinNum(mode, wins);
}

// A line an event.
void AddEventProgress(int amount) {
  ActivityTurntableManager::Inst().GMAddFinishLevel(amount);
  ActivityTreasureDigMananger::Inst().GMAddProp(amount);
  ActivityPinataManager::Inst().GMAddProp(amount);
  MergeData::Instance().AddActivityMonetaryNum(amount);
}

// The running event, else one that a clock set back before its start holds: the rotation must not move on
// while it stays open, or the next event would run beside it once the clock passes its start again.
void CloseRunningEvent() {
  ActivityPinataManager& pinata = ActivityPinataManager::Inst();
  ActivityTreasureDigMananger& dig = ActivityTreasureDigMananger::Inst();
  MergeData& merge = MergeData::Instance();
  // Goes by what is open now first and by the stored mark second. Each branch returns, so one call
  // closes one event at most, and the loop manager is asked only when none of the three is open or
  // marked.
  if (pinata.IsActivityOpen()) return pinata.CloseActivity();
  if (dig.IsActivityOpen()) return dig.CloseActivity();
  if (MergeData::IsActivityOpen()) return merge.CloseActivity();
  if (pinata.IsMarkedOpen()) return pinata.CloseActivity();
  if (dig.IsMarkedOpen()) return dig.CloseActivity();
  if (merge.m_nIsOpen) return merge.CloseActivity();
  ActivityLoopManager::Inst().CloseOneActivity();
}

// A line a cheat; the panel grows with them.
constexpr TestLayer::Cheat kCheats[] = {
    {"m_pMagicNum", "Add wands", [](int n) { Player().AddMagicNum(n); }},
    {"m_pGoldNum", "Add gold", [](int n) { Player().AddGoldChangeNum(n); }},
    {"m_pStartNum", "Add stars", [](int n) { Player().AddStartsChangeNum(n); }},
    {"m_pLevelId_1", "Add draw-1 wins", [](int n) { AddWins(EDrawType::Draw1Cfg, n); }},
    {"m_pLevelId_3", "Add draw-3 wins", [](int n) { AddWins(EDrawType::Draw3Cfg, n); }},
    {"m_pToLevelId", "Go to level", [](int n) { Player().SetLevelId(n); }},
    {"m_pTravelToLevelId", "Go to travel level",
     [](int n) { ActivityVayrenManager::Inst().GMSetLevelIndex(n); }},
    {"m_pLevelEnd", "Win this hand", [](int) { EventManager::Dispatch(VHEventType::GameOver); }, true},
    {"m_pAddTurntableNum", "Add event progress", AddEventProgress},
};

}  // namespace

// The span stays valid for the whole run, as the table is a constant with static storage.
std::span<const TestLayer::Cheat> TestLayer::Cheats() { return kCheats; }

void TestLayer::OnInit() {
  // Moves the panel down, as y grows upwards here.
  if (Player().m_bIsBangs) m_pLayer->At(m_pLayer->AnchoredPosition() - Vec2(0, kNotchDrop));
  OnClick(m_pClose, &TestLayer::CloseitemAction);
  OnClick(m_nNextAct, &TestLayer::NextAct);
}

void TestLayer::CloseitemAction() {
  // The index serves both lists, so there must be no more inputs than cheats.
  for (size_t i = 0; i < inputs.size(); ++i) {
    const std::string& text = inputs[i]->GetText();
    const std::optional<int> number = ParseInt(text);
    // "25" calls apply(25). A text that is no number is passed over, except in a takes_any_text
    // entry, which runs with 0 for whatever was typed.
    if (number || (kCheats[i].takes_any_text && !text.empty())) kCheats[i].apply(number.value_or(0));
  }
  LayerDismiss();
}

void TestLayer::NextAct() {
  CloseRunningEvent();
  // Credited after the close and straight to the player, not through AddWins, so the statistics
  // stay as they are.
  Player().AddWinNum(EDrawType::Draw1Cfg, kWinsBetweenEvents);
}
