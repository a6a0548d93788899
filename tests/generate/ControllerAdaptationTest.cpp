/*
 * Checks how a generated program is adapted to a controller. GetToolCommentLine builds a
 * tool-diameter comment whose wording and comment syntax follow the controller index.
 * AdaptProgramText rewrites a CRLF-joined program in place for the named controller. The fixtures
 * are a straight ISO program and the opening of a conversational one, and each test states its
 * expectation as the fixture plus the lines inserted or replaced. Most tests pin the decimal
 * separator first, because the diameter is printed in the locale's separator. Name and index are
 * passed separately, so a known name with an index outside the table still adapts the program but
 * inserts an empty comment line.
 */
#include "generate/straight/ControllerAdaptation.h"

#include "core/JobState.h"
#include "tests/support/TestEnvironment.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace zq;

namespace {

// Joins with CRLF and leaves no trailing separator, which is the same form AdaptProgramText must
// hand back.
QString Lines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

ControllerAdaptationInputs Inputs(const char* controller, int index, double d2 = 12.5,
                                  const char* units = "Metric", bool taper = false)
{
    ControllerAdaptationInputs inputs;
    inputs.ControllerName = QString::fromLatin1(controller);
    inputs.ControllerIndex = index;
    inputs.MeasurementUnits = QString::fromLatin1(units);
    inputs.Taper = taper;
    inputs.D2 = d2;
    return inputs;
}

// A straight external ISO program of one interrupted cycle, as the generator leaves it.
const QStringList kIsoProgram = {
    "%",
    "O0001 (ZQEXRH CONVENTIONAL CYCLES= 1)",
    "G90 G00 G57 X16.500 Y-13.362",
    "G43 H10 Z0 M3 S1592",
    "G90 G00 X16.500 Y-13.362 Z-15.163",
    "G90 G00 G42 D60 X8.160 Y-6.608",
    "G91 G03 X0.920 Y6.608 Z0.163 R24.191 F29",
    "G91 G03 X0 Y0 Z1.500 I-9.080 J0 F143",
    "G91 G03 X-0.920 Y6.608 Z0.163 R24.191",
    "G90 G00 G40 X16.500 Y16.500",
    "G90 G00 Z5.000",
    "G49 M5",
    "M30",
    "%",
};

// The opening of a straight conversational program: an empty first line.
const QStringList kConversationalProgram = {
    "",
    "BEGIN PGM 1 MM",
    ";ZQEXRH CONVENTIONAL CYCLES= 1",
    "TOOL CALL 10 Y S1592",
    "L X16.500 Z13.362 R0 FMAX M3",
    "CR X16.500 Z13.362 R21.232 DR-",
    "L Y5.000 FMAX M30",
    "END PGM 1 MM",
};

// Round-trips a program through AdaptProgramText. A trailing CRLF left by the adaptation would
// split into an extra empty last element, so it is rejected before splitting.
QStringList Adapted(const QStringList& program, const ControllerAdaptationInputs& inputs)
{
    QString text = Lines(program);
    AdaptProgramText(text, inputs);
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));
    return text.split(QStringLiteral("\r\n"));
}

} // namespace

// Pairs a controller index with its full expected comment line; the line is empty where the index
// has no table entry.
struct CommentCase {
    int index;
    const char* expected;
};

class ToolComment : public ::testing::TestWithParam<CommentCase> {};

