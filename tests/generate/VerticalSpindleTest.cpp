/*
 * Checks the conversion of a program written for a horizontal spindle into its vertical-spindle
 * form, one line at a time through ConvertLineToVertical and whole texts through
 * ConvertToHeidenhainVertical. The line table pins the exchange: a Y word becomes Z with its sign,
 * and a Z word becomes Y with its sign flipped. Capital Y and Z in comments and in words such as
 * CYCLES are exchanged too. Clean-ups then turn a capital O after the axis into a zero and drop
 * the minus of a zero unless a later "-0." follows on the line. The whole-text tests pin the CR LF
 * line ends, the unchanged Job().ProgramStamp and a complete worked program.
 */
#include "generate/straight/VerticalSpindle.h"

#include "core/JobState.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace zq;

// One row of the conversion table: an input line and the exact line expected back.
struct LineCase {
    const char* line;
    const char* expected;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << '"' << c.line << '"';
}

class VerticalLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(VerticalLine, ExchangesTheAxesAndTidiesTheSigns)
{
    const LineCase& c = GetParam();
    // Compared as std::string so that a failing row prints both lines.
    EXPECT_EQ(ConvertLineToVertical(QString::fromLatin1(c.line)).toStdString(), std::string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    ConversionTable, VerticalLine,
    ::testing::Values(
        LineCase{"TOOL CALL 10 Y S1200", "TOOL CALL 10 Z S1200"},
        LineCase{"L X0 Z0 R0 FMAX M3", "L X0 Y0 R0 FMAX M3"},
        LineCase{"L IX0 IZ0 IY-5.000 FMAX", "L IX0 IY0 IZ-5.000 FMAX"},
        LineCase{"L IX0 IZ0 IY-0.125 FMAX", "L IX0 IY-0 IZ-0.125 FMAX"},
        LineCase{"L IZ-3.000", "L IY3.000"},
        LineCase{"CC IX0 IZ1.500", "CC IX0 IY-1.500"},
        LineCase{"", ""},
        // comment lines are exchanged too
        LineCase{";ZQEXRH CONVENTIONAL CYCLES= 2", ";Y-QEXRH CONVENTIONAL CZCLES= 2"},
        // a capital O after the exchanged axis letter becomes a zero
        LineCase{"L ZO", "L Y0"},
        LineCase{"L Y-O", "L Z0"},
        // a minus zero before a later "-0." keeps its sign, one after it loses it
        LineCase{"L IZ-0.250 IZ0", "L IY0.250 IY0"},
        LineCase{"L IZ0 IY-0.500 IZ0", "L IY-0 IZ-0.500 IY0"},
        LineCase{"L X-0", "L X0"},
        LineCase{"CP IPA15.852 IY0.163 DR+  F29", "CP IPA15.852 IZ0.163 DR+  F29"},
        // The tool comment of a tiny tool keeps its exponent's sign; an axis word's minus zero
        // on the same line still goes.
        LineCase{";Tool cutting diameter = 1E-07 mm - Heidenhain Vertical Controller.",
                 ";Tool cutting diameter = 1E-07 mm - Heidenhain Vertical Controller."},
        LineCase{"L X-0 ;1E-05", "L X0 ;1E-05"}));

// The leading empty line survives, and the last line, which had no line end, gains CR LF.
TEST(VerticalSpindle, EveryLineEndsWithCrLfAndTheEmptyFirstLineStays)
{
    QString text = QStringLiteral("\r\nBEGIN PGM 1 MM\r\nTOOL CALL 10 Y S1592\r\nEND PGM 1 MM");
    // The text is converted in place, and the call returns true here.
    EXPECT_TRUE(ConvertToHeidenhainVertical(text));
    EXPECT_EQ(text, QStringLiteral("\r\nBEGIN PGM 1 MM\r\nTOOL CALL 10 Z S1592\r\nEND PGM 1 MM\r\n"));
}

TEST(VerticalSpindle, ATextEndingWithCrLfGainsOneEmptyLine)
{
    // Every line gets a CR LF, including the empty line after a final CR LF, so this text grows by
    // one blank line and an empty text becomes a single CR LF.
    QString text = QStringLiteral("L Y5.000 FMAX M30\r\n");
    ConvertToHeidenhainVertical(text);
    EXPECT_EQ(text, QStringLiteral("L Z5.000 FMAX M30\r\n\r\n"));

    QString empty;
    ConvertToHeidenhainVertical(empty);
    EXPECT_EQ(empty, QStringLiteral("\r\n"));
}

TEST(VerticalSpindle, LeavesTheProgramStampAlone)
{
    // Job() is shared state; the stamp is set before converting so that any change made by the
    // conversion would show.
    Job().ProgramStamp = QStringLiteral("01020304");
    QString text = QStringLiteral("L Z0");
    ConvertToHeidenhainVertical(text);
    EXPECT_EQ(Job().ProgramStamp, QStringLiteral("01020304"));
}

TEST(VerticalSpindle, ConvertsTheWorkedExternalProgram)
{
    // The worked right-hand Conventional program of one interrupted cycle and its vertical form,
    // line by line by the exchange and the clean-ups.
    const QStringList horizontal = {
        "",
        "BEGIN PGM 1 MM",
        ";ZQEXRH CONVENTIONAL CYCLES= 2",
        ";Tool cutting diameter = 12 mm - Heidenhain Vertical Controller.",
        "TOOL CALL 10 Y S1592",
        "L X16.500 Z13.362 R0 FMAX M3",
        "L Y-15.163 FMAX",
        "L X8.160 Z6.608 RR FMAX",
        "CC IX-23.271 IZ-6.608",
        "CP IPA15.852 IY0.163 DR+  F29",
        "CC IX-9.080 IZ0",
        "CP IPA360.0 IY1.500 DR+ F143",
        "CC IX-24.191 IZ0",
        "CP IPA15.852 IY0.163 DR+",
        "L X16.500 Z-16.500 R0 FMAX",
        "L IX0 IZ0 IY7.175 FMAX",
        "CR X16.500 Z13.362 R21.232 DR-",
        "L Y5.000 FMAX M30",
        "END PGM 1 MM",
    };
    // Compared with the horizontal list: Y words become Z with their sign, Z words become Y with
    // their sign negated (Z13.362 becomes Y-13.362 and Z-16.500 becomes Y16.500), and IZ0 becomes
    // IY0 with no minus left.
    const QStringList vertical = {
        "",
        "BEGIN PGM 1 MM",
        ";Y-QEXRH CONVENTIONAL CZCLES= 2",
        ";Tool cutting diameter = 12 mm - Heidenhain Vertical Controller.",
        "TOOL CALL 10 Z S1592",
        "L X16.500 Y-13.362 R0 FMAX M3",
        "L Z-15.163 FMAX",
        "L X8.160 Y-6.608 RR FMAX",
        "CC IX-23.271 IY6.608",
        "CP IPA15.852 IZ0.163 DR+  F29",
        "CC IX-9.080 IY0",
        "CP IPA360.0 IZ1.500 DR+ F143",
        "CC IX-24.191 IY0",
        "CP IPA15.852 IZ0.163 DR+",
        "L X16.500 Y16.500 R0 FMAX",
        "L IX0 IY0 IZ7.175 FMAX",
        "CR X16.500 Y-13.362 R21.232 DR-",
        "L Z5.000 FMAX M30",
        "END PGM 1 MM",
    };
    // The lines are joined with CR LF and no final line end; the expected text adds the one CR LF
    // the conversion appends.
    QString text = horizontal.join(QStringLiteral("\r\n"));
    ConvertToHeidenhainVertical(text);
    EXPECT_EQ(text, vertical.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}
