/*
 * Feeds pointer events into the scene and checks which node receives them and in what order its
 * callbacks run. The swipes and taps come from the pointer fixture, while the hit tests query the
 * scene directly without stepping a frame.
 */
#include "engine/scene/hit_test.h"
#include "engine/scene/pointer_fixture.h"
#include "engine/ui/button.h"

namespace {

using InputTest = PointerTest;

class Draggable : public Component, public PressHandler, public DragHandler {
 public:
  std::string log;

 private:
  void OnPointerDown(const PointerEvent&) override { log += "down "; }
  void OnPointerUp(const PointerEvent&) override { log += "up "; }
  void OnClick(const PointerEvent&) override { log += "click "; }
  void OnBeginDrag(const PointerEvent&) override { log += "begin "; }
  void OnDrag(const PointerEvent&) override { log += "drag "; }
  void OnEndDrag(const PointerEvent&) override { log += "end "; }
};

TEST_F(InputTest, AShakyPressIsAClickAndALongerMoveADrag) {
  auto& card = Canvas().AddChild("Card").Sized(200, 200).SetScale({-1, 1}).Add<Draggable>();
  Swipe({0, 0}, {6, 6}, 2);
  EXPECT_EQ(std::exchange(card.log, ""), "down up click ");
  Swipe({0, 0}, {60, 0}, 2);
  // The two moves reach x = 30 and x = 60. The first begins the drag and reports it as well, and
  // the release gives up before end, with no click.
  EXPECT_EQ(card.log, "down begin drag drag up end ");
}

TEST_F(InputTest, TheHitFollowsDrawingOrderAndClipping) {
  Node& window = Canvas().AddChild("Window").Sized(100, 100).SetClipsChildren();
  Node& wide = window.AddChild("Wide").Sized(400, 100);
  wide.Add<Button>();
  EXPECT_EQ(HitTest({40, 0}), &wide);
  // The point lies inside Wide, which reaches x = 200, but outside Window, which clips at 50.
  EXPECT_EQ(HitTest({150, 0}), nullptr);

  Node& cover = Canvas().AddChild("Cover").Sized(100, 100).At(0, -20).SetBlocksInput();
  EXPECT_EQ(HitTest({0, 0}), &cover);
  // Cover spans y from -70 to 30, so the part of Wide still in reach is the strip from 30 to 50.
  EXPECT_GT(ReachablePoint(wide).value().y, 30);
  cover.Stretch();
  EXPECT_FALSE(ReachablePoint(wide));

  wide.SetDrawOrder(1);
  // A raised draw order lifts Wide above Cover and also out of Window's clipping.
  EXPECT_EQ(HitTest({150, 0}), &wide);
  window.SetHitTestable(false);
  EXPECT_EQ(HitTest({0, 0}), &cover);
}

TEST_F(InputTest, ANodeMayDestroyItselfInItsOwnClickWithMoreInputPending) {
  const Ref<Node> node = Canvas().AddChild("Close").Sized(100, 100);
  int clicks = 0;
  auto& button = node->Add<Button>();
  button.on_click.Add(button, [&] { node->Destroy(); });
  // This second listener still runs after the first has asked for destruction, so the count
  // reaches 1. The later tap must not raise it.
  button.on_click.Add(button, [&] { ++clicks; });

  Input::Inst().Press({});
  Input::Inst().Release({});
  Tap({});

  EXPECT_FALSE(node);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
