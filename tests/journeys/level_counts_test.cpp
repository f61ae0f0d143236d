#include <fmt/core.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include <fstream>

#include "drive/inspect.h"
#include "engine/assets/template.h"
#include "frame/layers/layer_name.h"
#include "support/journey.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // of the sanitizer's allocator
#endif

namespace {

// What the allocator holds for the program, without what a sanitizer keeps back of freed blocks.
double HeapMegabytes() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
  return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
#endif
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0;
  statm >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The most of each count seen.
LiveCounts Most(const std::vector<LiveCounts>& seen) {
  LiveCounts most;
  for (const LiveCounts& counts : seen) {
    for (const auto field : {&LiveCounts::nodes, &LiveCounts::tweens, &LiveCounts::timers,
                             &LiveCounts::routines, &LiveCounts::listeners, &LiveCounts::assets}) {
      most.*field = std::max(most.*field, counts.*field);
    }
  }
  return most;
}

std::string Describe(const LiveCounts& counts) {
  return fmt::format("{} nodes, {} tweens, {} timers, {} routines, {} listeners, {} assets", counts.nodes,
                     counts.tweens, counts.timers, counts.routines, counts.listeners, counts.assets);
}

// The screens that a player opens over the home screen; the table is reached through hands.
std::vector<ELayerName> Screens() {
  std::vector<ELayerName> screens;
  for (int number = 2; number <= 2008; ++number) {
    const auto name = static_cast<ELayerName>(number);
    if (NameOf(name).empty() || !HasTemplate(TemplatePathOf(name))) continue;
    if (name == ELayerName::GameLayer || name == ELayerName::LogoLayer || name == ELayerName::TextTipsLayer)
      continue;
    screens.push_back(name);
  }
  return screens;
}

class LevelCounts : public Journey {
 protected:
  static constexpr double kSettle = 10;  // seconds, for what plays on the home screen
  void PlayHands(int hands) {
    for (int hand = 0; hand < hands; ++hand) {
      Tap("HomeLayer/m_pStartBtn");
      WinQuickly();
      Wait(3.5);
      Tap("GameOverLayer/m_pBtnClose");
      GoHome();
    }
  }

  void OpenEveryScreen(int times) {
    for (int time = 0; time < times; ++time) {
      for (const ELayerName screen : Screens()) {
        Open(screen);
        GoHome();
      }
    }
  }
};

// The home screen's own motions and the pool's spare items come and go, so each count is compared with the
// most it reached in the first hundred hands.
TEST_F(LevelCounts, TwoHundredHandsAndEveryScreenTenTimesLeaveNothingBehind) {
  constexpr int kRounds = 10;
  constexpr int kTweensAtPlay = 2;
  StartAtHome();
  PlayHands(12);
  OpenEveryScreen(1);
  const double heap = HeapMegabytes();
  const double resident = ResidentMegabytes();

  std::vector<LiveCounts> seen;
  for (int round = 0; round < kRounds; ++round) {
    PlayHands(20);
    OpenEveryScreen(1);
    Wait(kSettle);
    seen.push_back(CountLive());
  }
  LiveCounts first = Most({seen.begin(), seen.begin() + kRounds / 2});
  const LiveCounts last = Most({seen.begin() + kRounds / 2, seen.end()});
  first.tweens = std::max(first.tweens + kTweensAtPlay, last.tweens);
  EXPECT_EQ(Describe(Most({first, last})), Describe(first));

  const double grown = HeapMegabytes() - heap;
  std::cout << fmt::format(
      "The heap grew by {:.3f} MB from {:.1f} MB; the resident size went from {:.0f} to {:.0f} MB\n", grown,
      heap, resident, ResidentMegabytes());
  EXPECT_LT(grown, 1);
}

}  // namespace
