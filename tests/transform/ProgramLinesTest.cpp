// The line record, the split and the join, and the word helpers, on the examples worked out for
// them.
#include "transform/ProgramLines.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

// Collects each line's Text in order, so a whole split can be compared with one QStringList.
QStringList Texts(const ProgramLineArray& lines)
{
    QStringList texts;
    for (const ProgramLine& line : lines)
        texts.append(line.Text);
    return texts;
}

} // namespace

TEST(SplitProgramLines, EmptyLineInTheMiddleStaysAndTheFinalLineEndAddsNothing)
{
    ProgramLineArray lines;
    // The empty line between B and C is kept as an entry, while the line end after C adds none;
    // each Index equals its position.
    SplitProgramLines(QStringLiteral("A\r\nB\r\n\r\nC\r\n"), lines);
    EXPECT_EQ(Texts(lines), (QStringList{"A", "B", "", "C"}));
    ASSERT_EQ(lines.size(), 4);
    for (int k = 0; k < lines.size(); ++k)
        EXPECT_EQ(lines[k].Index, k);
}

TEST(SplitProgramLines, BlanksAroundALineAreRemovedAndTheHeadIsFourCharactersTrimmed)
{
    ProgramLineArray lines;
    SplitProgramLines(QStringLiteral("%\r\n  G90 G00 Z200.  \r\nZ-0.2500"), lines);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1].Text, "G90 G00 Z200.");
    // Head is the first four characters of the trimmed text, trimmed again: "G90 " gives "G90",
    // "Z-0.2500" gives "Z-0.", and "%" is shorter than four and stays whole.
    EXPECT_EQ(lines[1].Head, "G90");
    EXPECT_EQ(lines[2].Head, "Z-0.");
    EXPECT_EQ(lines[0].Head, "%");

    QString joined;
    // The join puts CR LF after every line, the last included, so a text that ended without one
    // comes back with one.
    JoinProgramLines(joined, lines);
    EXPECT_EQ(joined, "%\r\nG90 G00 Z200.\r\nZ-0.2500\r\n");
}

TEST(SplitProgramLines, HeadIsNotTheFirstWord)
{
    struct Case {
        const char* text;
        const char* head;
    };
    // "L X0 Z0 R0 ..." gives "L X0": four characters, whatever the words.
    for (const Case& c : {Case{"G43 H10 Z50. M3 S955", "G43"}, Case{"L X0 Z0 R0 FMAX M3", "L X0"},
                          Case{"Z-0.2500", "Z-0."}, Case{"%", "%"}}) {
        ProgramLineArray lines;
        SplitProgramLines(QString::fromLatin1(c.text), lines);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].Head, QString::fromLatin1(c.head)) << c.text;
    }
}

TEST(SplitProgramLines, LoneLineFeedDoesNotEndALineAndTabsAreKept)
{
    ProgramLineArray lines;
    // The LF inside "A\nB" stays; an LF at the front of a line is stripped; a tab is no blank.
    SplitProgramLines(QStringLiteral("A\nB\r\n\n\tC \r\r\n"), lines);
    EXPECT_EQ(Texts(lines), (QStringList{"A\nB", "\tC"}));
}

TEST(SplitProgramLines, AStraightConversationalProgramKeepsItsEmptyFirstLine)
{
    ProgramLineArray lines;
    // Only a trailing empty piece is dropped, so an empty first line stays as an entry.
    SplitProgramLines(QStringLiteral("\r\nBEGIN PGM 1 MM\r\nEND PGM 1 MM"), lines);
    EXPECT_EQ(Texts(lines), (QStringList{"", "BEGIN PGM 1 MM", "END PGM 1 MM"}));
}

TEST(SplitProgramLines, NoLimitOnLength)
{
    // Far beyond 32,767 characters and lines.
    QString text;
    for (int k = 0; k < 40000; ++k)
        text += QStringLiteral("G91 G01 X%1\r\n").arg(k);
    ProgramLineArray lines;
    // Every generated line ends with CR LF, so the join must give back the input exactly.
    SplitProgramLines(text, lines);
    ASSERT_EQ(lines.size(), 40000);
    EXPECT_EQ(lines.last().Text, "G91 G01 X39999");
    EXPECT_EQ(lines.last().Index, 39999);
    QString joined;
    JoinProgramLines(joined, lines);
    EXPECT_EQ(joined, text);
}

