/*
 * Checks ComputeStraightGeometry against hand-worked values. Each test copies one of two fixtures,
 * an internal 20 x 2.5 thread or an external 20 x 1.5 thread, changes a few StraightInputs fields
 * and compares the StraightGeometry it gets back. The tests that compare entry and depth
 * quantities first assert that Check is Passed. The refusal table instead expects
 * InvalidClearance, InvalidTangentEntrance, RadialDepthTooSmall or Unmillable, each with the text
 * id StraightCheckTextId gives. Two tables pin how method, hand, path type and cutting length
 * choose the tool pitch count, start depth and cycle step, and SelectStraightMember and
 * IsDownwardMember are tested directly.
 */
#include "core/JobState.h"
#include "generate/straight/StraightGeometry.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

// An internal thread of 20 mm with a 17.3 mm minor diameter and a 2.5 mm pitch, milled with a
// 12 mm tool from a start clearance of -0.2 mm. By hand: u = 8.65 + 0.2 = 8.85, the tangent term
// (10 - 17.7) x 12 + 36 - 100 + 2 x 8.85^2 = 0.245, Re = (10 + 6 - sqrt(0.245)) / 2 = 7.752513,
// the entry angle atan(7.752513 / 2.247487) = 1.288627 and ArcZ = 1.288627 x 2.5 / 6.2831852
// = 0.512728.
StraightInputs InternalM20()
{
    // Tests copy this fixture and change only the fields under test, so every expected number
    // below starts from these values.
    StraightInputs in;
    in.EI = QStringLiteral("I");
    in.MajorDia = 20;
    in.MinorDia = 17.3;
    // Ro1Dia is kept equal to MajorDia here and in the refusal table, which sets both from one
    // value.
    in.Ro1Dia = 20;
    in.PitchMM = 2.5;
    in.RL = QStringLiteral("R");
    in.Length = 20;
    in.D2 = 12;
    in.Le = 9.75;  // 3.9 pitches
    // A negative clearance pulls the clearance circle inside the thread radius: 10 + (-0.2) = 9.8
    // is the radius squared in ClearanceDiscriminant, and u = 8.65 - (-0.2) = 8.85.
    in.CL_Clearance = -0.2;
    in.Method = QStringLiteral("Conventional");
    in.CYCLES = 3;
    in.N_SpindleSpeed = 955.7;
    in.F2_FeedAtToolCentre = 143.4;
    in.F2_ApproachFeedAtToolCenter = 28.5;
    in.Zr_ZAxisRetraction = 5;
    // On a continuous path the start-depth table counts two whole pitches although Le is 3.9
    // pitches; an interrupted path counts the three whole ones.
    in.PathType = kPathContinues;
    return in;
}

} // namespace

TEST(StraightGeometry, InternalEntryFollowsTheTangentialEntryFormulas)
{
    const StraightGeometry g = ComputeStraightGeometry(InternalM20());
    // Check is asserted first so that a refused geometry stops the test before its derived fields
    // are compared.
    ASSERT_EQ(g.Check, StraightCheck::Passed);
    // On an internal thread dX stays 0; only the external cases give it a value.
    EXPECT_DOUBLE_EQ(g.dX, 0);
    // Discriminant = (ThreadRadius + clearance)^2 - (minor radius)^2 = 9.8^2 - 8.65^2 = 96.04 -
    // 74.8225 = 21.2175.
    EXPECT_NEAR(g.ClearanceDiscriminant, 9.8 * 9.8 - 8.65 * 8.65, 1e-12);
    EXPECT_NEAR(g.TangentTerm, 0.245, 1e-9);
    EXPECT_NEAR(g.Re_RadiusOfTangentEntrance, 7.752513, 1e-6);
    EXPECT_NEAR(g.EntryAngle, 1.288627, 1e-6);
    EXPECT_EQ(g.EntryAngleDeg, 90);  // whatever the entry angle is
    // EntryStartX = ThreadRadius - Re = 10 - 7.752513.
    EXPECT_NEAR(g.EntryStartX, 2.247487, 1e-6);
    // Internally both the entry's start Y and the arc's X offset equal Re; the external case uses
    // ClearanceRoot and dX instead.
    EXPECT_EQ(g.EntryStartY, g.Re_RadiusOfTangentEntrance);
    EXPECT_EQ(g.EntryArcX, g.Re_RadiusOfTangentEntrance);
    EXPECT_NEAR(g.ArcZ, 0.512728, 1e-6);
    // ToolRadius is half of D2 = 12, and both the thread radius and the helix radius are half the
    // 20 mm major diameter.
    EXPECT_EQ(g.ToolRadius, 6);
    EXPECT_EQ(g.ThreadRadius, 10);
    EXPECT_EQ(g.HelixRadius, 10);
    // ExternalStartRadius is 0 on this internal thread.
    EXPECT_EQ(g.ExternalStartRadius, 0);
}