TEST_P(ToolComment, NamesTheDiameterAndTheController)
{
    test::ScopedDecimalSeparator point(QStringLiteral("."));
    const CommentCase& c = GetParam();
    // The name stays "Fanuc" in every case, so only the index chooses the wording and the comment
    // syntax: parentheses, a leading ";" or MSG.
    EXPECT_EQ(GetToolCommentLine(Inputs("Fanuc", c.index, 12.5)).toStdString(), std::string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    EveryIndex, ToolComment,
    ::testing::Values(
        CommentCase{0, "(Tool cutting diameter = 12.5 mm - Fanuc 11M Controller.)"},
        CommentCase{1, "(Tool cutting diameter = 12.5 mm - Mazatrol Controller. Use the ISO routine on your machine.)"},
        CommentCase{2, "(Tool cutting diameter = 12.5 mm - Siemens 810M Controller.)"},
        CommentCase{3, ";Tool cutting diameter = 12.5 mm - Heidenhain Horizontal Controller."},
        CommentCase{4, ";Tool cutting diameter = 12.5 mm - Heidenhain Vertical Controller."},
        CommentCase{5, "(Tool cutting diameter = 12.5 mm - Mitsubishi Controller.)"},
        CommentCase{6, "MSG (\"Tool cutting diameter = 12.5 mm - Sinumeric 840D Controller.\")"},
        CommentCase{7, ""},
        CommentCase{-1, ""}));

// Inch divides by 25.4 and keeps up to four decimals with trailing zeros dropped (12.7 mm gives
// 0.5). A whole number keeps its point, so 25.4 mm gives "1.".
TEST(ToolComment, InchDiameterHasUpToFourDecimalsAndKeepsThePointOfAWholeNumber)
{
    test::ScopedDecimalSeparator point(QStringLiteral("."));
    EXPECT_EQ(GetToolCommentLine(Inputs("Fanuc", 0, 25.4, "Inch")),
              QStringLiteral("(Tool cutting diameter = 1. inch - Fanuc 11M Controller.)"));
    EXPECT_EQ(GetToolCommentLine(Inputs("Fanuc", 0, 12.7, "Inch")),
              QStringLiteral("(Tool cutting diameter = 0.5 inch - Fanuc 11M Controller.)"));
    // 10 mm is 0.393700787... inch: four decimals, rounded
    EXPECT_EQ(GetToolCommentLine(Inputs("Fanuc", 0, 10.0, "Inch")),
              QStringLiteral("(Tool cutting diameter = 0.3937 inch - Fanuc 11M Controller.)"));
}

// A metric value is printed in its shortest form, so 12.0 prints as "12" with no point, unlike the
// inch "1.".
TEST(ToolComment, MetricDiameterIsItsShortestTextInTheLocaleSeparator)
{
    {
        test::ScopedDecimalSeparator comma(QStringLiteral(","));
        EXPECT_EQ(GetToolCommentLine(Inputs("Fanuc", 0, 12.5)),
                  QStringLiteral("(Tool cutting diameter = 12,5 mm - Fanuc 11M Controller.)"));
    }
    test::ScopedDecimalSeparator point(QStringLiteral("."));
    EXPECT_EQ(GetToolCommentLine(Inputs("Fanuc", 0, 12.0)),
              QStringLiteral("(Tool cutting diameter = 12 mm - Fanuc 11M Controller.)"));
}

TEST(ControllerAdaptation, FanucInsertsTheToolCommentAsLineThree)
{
    test::ScopedDecimalSeparator point(QStringLiteral("."));
    QStringList expected = kIsoProgram;
    // The comment goes in at index 2, after the "O0001" line and before the first positioning
    // move.
    expected.insert(2, QStringLiteral("(Tool cutting diameter = 12.5 mm - Fanuc 11M Controller.)"));
    EXPECT_EQ(Adapted(kIsoProgram, Inputs("Fanuc", 0)), expected);
}

// The comment keeps the locale comma, and nothing here turns it back into a point.
TEST(ControllerAdaptation, FanucInCommaLocaleKeepsTheCommaForTheSeparatorStage)
{
    test::ScopedDecimalSeparator comma(QStringLiteral(","));
    const QStringList lines = Adapted(kIsoProgram, Inputs("Fanuc", 0));
    EXPECT_EQ(lines.at(2), QStringLiteral("(Tool cutting diameter = 12,5 mm - Fanuc 11M Controller.)"));
}

TEST(ControllerAdaptation, MazatrolStraightProgram)
{
    test::ScopedDecimalSeparator point(QStringLiteral("."));
    QStringList expected = kIsoProgram;
    // Only the program number changes from O0001 to O10; the rest of the header line stays as it
    // was.
    expected[1] = QStringLiteral("O10 (ZQEXRH CONVENTIONAL CYCLES= 1)");
    expected.insert(2, QStringLiteral(
                           "(Tool cutting diameter = 12.5 mm - Mazatrol Controller. Use the ISO routine on your machine.)"));
    // G94 comes straight after the comment, ahead of the first positioning line of the straight
    // program.
    expected.insert(3, QStringLiteral("G94"));
    // The M30 on the line before the closing "%" becomes M99; the final "%" itself stays.
    expected[expected.size() - 2] = QStringLiteral("M99");
    EXPECT_EQ(Adapted(kIsoProgram, Inputs("Mazatrol", 1)), expected);
}

// With Taper set, G94 is placed after the conical program's own third line instead, so the comment
// sits at index 2 and G94 at index 4.
TEST(ControllerAdaptation, MazatrolConicalProgramPutsG94AfterItsOwnThirdLine)
{
    test::ScopedDecimalSeparator point(QStringLiteral("."));
    const QStringList conical = {"%", "O0001(ZQ TAPER)", "G90 G00 G57 X0 Y0", "G43 H10 Z0 M3 S1000",
                                 "G90 G00 Z5.000 M30", "%"};
    const QStringList expected = {
        "%",
        "O10(ZQ TAPER)",
        "(Tool cutting diameter = 12.5 mm - Mazatrol Controller. Use the ISO routine on your machine.)",
        "G90 G00 G57 X0 Y0",
        "G94",
        "G43 H10 Z0 M3 S1000",
        "G90 G00 Z5.000 M99",
        "%",
    };
    EXPECT_EQ(Adapted(conical, Inputs("Mazatrol", 1, 12.5, "Metric", true)), expected);
}

TEST(ControllerAdaptation, MazatrolChangesOnlyTheFirstM30OfALine)
{
    test::ScopedDecimalSeparator point(QStringLiteral("."));
    const QStringList lines = Adapted({"%", "O0001 (X)", "M30 M30"}, Inputs("Mazatrol", 1));
    // Only the first M30 on the line is replaced: "M30 M30" becomes "M99 M30".
    EXPECT_EQ(lines.last(), QStringLiteral("M99 M30"));
}

// Each tuple holds the controller name, its index, the word that replaces the arc radius R, and
// the expected comment line.
class SiemensFamily : public ::testing::TestWithParam<std::tuple<const char*, int, const char*, const char*>> {};

TEST_P(SiemensFamily, RenumbersTheProgramAndRewritesOffsetAndRadiusWords)
{
    test::ScopedDecimalSeparator point(QStringLiteral("."));
    const auto& [controller, index, radius, comment] = GetParam();
    const QString r = QString::fromLatin1(radius);
    // The "%" and "O0001" lines become "%MPF100" and the comment, so the line count does not
    // change. G43 H10 becomes D10, D60 becomes D10, the arc R becomes the radius word, and G49
    // becomes D0.
    const QStringList expected = {
        "%MPF100",
        QString::fromLatin1(comment),
        "G90 G00 G57 X16.500 Y-13.362",
        "D10 Z0 M3 S1592",
        "G90 G00 X16.500 Y-13.362 Z-15.163",
        "G90 G00 G42 D10 X8.160 Y-6.608",
        "G91 G03 X0.920 Y6.608 Z0.163 " + r + "24.191 F29",
        "G91 G03 X0 Y0 Z1.500 I-9.080 J0 F143",
        "G91 G03 X-0.920 Y6.608 Z0.163 " + r + "24.191",
        "G90 G00 G40 X16.500 Y16.500",
        "G90 G00 Z5.000",
        "D0 M5",
        "M30",
        "%",
    };
    EXPECT_EQ(Adapted(kIsoProgram, Inputs(controller, index)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    SiemensAndSinumeric, SiemensFamily,
    ::testing::Values(
        std::make_tuple("Siemens", 2, "U-", "(Tool cutting diameter = 12.5 mm - Siemens 810M Controller.)"),
        std::make_tuple("Sinumeric840D", 6, "CR=",
                        "MSG (\"Tool cutting diameter = 12.5 mm - Sinumeric 840D Controller.\")")));

TEST(ControllerAdaptation, SiemensRewritesTheInternalEntryAndTheSpindleLineWithoutBlank)
{
    test::ScopedDecimalSeparator point(QStringLiteral("."));
    // The spindle line is written "G43H10" with no blank, and the header uses the internal
    // "ZQINRH" tag; both are still rewritten.
    const QStringList program = {"%", "O0001 (ZQINRH CONVENTIONAL  CYCLES= 1)", "G43H10 Z0 M3 S1000",
                                 "G01 G42 D60 X9.500 Y2.500 Z0 F120", "G49 M5"};
    const QStringList expected = {"%MPF100", "(Tool cutting diameter = 12.5 mm - Siemens 810M Controller.)",
                                  "D10 Z0 M3 S1000", "G01 G42 D10 X9.500 Y2.500 Z0 F120", "D0 M5"};
    EXPECT_EQ(Adapted(program, Inputs("Siemens", 2)), expected);
}

TEST(ControllerAdaptation, HeidenhainInsertsTheToolCommentAsLineFour)
{
    test::ScopedDecimalSeparator point(QStringLiteral("."));
    for (const auto& [name, index, comment] :
         {std::make_tuple("Heidenhain", 3, ";Tool cutting diameter = 12.5 mm - Heidenhain Horizontal Controller."),
          std::make_tuple("Heidenhain-Vertical", 4,
                          ";Tool cutting diameter = 12.5 mm - Heidenhain Vertical Controller.")}) {
        // The comment goes in at index 3, after the ";ZQEXRH" comment line. The empty first line
        // and the BEGIN line stay at indexes 0 and 1.
        QStringList expected = kConversationalProgram;
        expected.insert(3, QString::fromLatin1(comment));
        const QStringList lines = Adapted(kConversationalProgram, Inputs(name, index));
        EXPECT_EQ(lines, expected) << name;
        EXPECT_EQ(lines.at(0), QString());
        EXPECT_EQ(lines.at(1), QStringLiteral("BEGIN PGM 1 MM"));
    }
}

TEST(ControllerAdaptation, MitsubishiInsertsTheToolCommentAfterThePositioningLine)
{
    test::ScopedDecimalSeparator point(QStringLiteral("."));
    QStringList expected = kIsoProgram;
    // Mitsubishi puts its comment at index 3, after the "G90 G00 G57" positioning line instead of
    // before it.
    expected.insert(3, QStringLiteral("(Tool cutting diameter = 12.5 mm - Mitsubishi Controller.)"));
    EXPECT_EQ(Adapted(kIsoProgram, Inputs("Mitsubishi", 5)), expected);
}

TEST(ControllerAdaptation, IndexOutsideTheTableInsertsAnEmptyLine)
{
    test::ScopedDecimalSeparator point(QStringLiteral("."));
    QStringList expected = kIsoProgram;
    // Index 9 has no table entry, so the Fanuc adaptation still runs and inserts an empty line
    // where the comment would go.
    expected.insert(2, QString());
    EXPECT_EQ(Adapted(kIsoProgram, Inputs("Fanuc", 9)), expected);
}

TEST(ControllerAdaptation, UnknownControllerKeepsTheProgram)
{
    QString text = Lines(kIsoProgram);
    AdaptProgramText(text, Inputs("Okuma", 0));
    EXPECT_EQ(text, Lines(kIsoProgram));
}

TEST(ControllerAdaptation, ShortProgramsKeepTheirLinesWithoutAComment)
{
    test::ScopedDecimalSeparator point(QStringLiteral("."));
    // Texts of one or two lines, and the empty text, come back unchanged even for known
    // controllers.
    QString oneLine = QStringLiteral("%");
    AdaptProgramText(oneLine, Inputs("Fanuc", 0));
    EXPECT_EQ(oneLine, QStringLiteral("%"));

    QString twoLines = QStringLiteral("\r\nBEGIN PGM 1 MM");
    AdaptProgramText(twoLines, Inputs("Heidenhain", 3));
    EXPECT_EQ(twoLines, QStringLiteral("\r\nBEGIN PGM 1 MM"));

    QString empty;
    AdaptProgramText(empty, Inputs("Siemens", 2));
    EXPECT_EQ(empty, QString());
}
