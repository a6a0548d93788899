// The largest chamfer diameter and gap a chamfering tool allows on a thread, which the chamfer
// step and Finish both apply.
#include "model/ChamferRoom.h"

#include <gtest/gtest.h>

#include <optional>

namespace zq::test {
namespace {

TEST(ChamferLimitsTest, LargestDiameterAndGapFromTheShank)
{
    struct Case {
        const char* what;
        double D2, S, Do, Di, gap;
        double defaultDiameter;
        double largestDiameter;
        std::optional<double> largestGap;
    };
    const Case cases[] = {
        // Dc proposed 16 + 0.3; largest gap (2 - 0.02) - (16.3 - 14.2) / 2; largest Dc
        // 16 - 12 + 14.2 - 2 x 0.02.
        {"worked example", 12, 16, 16, 14.2, 0.02, 16.3, 18.16, 0.93},
        // A wider gap lowers the largest Dc, never the largest gap (taken at the proposed Dc).
        {"worked example, gap 0.5", 12, 16, 16, 14.2, 0.5, 16.3, 17.2, 0.93},
        // The edge reaches 14 - 12 + 14.2 - 2 x (0.02 + 0.04) = 16.08, short of 16.3: that is
        // proposed, and the largest gap is what the edge keeps beyond it.
        {"edge short of Do + 0.3", 12, 14, 16, 14.2, 0.02, 16.08, 16.16, 0.04},
        // The edge does not even reach Di: 16.3 stays proposed and the largest gap comes out
        // negative, so none is worked out.
        {"edge short of Di", 12, 12.1, 16, 14.2, 0.02, 16.3, 14.26, std::nullopt},
        // The OTHER 20 x 2.5 jobs with chamfer (Di 17.3, gap 0.2): a shank of 16 stops the
        // chamfer at 20.9, a shank of 18 at 22.9.
        {"OTHER 20 x 2.5, shank 16", 12, 16, 20, 17.3, 0.2, 20.3, 20.9, 0.48},
        {"OTHER 20 x 2.5, shank 18", 12, 18, 20, 17.3, 0.2, 20.3, 22.9, 1.48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChamferLimits limits = ChamferLimitsOf(c.D2, c.S, c.Do, c.Di, c.gap);
        EXPECT_NEAR(limits.defaultDiameter, c.defaultDiameter, 1e-12);
        EXPECT_NEAR(limits.largestDiameter, c.largestDiameter, 1e-12);
        ASSERT_EQ(limits.largestGap.has_value(), c.largestGap.has_value());
        if (c.largestGap) {
            EXPECT_NEAR(*limits.largestGap, *c.largestGap, 1e-12);
        }
    }
}

} // namespace
} // namespace zq::test
