/*
 * Looks at the running game between the monkey's inputs and throws DriverError at the first thing
 * that does not hold. The free functions judge the present state: some fit any moment, while
 * CheckHomeAtRest and CheckTableAtRest need their screen alone and settled. EventWatch and
 * WinWatch instead compare with what they saw at their previous call, so a skipped call blurs
 * which input caused a change. The events' records are read without the game's own getters,
 * because looking must not change the game.
 */
#include "monkey/checks.h"

#include <algorithm>

#include "drive/driver_error.h"
#include "drive/inspect.h"
#include "drive/table.h"
#include "engine/assets/assets.h"
#include "engine/platform/log.h"
#include "engine/scene/hit_test.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/merge/merge_data.h"
#include "events/pinata/activity_pinata_manager.h"
#include "frame/kit/panel.h"
#include "frame/layers/layer_management.h"
#include "frame/layers/scene_roots.h"
#include "frame/player/user_data.h"
#include "frame/root/game_bg_layer.h"
#include "game/rules/game_data.h"
#include "game/screens/game_layer.h"
#include "game/table/card_layer.h"
#include "game/table/card_sprite.h"
#include "home/counters/home_btn_item.h"
#include "home/screen/home_layer.h"

namespace monkey {
namespace {

// What a failing provider rightly makes the game log.
constexpr std::string_view kProviderErrors[] = {"The online services are unavailable",
                                                "Error showing privacy options form"};
// And what a damaged save file or cloud copy does.
constexpr std::string_view kDamageErrors[] = {"Cannot read ", "DecryptString failed",
                                              "The cloud document cannot be read", "The preferences in",
                                              "Malformed reward"};
// Matched anywhere in a control's name and with regard to case, so "m_pCloseBtn" and
// "m_pBtn_Close" both count.
constexpr std::string_view kWaysOut[] = {"Close", "Colse", "Back",      "Cancel",  "Continue", "Btn_No",
                                         "BtnNo", "OK",    "m_pGetBtn", "Receive", "GotBtn"};

// Requires the screen to be visible over a background, to be the only layer on the stack, and to
// be the only one marked as added.
void CheckAlone(ELayerName screen) {
  const std::string name(NameOf(screen));
  if (!IsShowing(name)) throw DriverError(name + " is open but cannot be seen");
  if (!Scene::Inst().Root().GetInChildren<GameBgLayer>()->m_pBgAllRoot->IsVisible()) {
    throw DriverError(name + " has no background");
  }
  const LayerManagement& layers = LayerManagement::Instance();
  if (layers.GetLayerCount() != 1) throw DriverError("a closed screen is still on the stack");
  // Walks the enum by number from its zero value, so it relies on ActivityNewMergeLayer being the
  // last name and on there being no gaps.
  for (ELayerName other{}; other <= ELayerName::ActivityNewMergeLayer;
       other = ELayerName{static_cast<int>(other) + 1}) {
    // IsAddLayer is expected to be true for a screen that is free to open, hence the complaint
    // when it is false.
    if (other != screen && !layers.IsAddLayer(other)) {
      throw DriverError(fmt::format("{} counts as open, and so can never open again", NameOf(other)));
    }
  }
}

// The three that take turns, read from their records as they stand: no open test, which closes an event
// whose time is over, and no getter that stores a default or loads a record.
using Seen = EventWatch::Seen;

// A record that is not loaded yields a default Seen, which reads as closed.
Seen SeeMergeBoard() {
  const MergeData* record = MergeData::IfLoaded();
  if (!record) return {};
  Seen seen{.open = record->m_nIsOpen,
            .done = record->m_nCurMaxLv >= MergeCfg::kTopMainLevel,
            .start = record->m_pStartTime,
            .last_moment = record->m_pEndTime,
            .earned = record->m_nActivityMonetaryNum};
  // Flattens the board to three numbers a piece: cell, id and level. A piece that moves, merges or
  // appears therefore changes the list.
  for (const auto& [cell, piece] : record->mpMergeItemDataDic) {
    seen.play.insert(seen.play.end(), {cell, piece.mMergeId, piece.mLv});
  }
  return seen;
}

// The later of the end and the delayed end counts as the last moment, so a delay never makes a
// closing look early. Play is the level followed by the state of every grid cell.
Seen SeeDig() {
  const ActivityTreasureDigMananger* dig = ActivityTreasureDigMananger::IfAlive();
  if (!dig || !dig->m_pActivityData) return {};
  const ActivityTreasureDiggingData& record = *dig->m_pActivityData;
  Seen seen{.open = record.m_bIsOpening,
            .done = record.m_nCurLevel >= ActivityTreasureDigMananger::GetAllLevelCount(),
            .start = record.m_pStartTime,
            .last_moment = std::max(record.m_pEndTime, record.m_pDelayEndTime),
            .play = {record.m_nCurLevel},
            .earned = record.m_nHammerProp};
  for (const std::vector<int>& column : record.m_pCurLevelAllGridState) {
    seen.play.insert(seen.play.end(), column.begin(), column.end());
  }
  return seen;
}

Seen SeePinata() {
  const ActivityPinataManager* party = ActivityPinataManager::IfAlive();
  if (!party || !party->m_pActivityData) return {};
  const ActivityPinataData& record = *party->m_pActivityData;
  return {.open = record.m_bIsOpening,
          .done = party->HasFinishedPinata(),
          .start = record.m_pStartTime,
          .last_moment = record.m_pEndTime,
          .play = {record.m_nBeatNum},
          .earned = record.m_nWoodenStickNum};
}

// The place in kRotatingEvents is the event's index in EventWatch::seen_ as well, so both are
// walked in the same order.
struct RotatingEvent {
  std::string_view name;
  Seen (*see)();
};
const RotatingEvent kRotatingEvents[] = {
    {"merge board", SeeMergeBoard},
    {"dig", SeeDig},
    {"piñata", SeePinata},
};

// What was taken between two sightings of an event that the clock holds: play, or what a won hand gives.
std::string TakenWhileHeld(const Seen& before, const Seen& now, bool has_won) {
  // Any difference in play counts, with or without a win. Earnings count only if they grew while a
  // hand was won: from 3 to 5 reports 2, and a drop reports nothing.
  if (now.play != before.play) return "was played";
  if (has_won && now.earned > before.earned)
    return fmt::format("took {} from a won hand", now.earned - before.earned);
  return "";
}

}  // namespace

std::string TopScreen() {
  const std::vector<std::string> screens = OpenLayers();
  return screens.empty() ? "nothing" : screens.back();
}

// The logo is known from a flag of the player's data, the other three by name under the common
// root.
bool HasMainScreen() {
  const Node& screens = CommonUIRoot();
  return UserData::Instance().m_bIsShowingLogo || screens.Find("HomeLayer") || screens.Find("GameLayer") ||
         screens.Find("GameOverLayer");
}

bool HasAnyOf(std::string_view text, std::span<const std::string_view> words) {
  return std::ranges::any_of(words, [text](std::string_view word) { return text.find(word) != text.npos; });
}

bool IsWayOut(std::string_view control) { return HasAnyOf(control, kWaysOut); }

// At the table only the menu button counts as an exit, whatever the other controls are called.
std::vector<ReachableControl> WaysOut(const std::string& screen) {
  std::vector<ReachableControl> exits = ReachableControls();
  std::erase_if(exits, [&](const ReachableControl& control) {
    return screen == "GameLayer" ? control.node->Name() != "m_pMenu" : !IsWayOut(control.node->Name());
  });
  return exits;
}

void CheckNothingIsMissing() {
  if (!MissingAssets().empty()) throw DriverError("missing: " + MissingAssets().front());
}

// Passes when no table is open, so it may be called on any screen.
void CheckTable() {
  if (GameLayer::Current() && !CurrentHand().IsLawful()) throw DriverError("the table is not lawful");
}

void CheckPurse() {
  const UserData& player = UserData::Instance();
  if (std::min({player.GetGoldNum(), player.GetGoldChangeNum(), player.GetMagicNum()}) < 0) {
    throw DriverError("the player owes gold or wands");
  }
}

// Known provider errors are excused in every run, damage errors only when the caller expects
// damage. The first line left over fails the check.
void CheckLog(const LogCapture& log, bool expects_damage) {
  for (const std::string& line : log.Errors()) {
    if (HasAnyOf(line, kProviderErrors) || (expects_damage && HasAnyOf(line, kDamageErrors))) continue;
    throw DriverError("the game logged: " + line);
  }
}

void CheckTexts() {
  for (const ShownText& shown : ShownTexts()) {
    // Catches a text that is exactly "null", and one whose first placeholder was never filled in.
    if (shown.text == "null" || shown.text.find("{0}") != shown.text.npos) {
      throw DriverError(shown.name + " reads " + shown.text);
    }
  }
}

// Needs a home screen under the common root, as it reads the counter from that layer.
const std::string& ShownGold() {
  return CommonUIRoot().GetInChildren<HomeLayer>()->m_pBtn_Gold->m_pGoldNum->GetText();
}

// Whole, or cut down where it would not fit.
bool CounterShowsAllGold() {
  const int gold = UserData::Instance().GetGoldNum();
  return ShownGold() == std::to_string(gold) || ShownGold() == kit::CountText(gold);
}

void CheckHomeAtRest() {
  CheckAlone(ELayerName::HomeLayer);
  const UserData& player = UserData::Instance();
  if (!player.m_pSolitaireMainData->m_pOwedRewards.empty()) throw DriverError("a reward was never paid");
  if (!CounterShowsAllGold()) {
    throw DriverError(fmt::format("the counter shows {} of {} gold", ShownGold(), player.GetGoldNum()));
  }
}

// Compares each sprite with the hand's data: it must hold the very same card object, lie in its
// place and show the side that the data says. Cards are numbered from 1. A card still in flight
// would fail, so the table must have settled.
void CheckTableAtRest() {
  CheckAlone(ELayerName::GameLayer);
  if (CurrentHand().m_bPauseTime) throw DriverError("the hand's clock stays paused");
  for (int index = 1; index <= kCardsInDeck; ++index) {
    const CardSprite& sprite = *CurrentTable().GetCardSprite(index);
    const CardData* card = CurrentHand().FindCard(index);
    if (sprite.Card() != card || !CurrentTable().IsInPlace(sprite) ||
        sprite.ShowsFace() != card->m_bIsShowFace) {
      throw DriverError(CardTarget(index) + " is not shown as it lies");
    }
  }
}

// Adds the separate change amounts to gold and wands, so moving them into the main count is no
// loss: 500 with 600 apart and 1100 with none both give 1100.
Belongings CountBelongings() {
  const UserData& player = UserData::Instance();
  return {.gold = long{player.GetGoldNum()} + player.GetGoldChangeNum(),
          .wands = long{player.GetMagicNum()} + player.GetMagicChangeNum(),
          .wins = player.GetAllWinNum()};
}

// Only a decrease fails, since a start may also bring gains.
void CheckNothingLostSince(const Belongings& before) {
  const Belongings now = CountBelongings();
  if (now.gold < before.gold || now.wands < before.wands || now.wins < before.wins) {
    throw DriverError("quitting lost gold, wands or wins");
  }
}

// Replaces the whole baseline without judging it. An event is held when its record is open but the
// clock is still before its start.
void EventWatch::Accept() {
  seen_.clear();
  for (const RotatingEvent& event : kRotatingEvents) {
    Seen seen = event.see();
    seen.held = seen.open && DateTime::Now() < seen.start;
    seen_.push_back(std::move(seen));
  }
  wins_ = UserData::Instance().GetAllWinNum();
  on_panel_ = TopScreen() == "TestLayer";
}

// Sets the old sighting aside, lets Accept take the new one, and then compares the two event by
// event. The new baseline is in place even if a comparison throws.
void EventWatch::Check() {
  const std::vector<Seen> before = std::exchange(seen_, {});
  const int wins_before = wins_;
  const bool was_on_panel = on_panel_;
  Accept();
  // The first call has nothing to compare with and only sets the baseline.
  if (before.empty()) return;
  const bool has_won = wins_ > wins_before;
  const DateTime now = DateTime::Now();
  for (std::size_t index = 0; index < seen_.size(); ++index) {
    const RotatingEvent& event = kRotatingEvents[index];
    const Seen& then = before[index];
    const Seen& seen = seen_[index];
    // Closing is in order from the last moment on, or if the event was done in either sighting,
    // because its last step and its closing may fall between two checks.
    const bool is_due = now >= then.last_moment || then.done || seen.done;
    // The developer's panel excuses a closing if it was on top before or after the input, as a tap
    // there may also leave it.
    if (then.open && !seen.open && !is_due && !was_on_panel && !on_panel_) {
      throw DriverError(fmt::format("the {} closed before its time", event.name));
    }
    // Both sightings must be held and share a start; otherwise the clock or the event itself
    // changed in between, and the difference proves nothing.
    if (!then.held || !seen.held || seen.start != then.start) continue;
    const std::string taken = TakenWhileHeld(then, seen, has_won);
    if (!taken.empty()) {
      throw DriverError(fmt::format("the {} {} while the clock reads before its start", event.name, taken));
    }
  }
}

WinWatch::DayCount WinWatch::CountToday() {
  const SolitaireMainData& main = *UserData::Instance().m_pSolitaireMainData;
  return {.next_day = main.m_pEveryDayTime, .today = DateTime::Today(), .wins = main.m_nWinNumToday};
}

// Acts at the moment a hand turns from unwon to won. The hand seen unwon last time is remembered
// by address, which is only compared, and cleared once won so that the same win is not judged
// twice.
void WinWatch::Check() {
  const GameData* hand = GameLayer::Current() ? &CurrentHand() : nullptr;
  const bool won = hand && hand->m_eGameState == DataConstant::kGameStateType_Win;
  const DayCount now = CountToday();
  if (won && hand == unwon_hand_) {
    const bool new_day = now.next_day != before_.next_day;
    // After 4 wins the count must be 5, or 1 if the stored next day changed, which means that the
    // count began anew.
    if (now.wins != (new_day ? 1 : before_.wins + 1)) {
      throw DriverError(fmt::format("a won hand made the day's wins {} from {}", now.wins, before_.wins));
    }
    // Unless midnight passed since the last check, between the win and this one.
    if (now.today == before_.today && now.next_day <= now.today) {
      throw DriverError("a won hand counted for a day that is over");
    }
  }
  // Without a table the hand is null, and a null hand never counts as won.
  unwon_hand_ = won ? nullptr : hand;
  before_ = now;
}

}  // namespace monkey