// 152.5 rounds down to the even 152 and 153.5 rounds up to the even 154; inch inputs are only
// multiplied by 25.4, as 5.6457 x 25.4 = 143.40078 shows.
TEST(StraightGeometry, MetricFeedsAreRoundedHalfToEvenAndInchFeedsBroughtToMillimetres)
{
    StraightInputs in = InternalM20();
    in.F2_FeedAtToolCentre = 152.5;
    in.F2_ApproachFeedAtToolCenter = 153.5;
    StraightGeometry g = ComputeStraightGeometry(in);
    EXPECT_EQ(g.HelixFeed, 152);
    EXPECT_EQ(g.ApproachFeed, 154);
    // Zr passes through unchanged in millimetres.
    EXPECT_EQ(g.Zr, 5);

    // With Inch set, both feeds and Zr are multiplied by 25.4 and compared exactly, so no rounding
    // may follow the conversion.
    in.Inch = true;
    in.F2_FeedAtToolCentre = 5.6457;
    in.F2_ApproachFeedAtToolCenter = 1.1;
    in.Zr_ZAxisRetraction = 0.2;
    g = ComputeStraightGeometry(in);
    EXPECT_DOUBLE_EQ(g.HelixFeed, 5.6457 * 25.4);
    EXPECT_DOUBLE_EQ(g.ApproachFeed, 1.1 * 25.4);
    EXPECT_DOUBLE_EQ(g.Zr, 0.2 * 25.4);
}

// One row of the start-depth table: the strings pick method, hand and path type, le is the cutting
// length, and the last three fields are the expected ToolPitchCount, StartDepth and CycleStep.
struct StartDepthCase {
    const char* method;
    const char* rl;
    const char* path;
    double le;
    double toolPitchCount;
    double startDepth;
    double cycleStep;
};

// Names each parameter in gtest's failure output by its method, hand, path and Le, leaving out the
// expected numbers.
void PrintTo(const StartDepthCase& c, std::ostream* os)
{
    *os << c.method << " " << c.rl << " " << c.path << " Le " << c.le;
}

class StartDepthRule : public ::testing::TestWithParam<StartDepthCase> {};

TEST_P(StartDepthRule, FollowsTheMembersDirection)
{
    const StartDepthCase& c = GetParam();
    StraightInputs in = InternalM20();
    in.Method = QString::fromLatin1(c.method);
    in.RL = QString::fromLatin1(c.rl);
    in.PathType = QString::fromLatin1(c.path);
    in.Le = c.le;
    // Only method, hand, path and Le differ from the internal fixture, so ArcZ stays 0.512728 and
    // the pitch 2.5 in every expected value.
    const StraightGeometry g = ComputeStraightGeometry(in);
    ASSERT_EQ(g.Check, StraightCheck::Passed);
    EXPECT_EQ(g.ToolPitchCount, c.toolPitchCount);
    // The tolerance is 1e-6 because the table holds ArcZ rounded to six places.
    EXPECT_NEAR(g.StartDepth, c.startDepth, 1e-6);
    // Example: three pitches give 7.5 - 2 x 0.512728 - 2.5 = 3.974543, and two pitches give
    // 1.474543.
    EXPECT_NEAR(g.CycleStep, c.cycleStep, 1e-6);
}

