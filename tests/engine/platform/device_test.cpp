/*
 * Covers the engine's contact with its host: locale names, opening links, random numbers and work
 * handed to the main loop. Failure notices and posted work share one path: they wait in the loop
 * until RunPosted is called, so the tests call it themselves before looking at results. Owners
 * passed along with a callback decide whether it still runs.
 */
#include "engine/platform/device.h"

#include <gmock/gmock.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/platform/log.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/random.h"
#include "engine/platform/url_opener.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST(Device, NamesTheLanguageOfALocale) {
  // Chinese is told apart by region. Comparing only the first two letters would take kok_IN for
  // Korean.
  const std::pair<const char*, const char*> cases[] = {
      {"de_AT.UTF-8", "German"},      {"C.UTF-8", "English"},          {"pt", "Portuguese"},
      {"zh_CN", "ChineseSimplified"}, {"zh_TW", "ChineseTraditional"}, {"kok_IN", "Unknown"},
  };
  for (const auto& [locale, name] : cases) EXPECT_EQ(LanguageOfLocale(locale), name);
}

TEST(UrlOpener, OpensOnlyUrls) {
  const LogCapture log;
  int unopened = 0;
  for (const char* url : {"mailto:a@b.c?body=$(id)", "", "--help:", "/etc/passwd", "etc/a:b"}) {
    UrlOpener::Inst().Open(url, UrlOpener::Inst(), [&unopened] { ++unopened; });
  }
  // Even an immediate refusal is reported through the main loop, so the count stays 0 until the
  // posted work runs. In "etc/a:b" the colon comes after a slash and so marks no scheme.
  EXPECT_EQ(unopened, 0);
  MainLoop::Inst().RunPosted();
  EXPECT_EQ(unopened, 4);
  EXPECT_THAT(UrlOpener::Inst().Opened(), ElementsAre("mailto:a@b.c?body=$(id)"));
  EXPECT_EQ(UrlFormEncode("v1.0 a+b&c\n\u00e9"), "v1.0+a%2Bb%26c%0A%C3%A9");
}

// As on a machine without a browser: the opener is missing, or finds nothing to take the link.
TEST(UrlOpener, TellsWhenNothingTookTheLink) {
  const LogCapture log;
  for (const char* program : {"false", "no-such-opener"}) {
    UrlOpener::Inst().program = program;
    bool unopened = false;
    UrlOpener::Inst().Open("https://my.game/terms", UrlOpener::Inst(), [&unopened] { unopened = true; });
    // The outcome of the started program arrives at a time the test cannot know, so it polls for
    // at least ten seconds before giving up.
    for (int tries = 0; !unopened && tries < 10'000; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      MainLoop::Inst().RunPosted();
    }
    EXPECT_TRUE(unopened) << program;
  }
}

TEST(UrlOpener, MakesAFileUrlOfAnAbsoluteTidyPath) {
  // The ".." is resolved first, then each UTF-8 byte of the accented letter is escaped. A bare #
  // would start a fragment and cut the file name short.
  EXPECT_EQ(FileUrl("/games/bin/../share/my pages/caf\u00e9#1.html"),
            "file:///games/share/my%20pages/caf%C3%A9%231.html");
  EXPECT_THAT(FileUrl("pages/terms.html"), AllOf(StartsWith("file:///"), EndsWith("/pages/terms.html")));
  for (const char* address : {"https://my.game/terms", "mailto:help@my.game"}) EXPECT_TRUE(IsUrl(address));
  for (const char* address : {"pages/terms.html", "/pages/terms.html", ""}) EXPECT_FALSE(IsUrl(address));
}

TEST(Random, RangesLeaveOutTheirUpperBound) {
  RandomGenerator random(1);
  std::set<int> seen;
  for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(-1, 3));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
  // An empty range gives back its bound.
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Random, AShuffleReachesEveryOrder) {
  RandomGenerator random(1);
  std::set<std::vector<int>> orders;
  for (int draw = 0; draw < 100; ++draw) {
    std::vector<int> list{1, 2, 3};
    random.Fresh().Shuffle(list);
    orders.insert(list);
  }
  // Three items have 3 * 2 * 1 = 6 orders.
  EXPECT_EQ(orders.size(), 6u);
}

TEST(MainLoop, RunsPostedWorkOnceAndOnlyForLivingOwners) {
  MainLoop& loop = MainLoop::Inst();
  const Object owner;
  std::vector<std::string> ran;
  // The prepared action is called twice, once on a thread, yet its work runs once. What that work
  // posts waits for the next RunPosted, so work that posts again cannot keep one call going
  // forever.
  const Action hand_over = loop.Prepare(owner, [&] {
    ran.push_back("from a thread");
    loop.Post(owner, [&] { ran.push_back("a step later"); });
  });
  std::thread(hand_over).join();
  hand_over();
  // The temporary owner is gone by the end of this statement, before the loop gets to its work.
  loop.Post(Object(), [&] { ran.push_back("orphan"); });

  loop.RunPosted();
  EXPECT_THAT(ran, ElementsAre("from a thread"));
  loop.RunPosted();
  EXPECT_THAT(ran, ElementsAre("from a thread", "a step later"));
}

}  // namespace
