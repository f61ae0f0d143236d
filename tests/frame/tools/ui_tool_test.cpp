/*
 * Checks points on sampled Bezier curves against values worked out by hand.
 */
#include "frame/tools/ui_tool.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

TEST(UIToolTest, APathLeavesOutItsStartAndEndsOnItsEnd) {
  const Vec2 start{0, 0}, control1{0, 30}, control2{30, 30}, end{30, 0};
  const std::vector<Vec2> cubic = UITool::Bezier3Path(start, control1, control2, end, 10);
  ASSERT_EQ(cubic.size(), 10u);
  // x = 3 * 0.9 * 0.01 * 30 + 0.001 * 30 = 0.84, and y = 3 * 0.81 * 0.1 * 30 + 3 * 0.9 * 0.01 * 30
  // = 8.1.
  ExpectNear(cubic.front(), {0.84f, 8.1f});  // at t = 0.1
  ExpectNear(cubic.back(), end);

  const std::vector<Vec2> quadratic = UITool::Bezier2Path(start, control1, end, 4);
  ASSERT_EQ(quadratic.size(), 4u);
  // The start is left out, so index 1 of 4 points is t = 2/4.
  ExpectNear(quadratic[1], {0.25f * 30, 0.5f * 30});  // t = 0.5
  ExpectNear(quadratic.back(), end);
}

}  // namespace
