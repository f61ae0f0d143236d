#include <gmock/gmock.h>

#include "journeys/clock_fixture.h"
#include "monkey/checks.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum { kMergeBoard, kDig, kPinata };

// The monkey's watch over the rotating events, with the clock an hour back, half an hour after the start.
class EventWatch : public ClockJourney, public testing::WithParamInterface<int> {
 protected:
  void StartHeld(int event) {
    StartWith(EventOf(event).start);
    watch.Check();
    Skip(kHour / 2);
    Skip(-kHour);
    ComeHome();
    DismissPopUps();
    EXPECT_NO_THROW(watch.Check());
  }

  monkey::EventWatch watch;
};

// The event waits, and a won hand gives it nothing, until the clock passes its start and it goes on.
TEST_P(EventWatch, FindsNothingWrongInAnEventThatWaitsForItsStart) {
  StartHeld(GetParam());
  WinAHand();
  EXPECT_NO_THROW(watch.Check());
  Skip(kHour);
  ComeHome();
  DismissPopUps();
  EXPECT_NO_THROW(watch.Check());
  WinAHand();
  EXPECT_NO_THROW(watch.Check());
  EXPECT_TRUE(EventOf(GetParam()).marked_open());
}

INSTANTIATE_TEST_SUITE_P(Events, EventWatch, testing::Range(0, ClockJourney::kEvents), ClockJourney::NameOf);

// Each is a fault that the game once had, or could have.
struct Fault {
  const char* name;
  int event;
  void (*commit)();
  const char* found;
};
const Fault kFaults[] = {
    {"WonHandsPickaxes", kDig,
     [] {
       UserData::Instance().AddWinNum(EDrawType::Draw1Cfg, 1);
       ActivityTreasureDigMananger::Inst().CompleteLevel();
     },
     "the dig took 2 from a won hand while the clock reads before its start"},
    {"DugStone", kDig, [] { ActivityTreasureDigMananger::Inst().OpenGrid(0, 0); },
     "the dig was played while the clock reads before its start"},
    {"PinataClosed", kPinata, [] { ActivityPinataManager::Inst().CloseActivity(); },
     "the piñata closed before its time"},
    {"MergeBoardClosed", kMergeBoard, [] { MergeData::Instance().CloseActivity(); },
     "the merge board closed before its time"},
};

class EventWatchFinds : public EventWatch {};

TEST_P(EventWatchFinds, AFaultOfAnEventThatWaitsForItsStart) {
  const Fault& fault = kFaults[GetParam()];
  StartHeld(fault.event);
  fault.commit();
  EXPECT_THAT([&] { watch.Check(); }, ThrowsMessage<DriverError>(HasSubstr(fault.found)));
}

INSTANTIATE_TEST_SUITE_P(Faults, EventWatchFinds, testing::Range(0, static_cast<int>(std::size(kFaults))),
                         [](const testing::TestParamInfo<int>& info) { return kFaults[info.param].name; });

}  // namespace
