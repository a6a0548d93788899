// The member table and the checks every member shares.
#include "generate/taper/EntryArcFit.h"
#include "generate/taper/TaperMember.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace zq;
using namespace zq::taper;

// The 32 names cover 2 sides, units, hands, methods and dialects, each combination once. Lookup by
// fields and lookup by name must both return the same table entry.
TEST(TaperMemberTable, HoldsEachCombinationOnceUnderItsName)
{
    std::set<QString> names;
    for (const TaperMember& m : TaperMembers()) {
        names.insert(QLatin1String(m.name));
        EXPECT_EQ(FindTaperMember(m.side, m.units, m.hand, m.method, m.dialect), &m) << m.name;
        EXPECT_EQ(FindTaperMember(QString::fromLatin1(m.name)), &m);
        // The name spells the row.
        const QString n = QLatin1String(m.name);
        EXPECT_EQ(n.contains(QLatin1String("Internal")), m.side == ThreadSide::Internal) << m.name;
        EXPECT_EQ(n.contains(QLatin1String("RH")), m.hand == ThreadHand::Right) << m.name;
        EXPECT_EQ(n.contains(QLatin1String("Climb")), m.method == MillingMethod::Climb) << m.name;
        EXPECT_EQ(n.contains(QLatin1String("Heidenhain")), m.dialect == Dialect::Heidenhain) << m.name;
        EXPECT_EQ(n.endsWith(QLatin1String("Inch")), m.units == UnitSystem::Inch) << m.name;
    }
    EXPECT_EQ(names.size(), 32u);
    // Names end in Metric, never Mm, so this lookup must find nothing.
    EXPECT_EQ(FindTaperMember(u"WriteTaperInternalRHClimbIsoMm"), nullptr);
}

// In each unit system, right-hand climb and left-hand conventional external threads are cut
// top-down, and the other two pairings bottom-up. The internal rows checked map to one family per
// unit system.
TEST(TaperMemberTable, ExternalThreadsAreCutFromTheTopForRightClimbAndLeftConventional)
{
    struct Row { const char* name; TaperFamily family; };
    const Row rows[] = {
        {"WriteTaperExternalRHClimbIsoMetric", TaperFamily::MetricExternalTopDown},
        {"WriteTaperExternalLHConventionalHeidenhainMetric", TaperFamily::MetricExternalTopDown},
        {"WriteTaperExternalLHClimbIsoMetric", TaperFamily::MetricExternalBottomUp},
        {"WriteTaperExternalRHConventionalHeidenhainMetric", TaperFamily::MetricExternalBottomUp},
        {"WriteTaperExternalRHClimbHeidenhainInch", TaperFamily::InchExternalTopDown},
        {"WriteTaperExternalLHConventionalIsoInch", TaperFamily::InchExternalTopDown},
        {"WriteTaperExternalLHClimbHeidenhainInch", TaperFamily::InchExternalBottomUp},
        {"WriteTaperExternalRHConventionalIsoInch", TaperFamily::InchExternalBottomUp},
        {"WriteTaperInternalLHConventionalIsoInch", TaperFamily::InchInternal},
        {"WriteTaperInternalRHClimbHeidenhainMetric", TaperFamily::MetricInternal},
    };
    for (const Row& row : rows) {
        const TaperMember* m = FindTaperMember(QString::fromLatin1(row.name));
        ASSERT_NE(m, nullptr) << row.name;
        EXPECT_EQ(m->family, row.family) << row.name;
    }
}

// RunTaperMember checks its arguments itself, even without PrepareTaperCall. Each case changes one
// field of a base record and must give a refusal, no program and written false.
TEST(TaperMemberTable, RefusesWhatNoMemberCanProgram)
{
    const TaperMember* m = FindTaperMember(u"WriteTaperInternalRHClimbIsoMetric");
    ASSERT_NE(m, nullptr);
    TaperArgs good;
    good.Rmin = 8; good.Rmaj = 9; good.pitch = 1.5; good.T = 16; good.Rt = 5; good.Q = 1;
    struct Case { const char* what; TaperArgs args; };
    TaperArgs zeroTaper = good; zeroTaper.T = 0;
    TaperArgs negativePitch = good; negativePitch.pitch = -1;
    TaperArgs block0 = good; block0.Q = 0;
    TaperArgs block4 = good; block4.Q = 4;
    for (const Case& c : {Case{"zero taper", zeroTaper}, Case{"negative pitch", negativePitch},
                          Case{"block 0", block0}, Case{"block 4", block4}}) {
        TaperXValues state;
        const TaperOutcome out = RunTaperMember(*m, c.args, state);
        EXPECT_FALSE(out.written) << c.what;
        EXPECT_TRUE(out.program.isEmpty()) << c.what;
        EXPECT_FALSE(out.refusal.isEmpty()) << c.what;
    }
}

TEST(FitEntryArcClearance, LowersTheClearanceOnTheGridUntilAnArcExists)
{
    // Rmin - Rt = 3, Rmaj - Rt = 4.2: s falls from 3 by 0.05 to the first value with
    // 2 (e - r)^2 >= (a - r)^2, i.e. s <= 3 - 4.2 / sqrt 2 = 0.0302...; that is 0 on the grid
    // (within the grid's accumulated rounding), and no cap applies.
    double maj = 2 * (4.2 + 5), mn = 2 * (3 + 5), tool = 2 * 5.0, s = 3.0;
    // Only s is adjusted; the three diameters, passed by reference, must come back unchanged.
    const double maj0 = maj, mn0 = mn, tool0 = tool;
    // The last argument selects the grid and cap: 1 for millimetres, 2 for inches, as these three
    // tests use it.
    FitEntryArcClearance(maj, mn, tool, s, 1);
    EXPECT_NEAR(s, 0.0, 1e-9);
    EXPECT_EQ(maj, maj0);
    EXPECT_EQ(mn, mn0);
    EXPECT_EQ(tool, tool0);
}

TEST(FitEntryArcClearance, CapsAtOneMillimetreOrOneTwentyFifthOfAnInch)
{
    // Rmaj = Rt: b = 2 (e - r)^2 >= 0 at once; only the cap acts.
    double maj = 10, mn = 30, tool = 10, s = 5.0;
    FitEntryArcClearance(maj, mn, tool, s, 1);
    EXPECT_EQ(s, 1.0);
    double s2 = 0.5;
    FitEntryArcClearance(maj, mn, tool, s2, 2);
    EXPECT_EQ(s2, 1.0 / 25.4);
    double s3 = 0.5;
    FitEntryArcClearance(maj, mn, tool, s3, 1);
    EXPECT_EQ(s3, 0.5);
}

TEST(FitEntryArcClearance, InchesStepByAFiftiethOfAMillimetreInInches)
{
    // Same geometry as the metric grid case, in inches: s falls from 3/25.4 by 0.05/25.4.
    double maj = 2 * (4.2 + 5) / 25.4, mn = 2 * (3 + 5) / 25.4, tool = 2 * 5.0 / 25.4, s = 3.0 / 25.4;
    FitEntryArcClearance(maj, mn, tool, s, 2);
    EXPECT_NEAR(s * 25.4, 0.0, 1e-9);
}
