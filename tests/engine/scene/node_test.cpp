/*
 * Checks the life of a node: when its component hooks run, when destruction takes effect, and how
 * anchors and a change of parent affect its place. Recorder writes a word for each hook into a
 * string owned by the test, so a whole sequence of frames is compared at once.
 */
#include "engine/core/signal.h"
#include "engine/scene/scene.h"
#include "support/app_fixture.h"

namespace {

using NodeTest = AppTest;

class Recorder : public Component {
 public:
  explicit Recorder(std::string& log) : log_(log) {}
  Action when_destroyed = [] {};

 private:
  void Awake() override { log_ += "awake "; }
  void OnEnable() override { log_ += "enable "; }
  void Start() override { log_ += "start "; }
  void Update() override { log_ += "update "; }
  void OnDisable() override { log_ += "disable "; }
  void OnDestroy() override {
    log_ += "destroy ";
    when_destroyed();
  }

  // The string is borrowed and is still written to in OnDestroy, so it has to outlive the
  // component.
  std::string& log_;
};

TEST_F(NodeTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  std::string log;
  auto detached = std::make_unique<Node>("Screen");
  const Ref<Recorder> recorder = detached->AddChild("Item").Add<Recorder>(log);
  // The branch is not attached to the canvas yet, so not even Awake has run.
  EXPECT_EQ(log, "");

  Node& screen = Canvas().Attach(std::move(detached));
  Step();
  screen.SetActive(false);
  Step();
  screen.SetActive(true);
  // Destroy merely marks the node. The next step still gives one update and then disable and
  // destroy, so the reference holds until that step is over.
  screen.Destroy();
  EXPECT_TRUE(recorder);
  Step();

  EXPECT_FALSE(recorder);
  EXPECT_EQ(log, "awake enable start update disable enable update disable destroy ");
}

TEST_F(NodeTest, ADyingParentCanRescueAChild) {
  std::string log;
  Node& pool = Canvas().AddChild("Pool");
  Node& table = Canvas().AddChild("Table");
  const Ref<Node> card = table.AddChild("Card");
  // The child changes parent while the old parent is being destroyed, which takes it out of the
  // branch that is about to go.
  table.Add<Recorder>(log).when_destroyed = [&] { card->SetParent(pool); };

  table.Destroy();
  Step();

  ASSERT_TRUE(card);
  EXPECT_EQ(card->Path(), "Canvas/Pool/Card");
  EXPECT_TRUE(card->IsActiveInScene());
}

TEST_F(NodeTest, AnchorsFollowTheCanvas) {
  Node& panel = Canvas().AddChild("Panel").Stretch({.left = 10, .top = 100, .right = 30});
  Node& badge = panel.AddChild("Badge").Anchored(anchor::kTopRight).SetPivot(anchor::kTopRight).Sized(40, 20);
  Scene::Inst().SetCanvasSize({768, 1600});

  // The canvas is centred on the origin, so its edges are at 384 and 800. That gives left -384 +
  // 10, right 384 - 30 and top 800 - 100.
  EXPECT_EQ(panel.CanvasBounds(), (Rect{{-374, -800}, {354, 700}}));
  EXPECT_EQ(badge.CanvasBounds(), (Rect{{314, 680}, {354, 700}}));
  // World units are canvas units divided by 100, measured at the pivot, here the corner (354,
  // 700).
  EXPECT_EQ(badge.WorldPosition(), Vec2(3.54f, 7));
}

TEST_F(NodeTest, ReparentingKeepsThePlaceAndTheMirror) {
  Node& card = Canvas().AddChild("Card").At(120, -40).SetScale({-1, 1}).SetRotation(10);
  const Vec2 corner = card.ToCanvas().Apply({52, 78});

  card.SetParent(Canvas().AddChild("Turned").At(-30, 200).SetScale(2).SetRotation(45));
  EXPECT_LT(Distance(card.ToCanvas().Apply({52, 78}), corner), 0.01f);
  // The parent's scale of 2 is divided out, so -1 becomes -0.5 and the mirror stays.
  EXPECT_NEAR(card.Scale().x, -0.5f, 1e-4f);

  // A scale of 0 cannot be divided out, so the card keeps the local scale it had.
  card.SetParent(Canvas().AddChild("PoppingIn").SetScale(0));
  EXPECT_NEAR(card.Scale().y, 0.5f, 1e-4f);
}

}  // namespace
