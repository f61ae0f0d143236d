/*
 * Drives a one-button screen through text commands and checks the JSON answers as well as the
 * effect on the game. Ask runs one line and returns its answer, so the tests can mix commands with
 * direct looks at the scene. The button counts its clicks, which tells a tap that arrived from one
 * that was merely accepted.
 */
#include <gmock/gmock.h>

#include "drive/commands.h"
#include "engine/platform/application.h"
#include "engine/platform/random.h"
#include "engine/render/bitmap.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/journey.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kOk = R"({"ok":true})";

// A screen with one button, in place of the game.
class DriverTest : public Journey {
 protected:
  DriverTest() { ShowScreen(); }

  // Starts the game and clears its scene before building the test's own. It can run again after a
  // change of options; screen and button then point to new nodes, and listeners must be added
  // again.
  void ShowScreen() {
    Start();
    Scene::Inst().Clear();
    screen = Scene::Inst().Canvas().AddChild("TestLayer").Stretch();
    // The Panel in between is left out of the control's name, which is TestLayer/m_pGo.
    button = screen->AddChild("Panel").AddChild("m_pGo").At(100, -200).Sized(200, 80).Add<Button>();
    button->on_click.Add(*button, [this] { ++clicks; });
  }
  std::string Ask(std::string_view line) { return Execute(*this, line); }

  Ref<Node> screen;
  Ref<Button> button;
  int clicks = 0;
};

TEST_F(DriverTest, TapsOnlyWhatAFingerCouldReach) {
  EXPECT_EQ(Ask("controls"), R"({"ok":true,"controls":[{"name":"TestLayer/m_pGo","x":100.0,"y":-200.0}]})");
  EXPECT_EQ(Ask("tap TestLayer/m_pGo"), kOk);
  // Extra spaces and a trailing carriage return are tolerated, and the point may lie off the
  // button's position, here by 50.5, as long as it is on the button.
  EXPECT_EQ(Ask(" tap  150.5,-210\r"), kOk);
  EXPECT_EQ(clicks, 2);

  screen->AddChild("Mask").Stretch().SetBlocksInput();
  EXPECT_THAT(Ask("tap TestLayer/m_pGo"), HasSubstr("covered by TestLayer/Mask"));
  // A tap by name is refused when something lies on top, but a tap by position is carried out and
  // meets the mask, so clicks stays at 2.
  EXPECT_EQ(Ask("tap 100,-200"), kOk);
  button->SetActive(false);
  // The mask is still there, but being hidden is what gets reported.
  EXPECT_THAT(Ask("tap TestLayer/m_pGo"), HasSubstr("hidden"));
  EXPECT_EQ(clicks, 2);
}

TEST_F(DriverTest, ASheetOverTheScreensNamesItsOwnControls) {
  // The sheet is a child of TestLayer, yet its control goes by the sheet's name.
  screen->AddChild("PromptSheet").AddChild("Ok").At(-100, 200).Sized(200, 80).Add<Button>();
  EXPECT_THAT(Ask("controls"), HasSubstr(R"("name":"PromptSheet/Ok")"));
  EXPECT_EQ(Ask("tap PromptSheet/Ok"), kOk);
}

TEST_F(DriverTest, ABadCommandIsAnErrorAndTakesNoTime) {
  const long frame = Scene::Inst().Frame();
  // Covers unknown words, missing, extra, negative and non-finite arguments, a number out of
  // range, names that match nothing, a byte that is not valid UTF-8 and a path that cannot be
  // written.
  for (const char* line :
       {"", "fly", "wait", "wait -1", "wait nan", "wait 1 2", "skip 1e300", "back now", "tap 1,",
        "tap TestLayer/", "drag 0,0", "drag 0,0 Nowhere/x", "type \xff", "shot /no/such/a.png"}) {
    EXPECT_THAT(Ask(line), StartsWith(R"({"ok":false,"error":")")) << line;
  }
  EXPECT_EQ(Scene::Inst().Frame(), frame);
}

TEST_F(DriverTest, WaitRunsFramesAndSkipOnlyTheCalendar) {
  const DateTime start = DateTime::Now();
  const long frame = Scene::Inst().Frame();
  Ask("wait 2");
  Ask("skip 86400");
  // Two seconds make 120 frames; the 86400 skipped seconds, one day, add none but do move the
  // clock.
  EXPECT_EQ(Scene::Inst().Frame() - frame, 120);
  EXPECT_EQ(DateTime::Now(), start.AddDays(1).AddSeconds(2));
  Restart();
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 3, 15));
}

TEST_F(DriverTest, KeysAndNoticesArriveOnce) {
  std::string heard;
  Input::Inst().on_back.Add(*screen, [&] { heard += "back;"; });
  Input::Inst().on_text.Add(*screen, [&](const std::string& text) { heard += text + ";"; });
  Application::Inst().on_pause.Add(*screen, [&](bool paused) { heard += paused ? "pause;" : "resume;"; });
  Application::Inst().on_quitting.Add(*screen, [&] { heard += "quitting;"; });
  button->on_click.Add(*screen, [] { Application::Inst().Quit(); });

  // The second pause changes nothing and is not announced again.
  for (const char* line : {"back", "type two words", "pause", "pause", "resume"}) EXPECT_EQ(Ask(line), kOk);
  EXPECT_EQ(Ask("tap TestLayer/m_pGo"), R"({"ok":true,"quit":true})");
  Quit();
  EXPECT_EQ(heard, "back;two words;pause;resume;quitting;");
}

TEST_F(DriverTest, ListsVisibleTextsAndWhetherTheyFit) {
  screen->AddChild("Fits").Sized(300, 80).Add<Text>("Play");
  // Too small for its text, so it overflows; the hidden one below is not listed at all.
  screen->AddChild("Tight").Sized(4, 4).Add<Text>("Settings");
  screen->AddChild("Gone").Hidden().Add<Text>("Quit");
  EXPECT_EQ(Ask("texts"), R"({"ok":true,"texts":[{"name":"TestLayer/Fits","text":"Play","overflow":false},)"
                          R"({"name":"TestLayer/Tight","text":"Settings","overflow":true}]})");
}

TEST_F(DriverTest, ThePictureDependsOnTheSeedAlone) {
  const auto picture = [this](int seed) {
    // Set before ShowScreen, since the start it makes has to pick up the seed and the size.
    options.seed = seed;
    options.size = Vec2(120, 200);
    ShowScreen();
    // The spot is placed by a random number drawn at the tap, so a different seed shows in the
    // picture.
    button->on_click.Add(*screen, [this] {
      screen->AddChild("Spot").At(0, Random::Inst().Range(-600, 600)).Sized(99, 99).Add<SolidColor>(kWhite);
    });
    Tap("TestLayer/m_pGo");
    return Picture();
  };
  Restart();  // so that every run below finds the files of an earlier one
  const Bitmap first = picture(5);
  EXPECT_EQ(Vec2(first.width, first.height), Vec2(120, 200));
  EXPECT_TRUE(picture(5) == first);
  EXPECT_FALSE(picture(6) == first);
}

}  // namespace
