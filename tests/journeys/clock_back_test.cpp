#include <gmock/gmock.h>

#include <functional>

#include "events/merge/merge_data.h"
#include "events/pinata/activity_pinata_manager.h"
#include "frame/events/event_manager.h"
#include "journeys/dig_fixture.h"

namespace {

using enum EActivityLoopType;

constexpr double kHour = 3600;

// A rotating event under way, and what a won hand gives it.
struct Event {
  const char* name;  // for the test's name
  const char* button;
  std::function<void()> start;
  std::function<int()> progress;
  std::function<bool()> marked_open;
};

class ClockBack : public DigJourney, public testing::WithParamInterface<int> {
 public:
  static const Event& EventOf(int index) {
    static const Event events[] = {
        {"MergeBoard", "HomeLayer/m_pBtn_Cinderella",
         [] {
           ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex = MergeCinderella;
           MergeData::StartNewActivity();
         },
         [] { return MergeData::Instance().m_nActivityMonetaryNum; },
         [] { return MergeData::Instance().m_nIsOpen; }},
        {"Dig", "HomeLayer/m_pTreasureDigBtn", [] { DigJourney::Digging(5)(); },
         [] { return ActivityTreasureDigMananger::Inst().GetPropNum(); },
         [] { return ActivityTreasureDigMananger::Inst().IsMarkedOpen(); }},
        {"Pinata", "HomeLayer/m_pPinataBtn",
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

 protected:
  void StartWith(const Event& event) {
    StartAtHome([&] {
      KeepDailyBonusAway();
      event.start();
    });
    DismissPopUps();
  }

  void ComeHome() {
    EventManager::Dispatch(VHEventType::ShowHomeLayer);
    DismissPopUps();
  }

  void WinAHand() {
    WaitAtHome();
    Tap("HomeLayer/m_pStartBtn");
    WaitAtTable();
    WinQuickly();
    Wait(4);
    Tap("GameOverLayer/m_pBtnClose");
    DismissPopUps();
  }
};

// An hour back, half an hour after the start: the event waits, unchanged, until the clock passes its start.
TEST_P(ClockBack, AnEventWaitsWhileTheClockReadsBeforeItsStartAndGoesOnAsItWas) {
  const Event& event = EventOf(GetParam());
  StartWith(event);
  ASSERT_TRUE(IsShowing(event.button));
  const int progress = event.progress();
  Skip(kHour / 2);
  Skip(-kHour);
  ComeHome();
  EXPECT_FALSE(IsShowing(event.button));
  WinAHand();
  EXPECT_EQ(event.progress(), progress) << "no progress before the start";
  Restart();
  DismissPopUps();
  EXPECT_TRUE(event.marked_open());
  EXPECT_TRUE(ActivityLoopManager::Inst().m_pActivityLoopData->m_bIsActivityOpening);
  EXPECT_FALSE(ActivityLoopManager::Inst().IsCanOpenAnActivity());

  Skip(kHour);
  ComeHome();
  EXPECT_TRUE(IsShowing(event.button));
  EXPECT_EQ(event.progress(), progress);
  WinAHand();
  EXPECT_GT(event.progress(), progress);
}

INSTANTIATE_TEST_SUITE_P(Events, ClockBack, testing::Range(0, 3),
                         [](const testing::TestParamInfo<int>& info) {
                           return ClockBack::EventOf(info.param).name;
                         });

}  // namespace
