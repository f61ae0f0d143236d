/*
 * Drives the scroll view, toggle group, slider and text field through simulated taps, swipes,
 * typing and wheel turns, then reads their state. The list tests share a helper whose rows write
 * their number into a member of the fixture, which shows whether a touch ended as a click.
 */
#include "engine/scene/pointer_fixture.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace {

class ControlsTest : public PointerTest {
 protected:
  // Ten rows of 100 behind a viewport of 400.
  ScrollView& AddList(ScrollView::Ends ends) {
    auto& list = Canvas().AddChild("List").Sized(300, 400).Add<ScrollView>(ScrollView::Options{.ends = ends});
    Node& content = list.GetNode().AddChild("Content").Anchored(anchor::kTop).SetPivot(anchor::kTop);
    for (int row = 0; row < 10; ++row) {
      content.AddChild("Row").Sized(300, 100).Add<Button>().on_click.Add(list, [this, row] { tapped = row; });
    }
    content.Add<RowLayout>(RowLayout::Options{.axis = RowLayout::Axis::TopToBottom, .fit = true});
    list.SetContent(content);
    return list;
  }

  int tapped = -1;
};

TEST_F(ControlsTest, AFlickOnARowScrollsTheListWithoutAClickAndComesToRestAtItsEnd) {
  ScrollView& list = AddList(ScrollView::Ends::Elastic);
  // The viewport reaches from y = 200 down to -200, so 150 falls on the first row.
  Tap({0, 150});
  EXPECT_EQ(std::exchange(tapped, -1), 0);

  Swipe({0, -150}, {0, 150}, 8);
  EXPECT_EQ(tapped, -1);
  Wait(3);
  EXPECT_EQ(list.Velocity(), 0);
  // Position 0 is the bottom of the list and 1 the top. Content of 1000 in a view of 400 leaves
  // 600 to travel, and the swipe covers 300, so the flick has to do the rest.
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 0);
  Tap({0, -150});
  EXPECT_EQ(tapped, 9);
}

TEST_F(ControlsTest, OnlyAnElasticListGivesPastItsEnd) {
  for (const auto ends : {ScrollView::Ends::Elastic, ScrollView::Ends::Clamped}) {
    // The second list is laid over the first, which stays on the canvas, and so receives the
    // input.
    ScrollView& list = AddList(ends);
    Swipe({0, 150}, {0, -150}, 8);
    // Dragging down at the top pulls the list beyond 1, which just the elastic one allows until it
    // springs back.
    EXPECT_EQ(list.NormalizedPosition() > 1, ends == ScrollView::Ends::Elastic);
    Wait(2);
    EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1);
    Input::Inst().Wheel({}, -100);
    Step();
    EXPECT_FLOAT_EQ(list.NormalizedPosition(), 0);
  }
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
  Node& tabs = Canvas().AddChild("Tabs").Sized(200, 100);
  auto& group = tabs.Add<ToggleGroup>();
  std::string log;
  for (const std::string name : {"left", "right"}) {
    auto& toggle = tabs.AddChild(name).Add<Toggle>();
    toggle.SetGroup(group);
    toggle.on_changed.Add(group, [&log, name](bool on) { log += name + (on ? "+" : "-"); });
  }
  tabs.Add<GridLayout>(GridLayout::Options{.columns = 2, .cell = {100, 100}});

  for (const int x : {-50, -50, 50}) Tap({x, 0});

  // The second tap on the left toggle changes nothing, as it is already on. The tap on the right
  // one reports left going off before right going on.
  EXPECT_EQ(log, "left+left-right+");
}

TEST_F(ControlsTest, ASliderClampsItsValueAndSizesItsFill) {
  Node& bar = Canvas().AddChild("Bar").Sized(300, 20);
  Node& fill = bar.AddChild("Fill");
  auto& slider = bar.Add<Slider>();
  slider.SetFill(fill);
  slider.SetRange(0, 4);
  slider.SetValue(1);
  // A value of 1 in a range of 0 to 4 fills a quarter of 300, so the fill runs from -150 to -75.
  EXPECT_EQ(fill.CanvasBounds(), (Rect{{-150, -10}, {-75, 10}}));
  slider.SetValue(9);
  // The 9 is held at 4, which fills the whole bar.
  EXPECT_EQ(fill.Size().x, 300);
}

TEST_F(ControlsTest, ATextFieldTakesWholeCharactersWhileItHasTheFocus) {
  auto& field = Canvas().AddChild("Field").Sized(300, 80).Add<TextField>();
  field.max_characters = 3;
  // Nothing has the focus yet, so this text is dropped, as is the last one after the tap outside
  // the field.
  Input::Inst().Type("early");
  Tap({});
  Input::Inst().Type("aя\n語long");
  // Takes off the third character and leaves both bytes of the two-byte letter before it.
  Input::Inst().Backspace();
  Tap({0, 300});
  Input::Inst().Type("late");
  Step();
  EXPECT_EQ(field.GetText(), "aя");
}

}  // namespace
