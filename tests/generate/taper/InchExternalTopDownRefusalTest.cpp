// Threads the external inch top-down programs cannot cut soundly: each member refuses with a
// message, writes nothing and leaves the taper X values as they were.
#include "InchExternalTopDownSupport.h"

#include <cmath>
#include <limits>

using namespace zq::taper;
using namespace zq::taper::inchtdtest;

namespace {

struct Case {
    const char* what;
    TaperArgs args;
    const char* mentions;  // a piece of the message
};

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    TaperArgs a = RightClimbExample(1);
    // The start of the entry arc lies 0.03937 in beyond the major radius at 45 degrees, that is
    // at X = 0.3814 here: a root radius inside it gives an entry arc of negative radius.
    a.Rmin = 0.3;
    cases.push_back({"root inside the entry start", a, "negative"});
    // A root radius exactly at that X leaves the entry arc without a radius (a zero divisor).
    a = RightClimbExample(2);
    a.Rmin = (a.Rmaj + 0.03937) * std::cos(90 * 3.141593 / 360);
    cases.push_back({"root at the entry start", a, "no entry arc"});
    // A root radius far beyond the major radius puts the entry centre past the start point.
    a = RightClimbExample(1);
    a.Rmin = 1.0;
    cases.push_back({"root far outside the major radius", a, "too large"});
    // The first loop is sound; the second, 100 pitches above it, is not.
    a = TwoLoopExample();
    a.teeth = -100;
    cases.push_back({"second loop above the top", a, "second loop"});
    a = TwoLoopExample();
    a.teeth = -200;
    cases.push_back({"second loop of negative radius", a, "second loop"});
    a = RightClimbExample(1);
    a.Rmin = 0.0;
    cases.push_back({"no root radius", a, "positive"});
    a = RightClimbExample(1);
    a.Rmaj = -0.2;
    cases.push_back({"negative major radius", a, "positive"});
    a = RightClimbExample(1);
    a.T = 0.0;
    cases.push_back({"no taper", a, "taper"});
    a = RightClimbExample(3);
    a.pitch = -1.0 / 14.0;
    cases.push_back({"negative pitch", a, "pitch"});
    a = RightClimbExample(1);
    a.feed = std::numeric_limits<double>::quiet_NaN();
    cases.push_back({"feed not a number", a, "not a number"});
    a = RightClimbExample(1);
    a.Q = 0;
    cases.push_back({"block kind 0", a, "block kind"});
    return cases;
}

} // namespace

TEST(InchExternalTopDownRefusal, UnsoundThreadsAreRefusedWithNothingWritten)
{
    for (const Case& c : Cases()) {
        for (const char* name : {kRhIso, kRhConv, kLhIso, kLhConv}) {
            TaperXValues state{1.5, 2.5, 3.5, 4.5};
            const TaperOutcome out = RunMember(name, c.args, state);
            EXPECT_FALSE(out.written) << c.what << ", " << name;
            EXPECT_TRUE(out.program.isEmpty()) << c.what << ", " << name;
            EXPECT_TRUE(out.refusal.contains(QLatin1String(c.mentions))) << c.what << ", " << name << ": "
                                                                         << out.refusal.toStdString();
            EXPECT_EQ(state.TaperEntryX1, 1.5) << c.what << ", " << name;
            EXPECT_EQ(state.TaperExitX1, 2.5) << c.what << ", " << name;
            EXPECT_EQ(state.TaperEntryX2, 3.5) << c.what << ", " << name;
            EXPECT_EQ(state.TaperExitX2, 4.5) << c.what << ", " << name;
        }
    }
}

TEST(InchExternalTopDownRefusal, SecondLoopAtTheTopRepeatsTheFirst)
{
    // Not a refusal: with no teeth between them the second loop mills the first again after the
    // transfer moves.
    TaperArgs a = TwoLoopExample();
    a.teeth = 0;
    for (const char* name : {kRhIso, kLhIso}) {
        const QStringList lines = Lines(RunMember(name, a).program);
        ASSERT_EQ(lines.size(), 37) << name;
        for (int i = 8; i < 18; ++i)
            EXPECT_EQ(lines[i], lines[i + 15]) << name << " line " << i + 1;
    }
    TaperXValues state;
    const TaperOutcome out = RunMember(kLhConv, a, state);
    ASSERT_TRUE(out.written);
    EXPECT_EQ(state.TaperEntryX2, state.TaperEntryX1);
    EXPECT_EQ(state.TaperExitX2, state.TaperExitX1);
    const QStringList lines = Lines(out.program);
    for (int i = 9; i < 28; ++i)  // helix arcs, exit and leave
        EXPECT_EQ(lines[i], lines[i + 25]) << "line " << i + 1;
}