// Each row gives a line and the answers StartsWithZ, HasZWord and HasIJWords are expected to give
// for it.
struct TestCase {
    const char* line;
    bool startsWithZ;
    bool hasZWord;
    bool hasIJWords;
};

class LineTests : public ::testing::TestWithParam<TestCase> {};

TEST_P(LineTests, Table)
{
    const TestCase& c = GetParam();
    const QString line = QString::fromLatin1(c.line);
    EXPECT_EQ(StartsWithZ(line), c.startsWithZ);
    EXPECT_EQ(HasZWord(line), c.hasZWord);
    EXPECT_EQ(HasIJWords(line), c.hasIJWords);
}

// Words packed without blanks, as in "Y0Z0I0J-3", still count; among these rows StartsWithZ holds
// only where the line's first character is Z.
INSTANTIATE_TEST_SUITE_P(Examples, LineTests,
                         ::testing::Values(TestCase{"Z-0.2500", true, true, false},
                                           TestCase{"G43 H10 Z50. M3 S955", false, true, false},
                                           TestCase{"G42 D60 X12.5 Y3.0", false, false, false},
                                           TestCase{"G02 X1 Y0Z0I0J-3 F93", false, true, true},
                                           TestCase{"G02 X1 Y2 Z3 I-4 J5", false, true, true},
                                           TestCase{"M30", false, false, false},
                                           // a line without Z, I or J tests its first character
                                           TestCase{"5 X1", false, true, true},
                                           // a plus sign starts no word; a Z at the end has none
                                           TestCase{"G02 Z+1 I2 J+3", false, false, false},
                                           TestCase{"G00 Z", false, false, false},
                                           TestCase{"", false, false, false}));

struct ValueCase {
    const char* line;
    const char* word;
    double value;
};

class WordValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(WordValues, Table)
{
    const ValueCase& c = GetParam();
    // The comparison is exact; a missing word, as Q here, or a word whose number cannot be read
    // yields 0.
    EXPECT_EQ(GetWordValue(QString::fromLatin1(c.line), QString::fromLatin1(c.word)), c.value) << c.line << " " << c.word;
}

INSTANTIATE_TEST_SUITE_P(Examples, WordValues,
                         ::testing::Values(ValueCase{"G02 X12.5 Y0Z0I0J-3.0 F93", "X", 12.5},
                                           ValueCase{"G02 X12.5 Y0Z0I0J-3.0 F93", "J", -3},
                                           ValueCase{"G43 H10 Z50. M3 S955", "Z", 50},
                                           ValueCase{"L Y-3.0 FMAX M30", "X", 0},
                                           ValueCase{"X+1.5", "X", 0},
                                           // the first X of the line is the one of IX0
                                           ValueCase{"L IX0 IZ0 Y12.5 FMAX", "X", 0},
                                           ValueCase{"L IX0 IZ0 IY-47.5 FMAX", "IY", -47.5},
                                           // blanks are skipped wherever they stand
                                           ValueCase{"CP IPA-45.0 Y 0. DR-", "Y", 0},
                                           ValueCase{"G01 Z- 2.5 F1", "Z", -2.5},
                                           // reading stops at a second minus sign or point
                                           ValueCase{"Z1.5-2 F1", "Z", 1.5},
                                           ValueCase{"Z1.2.3", "Z", 1.2},
                                           ValueCase{"Z--3", "Z", 0},
                                           ValueCase{"Z- . F1", "Z", 0},
                                           ValueCase{"G02 X12.5", "Q", 0}));

// value is read only by SetWordValue and text only by the other two operations; the unused field
// holds an empty string or zero.
struct RewriteCase {
    const char* operation;
    const char* line;
    const char* word;
    const char* text;
    double value;
    const char* result;
};

// gtest calls this to name a failing parameter by its operation, line and word instead of dumping
// its bytes.
void PrintTo(const RewriteCase& c, std::ostream* os)
{
    *os << c.operation << " \"" << c.line << "\" " << c.word;
}

