// The last look at a finished program: a feed or spindle speed written bare, as zero or negative
// is found in every dialect, named with its line, and refused by Finish whatever made the program.
#include "tests/finish/FinishJobs.h"

#include "core/JobState.h"
#include "generate/finish/FeedSpeedCheck.h"
#include "model/clsOperation.h"
#include "model/clsTooling.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zq::test {
namespace {

TEST(FeedSpeedCheckTest, FindsTheFirstBareZeroOrNegativeFeedOrSpeed)
{
    struct Case {
        const char* what;
        const char* program;
        const char* word;  // nullptr: nothing found
        int line;
    };
    const Case cases[] = {
        // Lines of the shipped controllers' programs as they are written when all is well.
        {"ISO program", "%\r\nO0001 (ZQINRH CONVENTIONAL  CYCLES= 2)\r\nG43 H10 Z0 M3 S3978\r\n"
                        "G01 G42 D60 X2.247 Y7.753 Z0 F143\r\nG91 G02 X0 Y0 Z-2.500 I-10.000 J0 F477\r\nM30\r\n%\r\n",
         nullptr, 0},
        {"Siemens name and comment", "%MPF100\r\n(Tool cutting diameter = 12 mm - Siemens 810M Controller.)\r\n"
                                     "D10 Z0 M3 S3978\r\n", nullptr, 0},
        {"Sinumeric message", "%MPF100\r\nMSG (\"Tool - Sinumeric 840D Controller. F0 S\")\r\nD10 Z0 M3 S1\r\n", nullptr, 0},
        {"Heidenhain", "BEGIN PGM 1 MM\r\n;Y-QINRH CONVENTIONAL  CYCLES= 5 F0\r\nTOOL CALL 10 Y S3978\r\n"
                       "L X0 Y0 R0 FMAX M3\r\nCP IPA-90.0 IZ-0.513 DR-  F143\r\nL Z12.500 FMAX M30\r\n", nullptr, 0},
        {"inch feed", "G01 G42 D60 X0.2524 Y0.3476 F5.63\r\n", nullptr, 0},
        {"words glued to a number", "G02 X15.0000 Y0Z0I0J-8.4384 F12\r\n", nullptr, 0},
        // What the refused jobs wrote.
        {"bare feed", "%MPF100\r\nD10 Z0 M3 S3978\r\nG01 G42 D10 X2.247 Y7.753 Z0 F\r\n", "F", 3},
        {"zero feed", "TOOL CALL 10 Z S3978\r\nL IX2.247 IY7.753 IZ0 RR F0\r\n", "F0", 2},
        {"negative feed", "G01 G42 D10 X-242.525 Y252.525 Z0 F-211\r\n", "F-211", 1},
        {"negative inch feed", "G01 X1 F-8.41\r\n", "F-8.41", 1},
        {"zero with decimals", "G01 X1 F0.000\r\n", "F0.000", 1},
        {"negative zero", "G01 X1 F-0\r\n", "F-0", 1},
        {"bare feed before a comment", "G01 X1 F(feed)\r\n", "F", 1},
        {"bare speed", "G43 H10 Z0 M3 S\r\n", "S", 1},
        {"zero speed", "TOOL CALL 10 Y S0\r\n", "S0", 1},
        {"negative speed", "D10 Z0 M3 S-5\r\n", "S-5", 1},
        {"feed glued to a number", "G01 X1F0\r\n", "F0", 1},
        {"not a number", "G01 X1 F1.2.3\r\n", "F1.2.3", 1},
        {"first of two", "G01 X1 F12\r\nG01 X2 F0\r\nG01 X3 F\r\n", "F0", 2},
        {"lines ended by CR alone", "G01 X1 F12\rG01 X2 F\r", "F", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<UnsafeWord> found = FindUnsafeFeedOrSpeed(QString::fromUtf8(c.program));
        if (!c.word) {
            EXPECT_FALSE(found.has_value()) << found->word.toStdString();
            continue;
        }
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->word, QString::fromLatin1(c.word));
        EXPECT_EQ(found->line, c.line);
    }
}

TEST(FeedSpeedCheckTest, TheRefusalNamesTheWordAndItsLine)
{
    FinishEnvironment env;
    const std::optional<Refusal> refused = CheckProgramFeedsAndSpeeds(QStringLiteral("%\r\nG01 X1 F-211\r\n"));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->text, QStringLiteral("The CNC program would write \"F-211\" in line 2: a feed or a spindle speed "
                                            "must be a number above zero. Please check the tool diameter, the "
                                            "cutting speed and the feed."));
    EXPECT_EQ(refused->icon, MessageIcon::Critical);
    EXPECT_FALSE(CheckProgramFeedsAndSpeeds(QStringLiteral("%\r\nG01 X1 F211\r\n")).has_value());
}

// A feed per tooth so small that every feed of the program rounds to nothing: Finish shows the
// one message and nothing else, and the view, the cutting time and the chamfer feeds stay as
// they were.
TEST(FeedSpeedCheckTest, FinishRefusesAProgramWhoseFeedsRoundToNothing)
{
    FinishEnvironment env;
    ASSERT_TRUE(env.ok()) << "the shipped catalogue is not built";
    SetMetricInternalM16Job(2);
    OperationData().SetF_FeedPerTooth(1e-12);
    OperationData().SetChamferFeed(7);
    const FinishResult result = FinishWizard(env.view);
    EXPECT_EQ(result.outcome, FinishOutcome::Stopped);
    EXPECT_EQ(env.view.program, QStringLiteral("(before)"));
    EXPECT_EQ(env.view.programShown, 0);
    ASSERT_EQ(env.notifier.messages.size(), 1);
    EXPECT_TRUE(env.notifier.messages[0].text.startsWith(QStringLiteral("The CNC program would write \"F")))
        << env.notifier.messages[0].text.toStdString();
    EXPECT_EQ(OperationData().CuttingTime(), 0);
    EXPECT_EQ(OperationData().ChamferFeed(), 7);
    EXPECT_FALSE(Job().ProgramGenerated);

    // The same job with its feed back is written.
    env.notifier.messages.clear();
    OperationData().SetF_FeedPerTooth(0.1);
    EXPECT_EQ(FinishWizard(env.view).outcome, FinishOutcome::Shown);
}

// Whatever stage wrote it: the check reads the finished program itself, so a real program with
// its spindle speed turned to 0 after the generator is found.
TEST(FeedSpeedCheckTest, AZeroSpeedInAFinishedProgramIsFound)
{
    FinishEnvironment env;
    ASSERT_TRUE(env.ok()) << "the shipped catalogue is not built";
    SetMetricInternalM16Job(1);
    const FinishResult result = FinishWizard(env.view);
    ASSERT_EQ(result.outcome, FinishOutcome::Shown);
    EXPECT_FALSE(CheckProgramFeedsAndSpeeds(result.program).has_value());
    QString zeroed = result.program;
    zeroed.replace(QRegularExpression(QStringLiteral(" S[0-9]+")), QStringLiteral(" S0"));
    ASSERT_NE(zeroed, result.program);
    const std::optional<Refusal> refused = CheckProgramFeedsAndSpeeds(zeroed);
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->text.startsWith(QStringLiteral("The CNC program would write \"S0\""))) << refused->text.toStdString();
}

} // namespace
} // namespace zq::test
