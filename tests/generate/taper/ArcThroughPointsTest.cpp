// The circle through three helix points, which every taper family writes its arcs with.
#include "generate/taper/ArcThroughPoints.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zq::taper {
namespace {

TEST(ArcThroughPointsTest, CentreIsRelativeToTheFirstPoint)
{
    // Three points of the circle of radius 5 about (2, 3): the centre lies at (-5, 0) from (7, 3).
    const ThreePointArc arc = ArcThroughThreePoints(7, 3, 2, 8, -3, 3);
    EXPECT_NE(arc.D, 0.0);
    EXPECT_DOUBLE_EQ(arc.I, -5.0);
    EXPECT_DOUBLE_EQ(arc.J, 0.0);
}

TEST(ArcThroughPointsTest, PointsOnALineHaveNoArc)
{
    const ThreePointArc arc = ArcThroughThreePoints(0, 0, 1, 1, 2, 2);
    EXPECT_EQ(arc.D, 0.0);
    EXPECT_FALSE(std::isfinite(arc.I) && std::isfinite(arc.J));
}

} // namespace
} // namespace zq::taper
