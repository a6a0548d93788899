// The wizard's plain rules: the page step, the Next rule of the measurements and the readings.
#include "tests/support/TestEnvironment.h"
#include "ui/wizard/logic/MaterialsList.h"
#include "ui/wizard/logic/MeasurementRules.h"
#include "ui/wizard/logic/ThreadChoices.h"
#include "ui/wizard/logic/WizardSteps.h"

#include <gtest/gtest.h>

using namespace zq;

// Each case gives a page, a tool family and the expected increments for Next (+1) and Back (-1).
// The family decides only on pages 5 to 8, and it is matched by exact case, so "wrv" falls to the
// default.
TEST(WizardStepsTest, StepTable)
{
    struct Case {
        int page;
        const char* family;
        int next;
        int back;
    };
    // Page 5 Next gives +1 to 6 for WRV, +2 to 7 for WPK, and +3 to 8 otherwise. Page 8 Next gives
    // 0, and its Back goes to 7, 6 or 5 for WPK, WRV or anything else.
    const Case cases[] = {
        {0, "WRV", 1, -1}, {2, "", 1, -1}, {4, "WPK", 1, -1},
        {5, "WRV", 1, -1}, {5, "WPK", 2, -1}, {5, "Standard", 3, -1}, {5, "", 3, -1}, {5, "wrv", 3, -1},
        {6, "WRV", 2, -1}, {7, "WPK", 1, -2},
        {8, "WPK", 0, -1}, {8, "WRV", 0, -2}, {8, "Solid", 0, -3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetStepIncrement(c.page, QString::fromLatin1(c.family), 1), c.next) << c.page << c.family;
        EXPECT_EQ(GetStepIncrement(c.page, QString::fromLatin1(c.family), -1), c.back) << c.page << c.family;
    }
}

// Under either separator, text is missing when it reads as zero or not as a number at all. "12.5"
// still counts as a value with a comma separator pinned.
TEST(WizardRulesTest, MissingIsTestedOnTheNumberInEveryLocale)
{
    for (const char* separator : {".", ","}) {
        test::ScopedDecimalSeparator pinned(QString::fromLatin1(separator));
        for (const char* missing : {"", "0.", "0,", "0", "0.000", "abc", ".", " "})
            EXPECT_TRUE(IsMissingValue(QString::fromLatin1(missing))) << separator << " '" << missing << "'";
        EXPECT_FALSE(IsMissingValue(QStringLiteral("12.5"))) << separator;
        EXPECT_FALSE(IsMissingValue(QStringLiteral("12") + QString::fromLatin1(separator) + QStringLiteral("5")));
    }
}

// Leading spaces are skipped and a sign is kept. Reading stops at the first character that cannot
// continue the number ("3/4" gives 3). Text with no number gives 0, and a comma reads as a decimal
// point ("2,5" gives 2.5).
TEST(WizardRulesTest, LeadingNumber)
{
    EXPECT_EQ(LeadingNumber(QStringLiteral(" 32")), 32);
    EXPECT_EQ(LeadingNumber(QStringLiteral("-1")), -1);
    EXPECT_EQ(LeadingNumber(QStringLiteral("3/4")), 3);
    EXPECT_EQ(LeadingNumber(QStringLiteral("abc")), 0);
    EXPECT_EQ(LeadingNumber(QString()), 0);
    EXPECT_EQ(LeadingNumber(QStringLiteral("2,5")), 2.5);
}

