#pragma once

#include <functional>
#include <string>

#include "drive/targets.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "events/merge/merge_data.h"
#include "events/pinata/activity_pinata_manager.h"
#include "frame/events/event_manager.h"
#include "game/screens/game_over_layer.h"
#include "journeys/dig_fixture.h"

// The calendar moves while something is under way: midnight passes, or the clock goes back.
class ClockJourney : public DigJourney {
 public:
  static constexpr double kMinute = 60;
  static constexpr double kHour = 3600;

  // A rotating event under way, and what won hands have given it.
  struct Event {
    const char* name;
    const char* button;  // at home, while it is open
    const char* screen;  // that the button opens
    std::function<void()> start;
    std::function<int()> progress;
    std::function<bool()> marked_open;
  };
  static constexpr int kEvents = 3;
  static const Event& EventOf(int index) {
    using enum EActivityLoopType;
    static const Event events[kEvents] = {
        {"MergeBoard", "HomeLayer/m_pBtn_Cinderella", "MergeActivityLayer",
         [] {
           ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex = MergeCinderella;
           MergeData::StartNewActivity();
         },
         [] { return MergeData::Instance().m_nActivityMonetaryNum; },
         [] { return MergeData::Instance().m_nIsOpen; }},
        {"Dig", "HomeLayer/m_pTreasureDigBtn", kBoard, [] { Digging(5)(); },
         [] { return Dig().GetPropNum(); }, [] { return Dig().IsMarkedOpen(); }},
        {"Pinata", "HomeLayer/m_pPinataBtn", "ActivityPinataLayer",
         [] {
           ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex = EPinata;
           ActivityPinataManager& party = ActivityPinataManager::Inst();
           party.StartNewActivity();
           party.BuyPinataStick(35);  // bought in its pack
           party.SetFirstShow();
           party.SetHelpShow();
         },
         [] { return ActivityPinataManager::Inst().GetPropNum(); },
         [] { return ActivityPinataManager::Inst().IsMarkedOpen(); }},
    };
    return events[index];
  }
  static std::string NameOf(const testing::TestParamInfo<int>& info) { return EventOf(info.param).name; }

 protected:
  // At home with nothing left to pop up, unless `prepare` leaves something.
  void StartWith(const Action& prepare) {
    StartAtHome([&] {
      KeepDailyBonusAway();
      prepare();
    });
    DismissPopUps();
  }

  void ComeHome() {
    EventManager::Dispatch(VHEventType::ShowHomeLayer);
    Wait(1.5);
    WaitAtHome();
  }

  void DealAHand() {
    WaitAtHome();
    Tap("HomeLayer/m_pStartBtn");
    WaitAtTable();
  }

  // Ends on the game-over screen, and gives the hand's score.
  int WinTheHand() {
    WinQuickly();
    return std::stoi(FindNodes("GameOverLayer").at(0)->Get<GameOverLayer>()->m_pTextScore->GetText());
  }

  void CloseGameOver() {
    Wait(GameOverLayer::kOpeningSeconds);
    Tap("GameOverLayer/m_pBtnClose");
    WaitForGone("GameOverLayer");
    Wait(1.5);
    WaitAtHome();
  }

  void WinAHand() {
    DealAHand();
    WinTheHand();
    CloseGameOver();
    DismissPopUps();
  }
};
