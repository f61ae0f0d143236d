/*
 * Checks the application as a whole: the order of phases in a step, the teardown of scene and
 * singletons, the canvas size and the reading of the config file. Tests that need other options
 * set them first and then call Restart, which makes them take effect.
 */
#include <gmock/gmock.h>

#include "engine/assets/template.h"
#include "engine/motion/timer.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/startup_error.h"
#include "engine/scene/scene.h"
#include "support/app_fixture.h"

namespace {

using testing::ElementsAre;

class Witness : public Component {
 public:
  explicit Witness(std::vector<std::string>& seen) : seen_(seen) {}

 private:
  void Update() override { seen_.push_back("update"); }
  void LateUpdate() override { seen_.push_back("late update"); }
  // Reads the Application during teardown: a version that is still filled in shows that its data
  // has outlasted the component.
  void OnDestroy() override { seen_.push_back(Application::Inst().version.empty() ? "too late" : "destroy"); }

  std::vector<std::string>& seen_;
};

TEST_F(AppTest, AStepRunsItsPhasesInOrder) {
  std::vector<std::string> seen;
  Node& node = Canvas().AddChild("node");
  node.Add<Witness>(seen);
  After(node, 0, [&] {
    seen.push_back("timer");
    // Takes effect at the end of the step, so the late update still comes before the destruction.
    node.Destroy();
  });
  RegisterTemplate("Test/Empty", [](Node&) {});
  // Timer, asset and post are queued in the reverse of the order in which they run, so the
  // expected list comes from the step and not from the order of the requests.
  LoadAssetAsync<Template>("Test/Empty", node, [&](auto) { seen.push_back("asset"); });
  MainLoop::Inst().Post(node, [&] { seen.push_back("post"); });
  Step();
  EXPECT_THAT(seen, ElementsAre("post", "asset", "update", "timer", "late update", "destroy"));
}

TEST_F(AppTest, TheSceneGoesWhileTheSingletonsAreStillThere) {
  std::vector<std::string> seen;
  Canvas().AddChild("node").Add<Witness>(seen);
  Restart();
  EXPECT_THAT(seen, ElementsAre("destroy"));
}

TEST_F(AppTest, TheCanvasFollowsTheShapeOfTheScreenWithinLimits) {
  // The width is fixed at 768 and the height is 768 * h / w, held between 1280 and 1850: 1000 by
  // 2000 gives 1536, 800 by 600 would give 576 and is raised, 300 by 900 would give 2304 and is
  // cut.
  const std::pair<Vec2, float> cases[] = {
      {{480, 800}, 1280}, {{1000, 2000}, 1536}, {{800, 600}, 1280}, {{300, 900}, 1850}};
  for (const auto& [screen, height] : cases) {
    options.size = screen;
    Restart();
    EXPECT_EQ(Canvas().Size(), Vec2(768, height));
  }
}

class ConfigFile : public AppTest {
 protected:
  Config::Values Read(std::string_view text) {
    files::Write(folder.PathOf("config.json"), text);
    return Config::ReadFile(folder.PathOf("config.json"));
  }
};

TEST_F(ConfigFile, ChangesOnlyWhatItNames) {
  // Kept from before the restart, as the value that must survive a file which does not name it.
  const std::string terms = Config::Inst().Text("links.terms_of_use");
  options.config = Read(R"({"package_id": "my.game", "links": {"support_address": "help@my.game"}})");
  Restart();
  EXPECT_EQ(Application::Inst().package_id, "my.game");
  EXPECT_EQ(Config::Inst().Text("links.support_address"), "help@my.game");
  EXPECT_EQ(Config::Inst().Text("links.terms_of_use"), terms);
}

TEST_F(ConfigFile, SaysWhatIsWrongWithIt) {
  // Pairs each text with a part of the message it must cause. The 100,000 open brackets check that
  // very deep nesting is reported as an error and does not exhaust the stack.
  const std::pair<std::string, std::string> cases[] = {
      {"", "well-formed"},
      {std::string(100'000, '['), "well-formed"},
      {R"({"links": {"suport": ""}})", R"(no setting "links.suport")"},
      {R"({"package_id": 3})", R"("package_id" must be a string)"},
      {R"({"links": []})", R"("links" must be an object)"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { Read(each.first); },
                testing::ThrowsMessage<StartupError>(testing::HasSubstr(each.second)));
  }
}

}  // namespace
