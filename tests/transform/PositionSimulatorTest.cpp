// The position simulator the merge and chamfer tests rely on, checked on paths worked out by hand.
#include "tests/transform/PositionSimulator.h"
#include "tests/transform/TransformTestSupport.h"

#include <gtest/gtest.h>

using namespace zq::test;

TEST(PositionSimulator, IsoModesAndArcEndPoints)
{
    const auto p = SimulateIso(GeneratedText({
        "%",
        "O0001 (ZQINRH CLIMB  CYCLES= 1)",
        "G90 G00 G57 X0 Y0",
        "G43 H10 Z50. M3 S955",
        "G91 G00 X0 Y0 Z-60.",
        "G01 G42 D60 X2. Y7.5 Z0 F143",
        "G91 G02 X7.5 Y-7.5 Z-0.5 R7.5",
        "G02 X0 Y0Z-2.5I-9.5J0 F477",
        "G90 G00 Z5.",
        "X1 Y2",
    }));
    ASSERT_EQ(p.size(), 10u);
    EXPECT_TRUE(Near(p[3], {0, 0, 50})) << ToString(p[3]);
    EXPECT_TRUE(Near(p[4], {0, 0, -10})) << ToString(p[4]);
    EXPECT_TRUE(Near(p[5], {2, 7.5, -10})) << ToString(p[5]);
    EXPECT_TRUE(Near(p[6], {9.5, 0, -10.5})) << ToString(p[6]);
    EXPECT_TRUE(Near(p[7], {9.5, 0, -13})) << ToString(p[7]);
    EXPECT_TRUE(Near(p[8], {9.5, 0, 5})) << ToString(p[8]);
    EXPECT_TRUE(Near(p[9], {1, 2, 5})) << ToString(p[9]);
}

TEST(PositionSimulator, ConversationalTurnsAboutTheCentre)
{
    // Horizontal spindle: circles in Z/X, tool axis Y, positive angles from Z towards X. A quarter
    // turn of +90 degrees about a centre 2 in +X takes the tool from (0, 0) to (2, 2) in (X, Z).
    const auto h = SimulateConversational(GeneratedText({
        "L X0 Z0 R0 FMAX M3",
        "L IX0 IZ0 IY-5.000 FMAX",
        "CC IX2 IZ0",
        "CP IPA90.0 IY-0.5 DR+",
        "CP IPA-90.0 Y1 DR-",
        "L X3 Z4 R0 FMAX",
    }), false);
    ASSERT_EQ(h.size(), 6u);
    EXPECT_TRUE(Near(h[1], {0, -5, 0})) << ToString(h[1]);
    EXPECT_TRUE(Near(h[3], {2, -5.5, 2})) << ToString(h[3]);
    EXPECT_TRUE(Near(h[4], {0, 1, 0})) << ToString(h[4]);
    EXPECT_TRUE(Near(h[5], {3, 1, 4})) << ToString(h[5]);

    // Vertical spindle: circles in X/Y, tool axis Z.
    const auto v = SimulateConversational(GeneratedText({
        "L X0 Y0 R0 FMAX M3",
        "L IX0 IY0 IZ-5.000 FMAX",
        "CC IX0 IY2",
        "CP IPA180.0 IZ-1 DR+",
    }), true);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_TRUE(Near(v[3], {0, 4, -6})) << ToString(v[3]);
}