// Length 20, 3 cycles, pitch 2.5, ArcZ 0.512728.
// Downward, two whole pitches: 20 - 0.512728 - 7.5 = 11.987272.
// Downward, three whole pitches: 20 - 2 x (2 x 2.5) - 0.512728 - 7.5 = 1.987272.
// Upward: 20 + 0.512728. CycleStep: count x 2.5 - 2 x 0.512728 - 2.5.
INSTANTIATE_TEST_SUITE_P(
    Internal, StartDepthRule,
    ::testing::Values(
        StartDepthCase{"Conventional", "R", "PathContinues", 9.75, 2, 11.987272, 1.474543},
        StartDepthCase{"Conventional", "R", "PathInterrrupted", 9.75, 3, 1.987272, 3.974543},
        StartDepthCase{"Conventional", "R", "PathInterrrupted", 7.4, 2, 11.987272, 1.474543},
        StartDepthCase{"Climb", "L", "PathInterrrupted", 9.75, 3, 1.987272, 3.974543},
        StartDepthCase{"Climb", "L", "PathContinues", 9.75, 2, 11.987272, 1.474543},
        StartDepthCase{"Climb", "R", "PathInterrrupted", 9.75, 3, 20.512728, 3.974543},
        StartDepthCase{"Conventional", "L", "PathContinues", 9.75, 2, 20.512728, 1.474543},
        StartDepthCase{"Sideways", "R", "PathContinues", 9.75, 2, 0, 1.474543}));

// dX = (20 - 17.5) / 2 = 1.25 is held at 1, and the positive clearance puts the clearance circle
// outside the thread at radius 10.5.
TEST(StraightGeometry, ExternalRadialDepthIsCappedAtOne)
{
    StraightInputs in = InternalM20();
    in.EI = QStringLiteral("E");
    in.MinorDia = 17.5;
    in.CL_Clearance = 0.5;
    const StraightGeometry g = ComputeStraightGeometry(in);
    ASSERT_EQ(g.Check, StraightCheck::Passed);
    // dX 1.25 capped to 1; (10 + 0.5)^2 - (8.75 - 1)^2 = 50.1875.
    EXPECT_EQ(g.dX, 1);
    EXPECT_NEAR(g.ClearanceDiscriminant, 50.1875, 1e-12);
    // Re = ((10 + 0.5)^2 - 8.75^2 + 2 x 8.75 x 1) / (2 x 1) = 51.1875 / 2 = 25.59375.
    EXPECT_NEAR(g.Re_RadiusOfTangentEntrance, (110.25 - 76.5625 + 17.5) / 2, 1e-12);
    // EntryStartX = minor radius - dX = 8.75 - 1.
    EXPECT_EQ(g.EntryStartX, 7.75);
    // The external entry starts at Y = sqrt(50.1875), the root of the discriminant, and its arc's
    // X offset is dX.
    EXPECT_EQ(g.EntryStartY, g.ClearanceRoot);
    EXPECT_EQ(g.EntryArcX, 1);
    // 16.5 = ThreadRadius 10 + ToolRadius 6 + clearance 0.5; the helix runs on the minor radius
    // 8.75.
    EXPECT_EQ(g.ExternalStartRadius, 16.5);
    EXPECT_EQ(g.HelixRadius, 8.75);
    // The start point lies at X 16.5 along the entry angle, so its distance from the centre is
    // 16.5 / cos(EntryAngle).
    EXPECT_NEAR(g.ExternalStartDistance, 16.5 / std::cos(g.EntryAngle), 1e-9);
}