// A parallel thread passes only with a chosen pitch, a non-missing Do and length, and a material
// row of at least 0.
TEST(WizardRulesTest, NextRule)
{
    NextRuleInput parallel;
    parallel.pitchChosen = true;
    parallel.majorDia = QStringLiteral("10.");
    parallel.length = QStringLiteral("20.");
    parallel.materialRow = 4;
    EXPECT_TRUE(NextRuleAllows(parallel));
    NextRuleInput c = parallel;
    c.length = QStringLiteral("0.");
    EXPECT_FALSE(NextRuleAllows(c));
    c = parallel;
    c.majorDia = QStringLiteral("0");
    EXPECT_FALSE(NextRuleAllows(c));
    c = parallel;
    c.materialRow = -1;
    EXPECT_FALSE(NextRuleAllows(c));
    c = parallel;
    c.pitchChosen = false;
    EXPECT_FALSE(NextRuleAllows(c));  // the list is visible and nothing chosen

    // For a conical thread an empty Do fails until a nominal size is chosen, and then the rule
    // passes.
    NextRuleInput conical = parallel;
    conical.conical = true;
    conical.majorDia = QString();
    EXPECT_FALSE(NextRuleAllows(conical));  // no nominal size
    conical.nominalSizeChosen = true;
    EXPECT_TRUE(NextRuleAllows(conical));

    // When the pitch list is hidden, the typed pitch, Do, Di and length must each hold a value.
    NextRuleInput typed;
    typed.pitchListVisible = false;
    typed.typedPitch = QStringLiteral("1.5");
    typed.majorDia = QStringLiteral("20");
    typed.minorDia = QStringLiteral("18");
    typed.length = QStringLiteral("10");
    typed.materialRow = 0;
    EXPECT_TRUE(NextRuleAllows(typed));
    // Each field in turn is set to a zero text and then to an empty one, with the other three left
    // valid, so each field alone can block Next.
    for (QString NextRuleInput::*field : {&NextRuleInput::typedPitch, &NextRuleInput::majorDia,
                                          &NextRuleInput::minorDia, &NextRuleInput::length}) {
        NextRuleInput t = typed;
        t.*field = QStringLiteral("0.");
        EXPECT_FALSE(NextRuleAllows(t));
        t.*field = QString();
        EXPECT_FALSE(NextRuleAllows(t));
    }
}

// The preferred row is kept when the list is long enough and moved to the last row otherwise. An
// empty list gives -1.
TEST(WizardRulesTest, MaterialRowToChoose)
{
    EXPECT_EQ(MaterialRowToChoose(4, 6), 4);
    EXPECT_EQ(MaterialRowToChoose(4, 3), 2);  // a shorter list: its last row
    EXPECT_EQ(MaterialRowToChoose(4, 0), -1);
    // Only upper-case P, M and K get their own colours; every other group, lower case included,
    // gets 0xFFC0FF.
    EXPECT_EQ(GroupColour(QStringLiteral("P")), 0xC0C0FFu);
    EXPECT_EQ(GroupColour(QStringLiteral("M")), 0xFFFFC0u);
    EXPECT_EQ(GroupColour(QStringLiteral("K")), 0xFFC0C0u);
    for (const char* other : {"N", "S", "H", "", "p"})
        EXPECT_EQ(GroupColour(QString::fromLatin1(other)), 0xFFC0FFu) << other;
}

TEST(WizardRulesTest, TaperBoxTextAndPictures)
{
    // A value of 0 or more is padded with one leading space (32 gives " 32"), while a negative
    // value keeps its sign unpadded.
    EXPECT_EQ(TaperBoxText(32), QStringLiteral(" 32"));
    EXPECT_EQ(TaperBoxText(-1), QStringLiteral("-1"));
    EXPECT_EQ(MethodPicture(QStringLiteral("I"), QStringLiteral("L"), 0), QStringLiteral("Methods-IL Climb.wmf"));
    EXPECT_EQ(MethodPicture(QStringLiteral("I"), QStringLiteral("L"), 1), QStringLiteral("Methods-IL Conventional.wmf"));
    EXPECT_EQ(ThreadTypePicture(1), QStringLiteral("Internal Left Hand.wmf"));
    EXPECT_EQ(FindStandardEntry(QStringLiteral("OTHER PARALLEL"))->code, QStringLiteral("OTHER"));
}
