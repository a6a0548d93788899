// The checks of a tool described by hand, as a table.
#include "ui/wizard/logic/ManualToolCheck.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

// One table row: the box texts, the thread flags, the minor-diameter box and record value, and the
// expected text id, where 0 means the tool passes.
struct CheckCase {
    const char* name;
    const char* d2;
    const char* le;
    const char* flutes;
    const char* standard;
    bool pitchListShown;
    bool metric;
    bool internal;
    const char* minorDiaBox;
    double minorDiaMM;
    int text;
};

class ManualToolCheckTest : public ::testing::TestWithParam<CheckCase> {};

// Only the first failing check's text id is compared. The pitch is fixed at 1.5 mm, so every Le
// comparison is against 1.5 mm.
TEST_P(ManualToolCheckTest, GivesTheFirstFailure)
{
    const CheckCase& c = GetParam();
    ManualToolInput in;
    in.cutterName = QStringLiteral("Default");
    in.insertName = QStringLiteral("Default");
    in.d2 = QString::fromLatin1(c.d2);
    in.le = QString::fromLatin1(c.le);
    in.flutes = QString::fromLatin1(c.flutes);
    in.standard = QString::fromLatin1(c.standard);
    in.pitchListShown = c.pitchListShown;
    in.metric = c.metric;
    in.internal = c.internal;
    in.minorDiaText = QString::fromLatin1(c.minorDiaBox);
    in.minorDiaMM = c.minorDiaMM;
    in.pitchMM = 1.5;
    const ManualToolVerdict v = CheckManualTool(in);
    EXPECT_EQ(v.textId, c.text);
}

// Reading the table: 1144 comes from an empty, zero in any written form, negative or unreadable
// box, or zero flutes. 1123 comes from Le below the pitch, while Le equal to the pitch passes.
// 1071 comes from D2 above the minor diameter on an internal thread, while equal passes and
// external threads are not limited. Inch boxes are converted first: D2 0.6 in is 15.24 mm, above
// the record's 14.0.
INSTANTIATE_TEST_SUITE_P(
    Table, ManualToolCheckTest,
    ::testing::Values(
        CheckCase{"usable", "10", "12", "1", "OTHER", false, true, true, "14", 14.0, 0},
        CheckCase{"emptyD2", "", "12", "1", "OTHER", false, true, true, "14", 14.0, 1144},
        CheckCase{"noFlute", "10", "12", "0", "OTHER", false, true, true, "14", 14.0, 1144},
        CheckCase{"zeroWithPoint", "0.", "12", "1", "OTHER", false, true, true, "14", 14.0, 1144},
        CheckCase{"zeroInAnyForm", "0.00", "12", "1", "OTHER", false, true, true, "14", 14.0, 1144},
        CheckCase{"negative", "-10", "12", "1", "OTHER", false, true, true, "14", 14.0, 1144},
        CheckCase{"notANumber", "10", "1x", "1", "ISO", true, true, true, "", 14.0, 1144},
        CheckCase{"leBelowPitch", "10", "1.4", "1", "OTHER", false, true, true, "14", 14.0, 1123},
        CheckCase{"leBelowPitchList", "10", "1.4", "1", "ISO", true, true, true, "", 14.0, 1123},
        CheckCase{"leEqualPitch", "10", "1.5", "1", "OTHER", false, true, true, "14", 14.0, 0},
        // In inches Le 0.06 is 1.524 mm, above the pitch.
        CheckCase{"inchLe", "0.4", "0.06", "1", "OTHER", false, false, true, "0.55", 14.0, 0},
        CheckCase{"d2AboveDiBox", "14.5", "12", "1", "OTHER CONICAL", false, true, true, "14", 20.0, 1071},
        CheckCase{"d2EqualDi", "14", "12", "1", "OTHER", false, true, true, "14", 14.0, 0},
        CheckCase{"externalAnyD2", "30", "12", "1", "OTHER", false, true, false, "14", 14.0, 0},
        // A catalogue standard with a typed pitch: the record's minor diameter, in millimetres.
        CheckCase{"d2AboveRecord", "0.6", "0.5", "1", "ISO", true, false, true, "", 14.0, 1071}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// The checks run when the first argument is "OTHER", the standard is "OTHER CONICAL", the cutter
// is "Default", or the last flag is set. The ordinary catalogue combination in the last line needs
// none.
TEST(ManualToolChecks, RunForTheManualRoadsOnly)
{
    EXPECT_TRUE(NeedsManualToolChecks(QStringLiteral("OTHER"), QStringLiteral("ISO"), QStringLiteral("H1"), false));
    EXPECT_TRUE(NeedsManualToolChecks(QStringLiteral("1.5"), QStringLiteral("OTHER CONICAL"), QStringLiteral("H1"), false));
    EXPECT_TRUE(NeedsManualToolChecks(QStringLiteral("1.5"), QStringLiteral("ISO"), QStringLiteral("Default"), false));
    EXPECT_TRUE(NeedsManualToolChecks(QStringLiteral("1.5"), QStringLiteral("ISO"), QStringLiteral("My cutter"), true));
    EXPECT_FALSE(NeedsManualToolChecks(QStringLiteral("1.5"), QStringLiteral("ISO"), QStringLiteral("H1"), false));
}

} // namespace
} // namespace zq