class Rewrites : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(Rewrites, Table)
{
    const RewriteCase& c = GetParam();
    // The numbers carry "." whatever the user's separator.
    zq::test::ScopedDecimalSeparator comma(QStringLiteral(","));
    QString line = QString::fromLatin1(c.line);
    const QString op = QString::fromLatin1(c.operation);
    // Any operation name other than the two tested falls through to ReplaceText.
    if (op == "SetWordValue")
        SetWordValue(line, QString::fromLatin1(c.word), c.value);
    else if (op == "InsertAfterText")
        InsertAfterText(line, QString::fromLatin1(c.word), QString::fromLatin1(c.text));
    else
        ReplaceText(line, QString::fromLatin1(c.word), QString::fromLatin1(c.text));
    EXPECT_EQ(line, QString::fromLatin1(c.result));
}

// SetWordValue writes four decimals and a blank in place of the word's number, so "Y0Z0" becomes
// "Y-1.0000 Z0" and -0.00001 gives "-0.0000" with its sign kept; a word not on the line leaves it
// unchanged. InsertAfterText's blanks take the place of the one after the anchor, and with no R0
// on the line the text goes in after the leading L. ReplaceText changes the first occurrence only,
// so the X of FMAX stays, and a missing word changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Examples, Rewrites,
    ::testing::Values(
        RewriteCase{"SetWordValue", "Z-0.2500", "Z", "", -0.05, "Z-0.0500 "},
        RewriteCase{"SetWordValue", "G91 G02 X12.5 Y0Z0I0J-3 F93", "X", "", 3, "G91 G02 X3.0000 Y0Z0I0J-3 F93"},
        RewriteCase{"SetWordValue", "G91 G02 X3.0000 Y0Z0I0J-3 F93", "Y", "", -1, "G91 G02 X3.0000 Y-1.0000 Z0I0J-3 F93"},
        RewriteCase{"SetWordValue", "G00 G40 X0. Y0.", "Y", "", 5, "G00 G40 X0. Y5.0000 "},
        RewriteCase{"SetWordValue", "L IX0 IZ0 IY-47.5 FMAX", "IY", "", 2, "L IX0 IZ0 IY2.0000 FMAX"},
        // an empty run: the value and its blank go right after the word
        RewriteCase{"SetWordValue", "L Y-3.0 FMAX", "X", "", 1.25, "L Y-3.0 FMAX1.2500 "},
        RewriteCase{"SetWordValue", "G00 G40 X0.", "Y", "", 5, "G00 G40 X0."},
        RewriteCase{"SetWordValue", "Z-0.2500", "Z", "", -0.00001, "Z-0.0000 "},
        RewriteCase{"InsertAfterText", "L X0 Z0 R0 FMAX M3", "R0", " Y50.0 ", 0, "L X0 Z0 R0 Y50.0 FMAX M3"},
        RewriteCase{"InsertAfterText", "L X0 Z0 FMAX M3", "R0", " Y50.0 ", 0, "L Y50.0 X0 Z0 FMAX M3"},
        RewriteCase{"InsertAfterText", "L Y-3.0 FMAX", "L", " IX0 IZ0 ", 0, "L IX0 IZ0 Y-3.0 FMAX"},
        RewriteCase{"ReplaceText", "L X12.5 Z-3.0 IY0 RR FMAX", "X", "IX", 0, "L IX12.5 Z-3.0 IY0 RR FMAX"},
        RewriteCase{"ReplaceText", "CP IPA-45.0 Y-0.1250 DR-", "Y", "IY", 0, "CP IPA-45.0 IY-0.1250 DR-"},
        RewriteCase{"ReplaceText", "G00  X1", "Q", "IQ", 0, "G00  X1"}));

TEST(InsertEmptyLines, OpensLinesAndMovesTheRestDown)
{
    ProgramLineArray lines;
    SplitProgramLines(QStringLiteral("A\r\nB\r\nC"), lines);
    // Three empty lines go in before position 2, each with Index -1.
    InsertEmptyLines(2, 3, lines);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(Texts(lines), (QStringList{"A", "B", "", "", "", "C"}));
    EXPECT_EQ(lines[2].Index, -1);
    EXPECT_EQ(lines[4].Index, -1);
    EXPECT_EQ(lines[5].Index, 2);  // a line that moved keeps its number
    // Position 6 equals the size, so the new line is appended.
    InsertEmptyLines(6, 1, lines);  // at the end
    EXPECT_EQ(lines.size(), 7);
}
