/*
 * Runs the monkey from fixed seeds, then puts it before states made by hand. Each run gets a Cage,
 * which gives the monkey a folder and a tally that it shares with no other run. The tests ask that
 * a run ends without a fault, that a seed gives the same inputs and report twice, that a screen
 * with no way out is noticed, and that a finished event may close.
 */
#include "monkey/monkey.h"

#include <gmock/gmock.h>

#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "events/pinata/activity_pinata_manager.h"
#include "frame/layers/scene_roots.h"
#include "monkey/checks.h"
#include "support/test_setting.h"

namespace {

// One monkey in a folder of its own.
struct Cage {
  // The monkey takes the folder's path and the tally, and members are built in the order of their
  // declaration, so the monkey must stay the last of the three.
  explicit Cage(int seed) : monkey(seed, {.data_dir = folder.Path()}, tally) {}

  TempFolder folder;
  monkey::Tally tally;
  monkey::Monkey monkey;
};

class MonkeyRun : public testing::TestWithParam<int> {};

TEST_P(MonkeyRun, FindsNothing) {
  constexpr int kInputs = 1000;
  Cage cage(GetParam());
  const auto fault = cage.monkey.Run(kInputs);
  // The streamed part runs only when the expectation fails, so an empty fault is not dereferenced.
  EXPECT_FALSE(fault) << cage.monkey.LastInputs().Text() << *fault << "\nTo replay: solitaire-monkey --seed "
                      << GetParam() << " --inputs " << kInputs;
}

// Range leaves out its end, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, testing::Range(1, 9), testing::PrintToStringParamName());

TEST(Monkey, ReplaysASeed) {
  const auto play = [] {
    Cage cage(20);
    cage.monkey.Run(300);
    return cage.monkey.LastInputs().Text() + cage.tally.Report();
  };
  EXPECT_EQ(play(), play());
}

TEST(Monkey, NoticesAScreenThatCannotBeLeft) {
  Cage cage(20);
  ASSERT_FALSE(cage.monkey.Run(1));
  Input::Inst().ClaimBack(TopRoot().AddChild("StuckSheet").Stretch().SetBlocksInput(), nullptr);
  EXPECT_THROW(cage.monkey.ProveWayHome(), DriverError);
}

// The last piñata broken, the event waits for its next open test to close; a move of the clock brings it.
TEST(Monkey, LetsAFinishedEventCloseOverAMoveOfTheClock) {
  Cage cage(20);
  ASSERT_FALSE(cage.monkey.Run(1));
  ActivityPinataManager& pinata = ActivityPinataManager::Inst();
  pinata.StartNewActivity();
  for (int i = 0; i < ActivityPinataManager::kPinataCount; ++i) pinata.BreakPinata();
  monkey::EventWatch watch;
  watch.Check();
  cage.monkey.Game().Skip(60);
  pinata.IsActivityOpen();  // as the home screen asks
  EXPECT_FALSE(pinata.IsMarkedOpen());
  EXPECT_NO_THROW(watch.Check());
}

}  // namespace
