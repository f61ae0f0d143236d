/*
 * Compares pairs of draw lists and checks which rectangles are reported as changed. Squares builds
 * lists whose quads differ in place and colour, and Covers asks whether a wanted rectangle is
 * reported. The tests look at both sides of the bargain: what changed must be covered, and what
 * stayed should be left out where possible.
 */
#include "engine/render/changed_area.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/texture.h"

namespace {

// A list of flat squares of side 10 at the given centres, each in a colour of its own.
DrawList Squares(const std::vector<Vec2>& centres) {
  DrawList list;
  list.SetView({200, 200}, 1);
  for (std::size_t i = 0; i < centres.size(); ++i) {
    list.AddQuad({}, {}, Rect::Around(centres[i], {10, 10}), kWholePicture,
                 {0.1f * static_cast<float>(i), 0.5f, 0.5f});
  }
  return list;
}

bool Covers(const std::vector<Rect>& areas, const Rect& wanted) {
  // One area must hold the wanted rectangle whole; two areas that cover it only together do not
  // count.
  return std::ranges::any_of(areas, [&](const Rect& area) { return area.Intersection(wanted) == wanted; });
}

TEST(ChangedAreas, AlikeFramesChangeNothing) {
  EXPECT_TRUE(ChangedAreas(Squares({{0, 0}, {50, 50}}), Squares({{0, 0}, {50, 50}})).empty());
}

TEST(ChangedAreas, CoverWhereSomethingLeftAndWhereItCameWithoutTheRest) {
  // Only the second square moves, from -80 to -60, so both its old and its new place need
  // redrawing.
  const std::vector<Rect> areas =
      ChangedAreas(Squares({{0, 0}, {-80, 80}, {80, -80}}), Squares({{0, 0}, {-60, 80}, {80, -80}}));
  EXPECT_TRUE(Covers(areas, Rect::Around({-80, 80}, {10, 10})));
  EXPECT_TRUE(Covers(areas, Rect::Around({-60, 80}, {10, 10})));
  for (const Rect& area : areas) {
    EXPECT_FALSE(area.Overlaps(Rect::Around({0, 0}, {10, 10})));
    EXPECT_FALSE(area.Overlaps(Rect::Around({80, -80}, {10, 10})));
  }
}

TEST(ChangedAreas, CoverWhatCameOrWentInTheMiddle) {
  // Both lists begin with the same two quads, colours included, so the third is the sole
  // difference whichever list comes first.
  const DrawList three = Squares({{0, 0}, {50, 50}, {-50, -50}});
  const DrawList two = Squares({{0, 0}, {50, 50}});
  EXPECT_TRUE(Covers(ChangedAreas(two, three), Rect::Around({-50, -50}, {10, 10})));
  EXPECT_TRUE(Covers(ChangedAreas(three, two), Rect::Around({-50, -50}, {10, 10})));
}

TEST(ChangedAreas, ScatteredChangesBecomeAFewRectanglesThatCoverThemAll) {
  std::vector<Vec2> before, after;
  for (int i = 0; i < 9; ++i) {
    // The squares are 10 wide and 22 apart, so the nine changes do not touch and have to be merged
    // to fit into four areas.
    before.emplace_back(-90 + 22 * i, -90 + 22 * i);
    after.emplace_back(-90 + 22 * i, -88 + 22 * i);
  }
  const std::vector<Rect> areas = ChangedAreas(Squares(before), Squares(after));
  EXPECT_LE(areas.size(), 4u);
  for (const Vec2 centre : after) EXPECT_TRUE(Covers(areas, Rect::Around(centre, {10, 10}))) << centre.x;
}

TEST(ChangedAreas, AChangeOfViewChangesTheWholeCanvas) {
  DrawList larger = Squares({{0, 0}});
  // The quads are the same, but at two pixels a unit their old pixels are of no use.
  larger.SetView({200, 200}, 2);
  EXPECT_EQ(ChangedAreas(Squares({{0, 0}}), larger), std::vector<Rect>{larger.Canvas()});
}

// What is drawn outside its clip does not count.
TEST(ChangedAreas, StayInsideTheClip) {
  DrawList before = Squares({}), after = Squares({});
  for (DrawList* list : {&before, &after}) list->SetClip(Rect{{0, 0}, {20, 20}});
  before.AddQuad({}, {}, Rect{{-40, -40}, {10, 10}}, kWholePicture, kWhite);
  after.AddQuad({}, {}, Rect{{-40, -40}, {12, 10}}, kWholePicture, kWhite);
  const std::vector<Rect> areas = ChangedAreas(before, after);
  ASSERT_EQ(areas.size(), 1u);
  // Inside the clip the quads show as (0, 0) to (10, 10) and (0, 0) to (12, 10). The result is the
  // union of both, not just the strip between 10 and 12.
  EXPECT_EQ(areas[0], (Rect{{0, 0}, {12, 10}}));
}

}  // namespace
