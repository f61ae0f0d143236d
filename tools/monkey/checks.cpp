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
constexpr std::string_view kWaysOut[] = {"Close", "Colse", "Back",      "Cancel",  "Continue", "Btn_No",
                                         "BtnNo", "OK",    "m_pGetBtn", "Receive", "GotBtn"};

void CheckAlone(ELayerName screen) {
  const std::string name(NameOf(screen));
  if (!IsShowing(name)) throw DriverError(name + " is open but cannot be seen");
  if (!Scene::Inst().Root().GetInChildren<GameBgLayer>()->m_pBgAllRoot->IsVisible()) {
    throw DriverError(name + " has no background");
  }
  const LayerManagement& layers = LayerManagement::Instance();
  if (layers.GetLayerCount() != 1) throw DriverError("a closed screen is still on the stack");
  for (ELayerName other{}; other <= ELayerName::ActivityNewMergeLayer;
       other = ELayerName{static_cast<int>(other) + 1}) {
    if (other != screen && !layers.IsAddLayer(other)) {
      throw DriverError(fmt::format("{} counts as open, and so can never open again", NameOf(other)));
    }
  }
}

// The three that take turns. `is_open` is the test that closes one whose time is over, as the home screen
// runs it.
struct RotatingEvent {
  std::string_view name;
  bool (*is_marked_open)();
  bool (*is_open)();
  DateTime (*last_moment)();
  bool (*is_done)();
};
const RotatingEvent kRotatingEvents[] = {
    {"merge board", [] { return MergeData::Instance().m_nIsOpen; },
     [] { return MergeData::IsActivityOpen(); }, [] { return MergeData::Instance().m_pEndTime; },
     [] { return MergeData::Instance().GetCurMaxLv() >= MergeCfg::kTopMainLevel; }},
    {"dig", [] { return ActivityTreasureDigMananger::Inst().IsMarkedOpen(); },
     [] { return ActivityTreasureDigMananger::Inst().IsActivityOpen(); },
     [] {
       const auto& dig = *ActivityTreasureDigMananger::Inst().m_pActivityData;
       return std::max(dig.m_pEndTime, dig.m_pDelayEndTime);
     },
     [] { return false; }},
    {"piñata", [] { return ActivityPinataManager::Inst().IsMarkedOpen(); },
     [] { return ActivityPinataManager::Inst().IsActivityOpen(); },
     [] { return ActivityPinataManager::Inst().m_pActivityData->m_pEndTime; },
     [] { return ActivityPinataManager::Inst().HasFinishedPinata(); }},
};

}  // namespace

std::string TopScreen() {
  const std::vector<std::string> screens = OpenLayers();
  return screens.empty() ? "nothing" : screens.back();
}

bool HasMainScreen() {
  const Node& screens = CommonUIRoot();
  return UserData::Instance().m_bIsShowingLogo || screens.Find("HomeLayer") || screens.Find("GameLayer") ||
         screens.Find("GameOverLayer");
}

bool HasAnyOf(std::string_view text, std::span<const std::string_view> words) {
  return std::ranges::any_of(words, [text](std::string_view word) { return text.find(word) != text.npos; });
}

bool IsWayOut(std::string_view control) { return HasAnyOf(control, kWaysOut); }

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

void CheckTable() {
  if (GameLayer::Current() && !CurrentHand().IsLawful()) throw DriverError("the table is not lawful");
}

void CheckPurse() {
  const UserData& player = UserData::Instance();
  if (std::min({player.GetGoldNum(), player.GetGoldChangeNum(), player.GetMagicNum()}) < 0) {
    throw DriverError("the player owes gold or wands");
  }
}

void CheckLog(const LogCapture& log, bool expects_damage) {
  for (const std::string& line : log.Errors()) {
    if (HasAnyOf(line, kProviderErrors) || (expects_damage && HasAnyOf(line, kDamageErrors))) continue;
    throw DriverError("the game logged: " + line);
  }
}

void CheckTexts() {
  for (const ShownText& shown : ShownTexts()) {
    if (shown.text == "null" || shown.text.find("{0}") != shown.text.npos) {
      throw DriverError(shown.name + " reads " + shown.text);
    }
  }
}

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

Belongings CountBelongings() {
  const UserData& player = UserData::Instance();
  return {.gold = long{player.GetGoldNum()} + player.GetGoldChangeNum(),
          .wands = long{player.GetMagicNum()} + player.GetMagicChangeNum(),
          .wins = player.GetAllWinNum()};
}

void CheckNothingLostSince(const Belongings& before) {
  const Belongings now = CountBelongings();
  if (now.gold < before.gold || now.wands < before.wands || now.wins < before.wins) {
    throw DriverError("quitting lost gold, wands or wins");
  }
}

std::vector<OpenEvent> FindOpenEvents() {
  std::vector<OpenEvent> open;
  for (int event = 0; event < std::ssize(kRotatingEvents); ++event) {
    const RotatingEvent& rotating = kRotatingEvents[event];
    if (rotating.is_marked_open()) open.push_back({event, rotating.last_moment()});
  }
  return open;
}

void CheckEventsStillOpen(const std::vector<OpenEvent>& before) {
  for (const OpenEvent& open : before) {
    const RotatingEvent& rotating = kRotatingEvents[open.event];
    // Asked before the open test, which wipes the progress of an event that it closes.
    const bool is_done = rotating.is_done();
    rotating.is_open();
    if (rotating.is_marked_open() || DateTime::Now() > open.last_moment || is_done) continue;
    throw DriverError(fmt::format("moving the clock closed the {} before its time", rotating.name));
  }
}

WinWatch::DayCount WinWatch::CountToday() {
  const SolitaireMainData& main = *UserData::Instance().m_pSolitaireMainData;
  return {.next_day = main.m_pEveryDayTime, .today = DateTime::Today(), .wins = main.m_nWinNumToday};
}

void WinWatch::Check() {
  const GameData* hand = GameLayer::Current() ? &CurrentHand() : nullptr;
  const bool won = hand && hand->m_eGameState == DataConstant::kGameStateType_Win;
  const DayCount now = CountToday();
  if (won && hand == unwon_hand_) {
    const bool new_day = now.next_day != before_.next_day;
    if (now.wins != (new_day ? 1 : before_.wins + 1)) {
      throw DriverError(fmt::format("a won hand made the day's wins {} from {}", now.wins, before_.wins));
    }
    // Unless midnight passed since the last check, between the win and this one.
    if (now.today == before_.today && now.next_day <= now.today) {
      throw DriverError("a won hand counted for a day that is over");
    }
  }
  unwon_hand_ = won ? nullptr : hand;
  before_ = now;
}

}  // namespace monkey