// One refusal row: the frame values replace the fixture's, expected is the Check that should come
// back, and textId is what StraightCheckTextId gives for it (0 in the Unmillable and Passed rows).
struct CheckCase {
    const char* name;
    const char* ei;
    double majorDia;
    double minorDia;
    double clearance;
    double pitch;
    int cycles;
    StraightCheck expected;
    int textId;
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

class StraightChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(StraightChecks, RefuseGeometriesThatCannotBeMilled)
{
    const CheckCase& c = GetParam();
    StraightInputs in = InternalM20();
    in.EI = QString::fromLatin1(c.ei);
    in.MajorDia = c.majorDia;
    // Ro1Dia follows MajorDia, so each row changes the thread size in both fields.
    in.Ro1Dia = c.majorDia;
    in.MinorDia = c.minorDia;
    in.CL_Clearance = c.clearance;
    in.PitchMM = c.pitch;
    in.CYCLES = c.cycles;
    const StraightGeometry g = ComputeStraightGeometry(in);
    EXPECT_EQ(g.Check, c.expected) << c.name;
    // The text id is taken from the Check actually returned, so a wrong Check fails both
    // assertions.
    EXPECT_EQ(StraightCheckTextId(g.Check), c.textId) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Frame, StraightChecks,
    ::testing::Values(
        // 10 - 2 lies inside the minor radius 8.65: the clearance circle misses the thread.
        CheckCase{"clearance inside the minor radius", "I", 20, 17.3, -2, 2.5, 3,
                  StraightCheck::InvalidClearance, 1115},
        // u = 8.15: (10 - 16.3) x 12 + 36 - 100 + 2 x 66.4225 = -6.755.
        CheckCase{"negative tangent term", "I", 20, 17.3, 0.5, 2.5, 3,
                  StraightCheck::InvalidTangentEntrance, 1114},
        // A depth of 0.0005 marks dX 9999, which fails the clearance check first on a thread of
        // ordinary size ...
        CheckCase{"external depth too small, ordinary size", "E", 20, 19.999, 0.5, 2.5, 3,
                  StraightCheck::InvalidClearance, 1115},
        // ... and the depth check on a thread of 20 m.
        CheckCase{"external depth too small, 20 m", "E", 20000, 19999.999, 0.5, 2.5, 3,
                  StraightCheck::RadialDepthTooSmall, 1085},
        CheckCase{"zero pitch", "I", 20, 17.3, -0.2, 0, 3, StraightCheck::Unmillable, 0},
        CheckCase{"more cycles than the counter holds", "I", 20, 17.3, -0.2, 2.5, 32767,
                  StraightCheck::Unmillable, 0},
        CheckCase{"the most cycles", "I", 20, 17.3, -0.2, 2.5, 32766, StraightCheck::Passed, 0}));

TEST(StraightGeometry, MembersFollowMethodAndHand)
{
    // The method and hand strings must match exactly: lowercase "climb" and an empty hand both
    // make the call return false.
    StraightMember m;
    ASSERT_TRUE(SelectStraightMember(QStringLiteral("Conventional"), QStringLiteral("R"), &m));
    EXPECT_EQ(m, StraightMember::RightConventional);
    ASSERT_TRUE(SelectStraightMember(QStringLiteral("Climb"), QStringLiteral("L"), &m));
    EXPECT_EQ(m, StraightMember::LeftClimb);
    EXPECT_FALSE(SelectStraightMember(QStringLiteral("climb"), QStringLiteral("L"), &m));
    EXPECT_FALSE(SelectStraightMember(QStringLiteral("Climb"), QStringLiteral(""), &m));

    // Direction depends on EI as well as the member. Internal threads run downward for right-hand
    // Conventional and left-hand Climb, external threads for right-hand Climb and left-hand
    // Conventional, which is the opposite pairing.
    EXPECT_TRUE(IsDownwardMember(QStringLiteral("I"), StraightMember::RightConventional));
    EXPECT_TRUE(IsDownwardMember(QStringLiteral("I"), StraightMember::LeftClimb));
    EXPECT_FALSE(IsDownwardMember(QStringLiteral("I"), StraightMember::RightClimb));
    EXPECT_TRUE(IsDownwardMember(QStringLiteral("E"), StraightMember::RightClimb));
    EXPECT_TRUE(IsDownwardMember(QStringLiteral("E"), StraightMember::LeftConventional));
    EXPECT_FALSE(IsDownwardMember(QStringLiteral("E"), StraightMember::RightConventional));
}

namespace {

// The external thread behind the worked external programs: 20 x 1.5 with a minor diameter of
// 18.16, a 12 mm tool from a start clearance of 0.5, 15 mm long, a cutting length of six pitches
// and two cycles on an interrupted path. By hand: dX 0.92; root sqrt(10.5^2 - 8.16^2) = 6.607904;
// Re = (110.25 - 82.4464 + 16.7072) / 1.84 = 24.190652; entry angle atan(6.607904 / 8.16)
// = 0.680683, ArcZ = 0.680683 x 1.5 / 6.2831852 = 0.162501; swept angle atan(6.607904 /
// 23.270652) in degrees = 15.852357; start point 16.5, Y 16.5 x 6.607904 / 8.16 = 13.361571 at a
// distance of 21.231618; six whole pitches, so the step is 9 - 0.325002 - 1.5 = 7.174998.
StraightInputs ExternalWorkedThread(const char* method, const char* rl, const QString& path)
{
    StraightInputs in;
    in.EI = QStringLiteral("E");
    in.MajorDia = 20;
    in.MinorDia = 18.16;
    in.PitchMM = 1.5;
    in.RL = QString::fromLatin1(rl);
    in.Length = 15;
    in.D2 = 12;
    // Le 9 is exactly six pitches of 1.5, so an interrupted path counts ToolPitchCount 6.
    in.Le = 9;
    in.CL_Clearance = 0.5;
    in.Method = QString::fromLatin1(method);
    in.CYCLES = 2;
    in.N_SpindleSpeed = 1591.7;
    in.F2_FeedAtToolCentre = 143;
    in.F2_ApproachFeedAtToolCenter = 29;
    in.Zr_ZAxisRetraction = 5;
    // Path is taken as a QString so callers can pass the kPathInterrupted and kPathContinues
    // constants.
    in.PathType = path;
    return in;
}

} // namespace

TEST(StraightGeometry, ExternalWorkedThreadGivesTheWorkedQuantities)
{
    const StraightGeometry g =
        ComputeStraightGeometry(ExternalWorkedThread("Conventional", "R", kPathInterrupted));
    ASSERT_EQ(g.Check, StraightCheck::Passed);
    EXPECT_NEAR(g.dX, 0.92, 1e-12);
    EXPECT_NEAR(g.EntryStartX, 8.16, 1e-12);
    EXPECT_NEAR(g.EntryArcX, 0.92, 1e-12);
    EXPECT_NEAR(g.EntryStartY, 6.607904, 1e-6);
    EXPECT_NEAR(g.Re_RadiusOfTangentEntrance, 24.190652, 1e-6);
    // Externally EntryAngleDeg is the swept angle atan(6.607904 / (24.190652 - 0.92)) in degrees,
    // not the fixed 90 of the internal thread.
    EXPECT_NEAR(g.EntryAngleDeg, 15.852357, 1e-6);
    EXPECT_NEAR(g.ArcZ, 0.162501, 1e-6);
    EXPECT_EQ(g.ExternalStartRadius, 16.5);
    EXPECT_NEAR(g.ExternalStartY, 13.361571, 1e-6);
    EXPECT_NEAR(g.ExternalStartDistance, 21.231618, 1e-6);
    EXPECT_EQ(g.ToolPitchCount, 6);
    EXPECT_NEAR(g.StartDepth, 15.162501, 1e-6);  // upward: 15 + ArcZ
    EXPECT_NEAR(g.CycleStep, 7.174998, 1e-6);
    // The external helix runs on the minor radius 18.16 / 2.
    EXPECT_NEAR(g.HelixRadius, 9.08, 1e-12);
    // Both feeds are whole numbers, so half-to-even rounding leaves 143 and 29 as they are.
    EXPECT_EQ(g.HelixFeed, 143);
    EXPECT_EQ(g.ApproachFeed, 29);
}

TEST(StraightGeometry, ExternalStartDepthFollowsTheMembersDirection)
{
    // Upward: right-hand Conventional and left-hand Climb, 15 + 0.162501.
    // Downward, six whole pitches: 15 - 5 x (1 x 1.5) - 0.162501 - 2 x 1.5 = 4.337499.
    // Downward on a continuous path (two whole pitches): 15 - 0.162501 - 3 = 11.837499.
    struct Case {
        const char* method;
        const char* rl;
        QString path;
        double startDepth;
    };
    const Case cases[] = {
        {"Conventional", "R", kPathInterrupted, 15.162501},
        {"Climb", "L", kPathContinues, 15.162501},
        {"Climb", "R", kPathInterrupted, 4.337499},
        {"Conventional", "L", kPathInterrupted, 4.337499},
        {"Climb", "R", kPathContinues, 11.837499},
        {"Conventional", "L", kPathContinues, 11.837499},
    };
    // Every row uses the same external fixture; only method, hand and path change, and only
    // StartDepth is compared.
    for (const Case& c : cases) {
        const StraightGeometry g = ComputeStraightGeometry(ExternalWorkedThread(c.method, c.rl, c.path));
        ASSERT_EQ(g.Check, StraightCheck::Passed);
        EXPECT_NEAR(g.StartDepth, c.startDepth, 1e-6) << c.method << " " << c.rl << " " << c.path.toStdString();
    }
}
