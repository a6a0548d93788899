// The incremental conversion on the worked examples: each program below is written line by line
// as the taper generators and the controller adaptation write it, and the converted lines are
// checked where the examples give them.
#include "transform/Incremental.h"
#include "transform/IncrementalHeidenhain.h"
#include "transform/IncrementalIso.h"

#include "tests/transform/TransformTestSupport.h"

#include <gtest/gtest.h>

using namespace zq;
using zq::test::GeneratedText;
using zq::test::LinesOf;

namespace {

// One check: the zero-based line index in the converted text and its exact expected content,
// trailing spaces included.
struct Expected {
    int line;
    const char* text;
};

// Only the listed lines are compared. An index past the end stops the function through ASSERT_LT,
// while text mismatches use EXPECT, so every mismatch is reported.
void ExpectLines(const QString& converted, std::initializer_list<Expected> expected)
{
    const QStringList lines = LinesOf(converted);
    for (const Expected& e : expected) {
        ASSERT_LT(e.line, lines.size()) << e.text;
        EXPECT_EQ(lines.at(e.line), QString::fromLatin1(e.text)) << "line " << e.line;
    }
}

// An internal ISO program in absolute coordinates; the trailing comments give the line indices
// used in the expectations.
QStringList IsoInternal()
{
    return {
        "G90 G00 G57 X0. Y0.",                                // 0
        "G43 H10 Z50. M3 S955",                               // 1
        "Z-0.1234",                                           // 2
        "G42 D60 X8.5000 Y1.5000",                            // 3
        "G02 X10.0000 Y0Z0I0J-1.5000 F93",                    // 4
        "G02 X7.0131 Y7.0131 Z-1.3125 I-7.0 J7.0",            // 5
        "G02 X9.9063 Y0.0000 Z-1.5000 I-7.0189 J-6.9989",     // 6
        "G02 X8.4063 Y-1.5000 Z-1.5000 I-1.5000 J0",          // 7
        "G00 G40 X0. Y0.",                                    // 8
        "Z-4.6234",                                           // 9
        "G90 G00 Z200",                                       // 10
        "G49 M5",                                             // 11
        "M30",                                                // 12
        "%",                                                  // 13
    };
}

// An external ISO program. The tool line and the compensation word can be replaced, so the same
// program can be written with D10 in place of G43 H10 and D60.
QStringList IsoExternal(const char* toolLine = "G43 H10 Z50. M3 S955", const char* word = "D60")
{
    const QString w = QString::fromLatin1(word);
    return {
        "G90 G00 G57 X15.5563 Y15.5563",                      // 0
        QString::fromLatin1(toolLine),                        // 1
        "Z0.1875",                                            // 2
        "G41 " + w + " X7.7782 Y7.7782",                      // 3
        "G03 X10.9063 Y-1.0000 Z-1.5000 I-1.0 J1.0",          // 4
        "G00 G40 X15.5563 Y-15.5563",                         // 5
        "X20.7552 Y20.7552",                                  // 6
        "X15.7552 Y15.7552",                                  // 7
        "Z-4.3125",                                           // 8
        "G41 " + w + " X7.9770 Y7.9770",                      // 9
    };
}

} // namespace

TEST(IncrementalIso, InternalProgramBecomesTheWorkedExample)
{
    QString text = GeneratedText(IsoInternal());
    ConvertIsoInternal(text);
    ExpectLines(text, {
        {0, "G90 G00 G57 X0. Y0."},
        {1, "G43 H10 Z50. M3 S955"},
        {2, "G91 X0 Y0 Z-50.1234 "},
        {3, "G91 G42 D60 X8.5000 Y1.5000"},
        {4, "G91 G02 X1.5000 Y-1.5000 Z0.1234 I0J-1.5000 F93"},
        {6, "G91 G02 X2.8932 Y-7.0131 Z-0.1875 I-7.0189 J-6.9989"},
        {7, "G91 G02 X-1.5000 Y-1.5000 Z0.0000 I-1.5000 J0"},
        {8, "G00 G40 X-8.4063 Y1.5000  Z0"},
        {9, "G91 X0 Y0 Z-3.1234 "},
        {10, "G90 G00 Z200"},
        {11, "G49 M5"},
        {12, "M30"},
        {13, "%"},
    });
    // The converted text ends its last line with CR LF.
    EXPECT_TRUE(text.endsWith(QStringLiteral("%\r\n")));
}

TEST(IncrementalIso, ExternalProgramBecomesTheWorkedExample)
{
    QString text = GeneratedText(IsoExternal());
    ConvertIsoExternal(text);
    ExpectLines(text, {
        {0, "G90 G00 G57 X15.5563 Y15.5563"},
        {1, "G43 H10 Z50. M3 S955"},
        {2, "G91 X0 Y0 Z-49.8125 "},
        {3, "G91 G41 D60 X-7.7781 Y-7.7781 "},
        {5, "G00 G40 X4.6500 Y-14.5563  Z0"},
        {6, "X5.1989 Y36.3115 "},
        {7, "X-5.0000 Y-5.0000 "},
        {8, "G91 X0 Y0 Z-2.8125 "},
        {9, "G91 G41 D60 X-7.7782 Y-7.7782 "},
    });
}

// A large cutter's loop: the compensated rapid stops at the lead-in point (7, 9) and a feed line
// goes on to the entry start (7.7782, 7.7782). The feed line moves from the lead-in point; the
// entry arc starts at the entry start, at the height of the loop start (0.1875) two lines up.
TEST(IncrementalIso, ExternalLeadInLineMovesFromTheLeadInPoint)
{
    // The rapid moves from (15.5563, 15.5563) to (7, 9), giving -8.5563 and -6.5563. The feed line
    // becomes (0.7782, -1.2218) with no G91 written. The arc moves from (7.7782, 7.7782, 0.1875)
    // to (10.9063, -1, -1.5), giving 3.1281, -8.7782, -1.6875.
    QStringList lines = IsoExternal();
    lines[3] = QStringLiteral("G41 D60 X7.0000 Y9.0000");
    lines.insert(4, QStringLiteral("G01 X7.7782 Y7.7782 F93"));
    QString text = GeneratedText(lines);
    ConvertIsoExternal(text);
    ExpectLines(text, {
        {2, "G91 X0 Y0 Z-49.8125 "},
        {3, "G91 G41 D60 X-8.5563 Y-6.5563 "},
        {4, "G01 X0.7782 Y-1.2218 F93"},
        {5, "G91 G03 X3.1281 Y-8.7782 Z-1.6875 I-1.0 J1.0"},
        {10, "G91 G41 D60 X-7.7782 Y-7.7782 "},
    });
}

// The adaptation for Siemens 810M and Sinumeric 840D writes "D10" for "G43 H10" and for "D60":
// the tool line stays absolute and still gives the first loop start its reference, while the
// compensation lines become increments like the "D60" ones (copied, they would send the tool to
// the absolute numbers as increments).
TEST(IncrementalIso, ExternalD10CompensationLinesAreConvertedAsD60Lines)
{
    QString text = GeneratedText(IsoExternal("D10 Z50. M3 S955", "D10"));
    // The D10 lines expect the same increments as the D60 lines of the external worked example,
    // and the D10 tool line is copied unchanged.
    ConvertIsoExternal(text);
    ExpectLines(text, {
        {1, "D10 Z50. M3 S955"},
        {2, "G91 X0 Y0 Z-49.8125 "},
        {3, "G91 G41 D10 X-7.7781 Y-7.7781 "},
        {9, "G91 G41 D10 X-7.7782 Y-7.7782 "},
    });
}

TEST(IncrementalIso, InternalD10CompensationLineKeepsItsNumbers)
{
    // On the internal side, a D10 compensation line keeps its absolute X8.5000 Y1.5000, while the
    // depth line after the tool line still becomes an increment.
    QStringList lines = IsoInternal();
    lines[1] = QStringLiteral("D10 Z50. M3 S955");
    lines[3] = QStringLiteral("G42 D10 X8.5000 Y1.5000");
    QString text = GeneratedText(lines);
    ConvertIsoInternal(text);
    ExpectLines(text, {{1, "D10 Z50. M3 S955"}, {2, "G91 X0 Y0 Z-50.1234 "}, {3, "G42 D10 X8.5000 Y1.5000"}});
}

TEST(IncrementalIso, HeaderCommentsAndControllerLinesAreCopied)
{
    // With seven header and controller lines before it, the depth line Z-0.1234 sits at index 7.
    // It is the only line the test expects to change.
    QString text = GeneratedText({"%", "O10(ZQINRH CLIMB MM CYCLES =1)", "(Tool cutting diameter = 12 mm - Mazatrol)",
                                  "(Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=0)", "G94", "G90 G00 G57 X0. Y0.",
                                  "G43 H10 Z50. M3 S955", "Z-0.1234", "G90 G00 Z5.0000", "G49 M5", "M99", "%"});
    const QStringList before = LinesOf(text);
    ConvertIsoInternal(text);
    QStringList after = LinesOf(text);
    // The trailing CR LF leaves an empty last element, which is removed before the line counts are
    // compared.
    ASSERT_EQ(after.takeLast(), QString());  // the converted text ends with CR LF
    ASSERT_EQ(after.size(), before.size());
    for (int k = 0; k < after.size(); ++k) {
        if (k != 7) {
            EXPECT_EQ(after[k], before[k]) << k;
        }
    }
    EXPECT_EQ(after[7], "G91 X0 Y0 Z-50.1234 ");
}

TEST(ConvertToIncremental, ChoosesTheConverterByControllerAndSide)
{
    const QString internal = GeneratedText(IsoInternal());
    const QString external = GeneratedText(IsoExternal());
    // ISO indices 0, 1, 2, 5 and 6 all go to the ISO converters, and the first IncrementalJob
    // field, the external flag, chooses between the internal and external converter.
    for (int index : {0, 1, 2, 5, 6}) {
        QString a = internal;
        ConvertToIncremental(a, index, IncrementalJob{false, false, {}});
        QString b = internal;
        ConvertIsoInternal(b);
        EXPECT_EQ(a, b) << index;
        QString c = external;
        ConvertToIncremental(c, index, IncrementalJob{true, false, {}});
        QString d = external;
        ConvertIsoExternal(d);
        EXPECT_EQ(c, d) << index;
    }
    // Indices outside the known controllers leave the text exactly as it was.
    for (int index : {-1, 7, 100}) {
        QString a = internal;
        ConvertToIncremental(a, index, IncrementalJob{false, false, {}});
        EXPECT_EQ(a, internal) << index;
    }
}

namespace {

// An internal Heidenhain program; the compensation and positioning lines can be replaced to test
// their variants.
QStringList HeidenhainInternal(const char* compensation = "L X8.5000 Z-1.5000 IY0 RR FMAX",
                               const char* positioning = "L X0 Z0 R0 FMAX M3")
{
    return {
        "BEGIN PGM 1 MM",                                      // 0
        "; ZQINRH CONVENTIONAL MM CYCLES =1",                  // 1
        "; Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=12",     // 2
        ";Tool cutting diameter = 12 mm - Heidenhain Horizontal Controller.",  // 3
        "TOOL CALL 10 Y S955",                                 // 4
        QString::fromLatin1(positioning),                      // 5
        "L Y-0.1234 FMAX",                                     // 6
        QString::fromLatin1(compensation),                     // 7
        "CC IX0 IZ1.5000",                                     // 8
        "CP IPA-90.0 Y0 DR-  F93",                             // 9
        "CC IX-10.0000 IZ0",                                   // 10
        "CP IPA-45.0 Y-0.1875 DR- F310",                       // 11
        "CC IX-7.0000 IZ-7.0000",                              // 12
        "CP IPA-45.0 Y-1.5000 DR-",                            // 13
        "CC IX-1.5000 IZ0",                                    // 14
        "CP IPA-90.0 Y-1.5000 DR-",                            // 15
        "L X0. Z0. R0 FMAX",                                   // 16
        "L  Y-4.6234 FMAX",                                    // 17
        "L X8.2188 Z-1.5000 IY0 RR FMAX",                      // 18
        "CC IX0 IZ1.5000",                                     // 19
        "CP IPA-90.0 Y-4.5000 DR-  F93",                       // 20
        "CC IX-1.5000 IZ0",                                    // 21
        "CP IPA-90.0 Y-4.8000 DR-",                            // 22
        "L X0. Z0 R0 FMAX",                                    // 23
        "L Y200.0000 FMAX M30",                                // 24
        "END PGM 1 MM",                                        // 25
    };
}

QStringList HeidenhainExternal()
{
    return {
        "BEGIN PGM 1 MM",                                      // 0
        "; ZQEXRH CLIMB MM CYCLES =1",                         // 1
        "; Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=12",     // 2
        ";Tool cutting diameter = 12 mm - Heidenhain Horizontal Controller.",  // 3
        "TOOL CALL 10 Y S955",                                 // 4
        "L  X15.5563 Z-15.5563R0 FMAX M3",                     // 5
        "L Y0.1875 FMAX",                                      // 6
        "L X7.7782 Z-7.7782 RL FMAX",                          // 7
        "CC IX-20.0000 IZ7.7782",                              // 8
        "CP IPA-31.8838 Y 0. DR- F93",                         // 9
        "CC IX-10.0000 IZ0",                                   // 10
        "CP IPA-45.0 Y-0.1875 DR-",                            // 11
        "CC IX-7.0000 IZ7.0000",                               // 12
        "CP IPA-45.0 Y-0.3750 DR-",                            // 13
        "CC IX-20.0000 IZ0",                                   // 14
        "CP IPA-31.8838 Y-1.5000 DR-",                         // 15
        "L X15.6226 Z15.6226 R0 FMAX",                         // 16
        "L X18.7552 Z-15.7552 FMAX",                           // 17
        "L X15.7552 Z-15.7552 FMAX",                           // 18
        "L Y-4.3125 FMAX",                                     // 19
        "L X7.9770 Z-7.9770 RL FMAX",                          // 20
        "CC IX-20.0000 IZ7.9770",                              // 21
        "CP IPA-31.8838 Y-4.1250 DR- F93",                     // 22
        "L X15.8215 Z15.8215 R0 FMAX",                         // 23
        "L Y200.0000 FMAX M30",                                // 24
        "END PGM 1 MM",                                        // 25
    };
}

// Builds an IncrementalJob from the external flag and the inch flag, with TaperLoops holding the
// two-loop flag and the exit X of each loop.
IncrementalJob Job(bool external, bool twoLoops, double exitX1, double exitX2 = 0.0, bool inch = false)
{
    return IncrementalJob{external, inch, TaperLoops{twoLoops, exitX1, exitX2}};
}

} // namespace

TEST(IncrementalHeidenhain, InternalProgramBecomesTheWorkedExample)
{
    QString text = GeneratedText(HeidenhainInternal());
    ConvertHeidenhainInternal(text, Job(false, true, 8.406, 8.1));
    ExpectLines(text, {
        {0, "BEGIN PGM 1 MM"},
        {4, "TOOL CALL 10 Y S955"},
        {5, "L X0 Z0 R0 Y50.0 FMAX M3"},
        {6, "L IX0 IZ0 IY-50.1234 FMAX"},
        {7, "L X8.5000 Z-1.5000 IY0.0000 RR FMAX"},
        {8, "CC IX0 IZ1.5000"},
        {9, "CP IPA-90.0 IY0.1234 DR-  F93"},
        {11, "CP IPA-45.0 IY-0.1875 DR- F310"},
        {14, "CC IX-1.5000 IZ0"},
        {15, "CP IPA-90.0 IY0.0000 DR-"},
        {17, "L IX0 IZ0 IY-3.1234 FMAX"},
        {18, "L X8.2188 Z-1.5000 IY0.0000 RR FMAX"},
        {20, "CP IPA-90.0 IY0.1234 DR-  F93"},
        {24, "L IX0 IZ0 Y200.0000 FMAX M30"},
        {25, "END PGM 1 MM"},
    });
    const QStringList lines = LinesOf(text);
    // Each return is written as IX = target X - exit X: 0 - 8.406 gives IX-8.4060 for the first
    // loop, and 0 - 8.1 gives IX-8.1000 for the second. Only the prefix and the R0 FMAX ending are
    // checked.
    EXPECT_TRUE(lines[16].startsWith(QStringLiteral("L IX-8.4060 IZ"))) << lines[16].toStdString();
    EXPECT_TRUE(lines[16].endsWith(QStringLiteral(" R0 FMAX"))) << lines[16].toStdString();
    EXPECT_TRUE(lines[23].startsWith(QStringLiteral("L IX-8.1000 IZ"))) << lines[23].toStdString();
}

TEST(IncrementalHeidenhain, InternalCompensationWithAFeedAndPositioningWithoutR0)
{
    QString text = GeneratedText(HeidenhainInternal("L X8.5000 Z-1.5000 IY0 RR F93"));
    ConvertHeidenhainInternal(text, Job(false, true, 8.406));
    // A compensation line with a feed rather than FMAX becomes IX and IZ increments from X0 Z0.
    ExpectLines(text, {{7, "L IX8.5000 IZ-1.5000 IY0 RR F93"}});

    for (bool inch : {false, true}) {
        text = GeneratedText(HeidenhainInternal("L X8.5000 Z-1.5000 IY0 RR F93", "L X0 Z0 FMAX M3"));
        ConvertHeidenhainInternal(text, Job(false, true, 8.406, 0.0, inch));
        // A positioning line without R0 gets its Y inserted right after L: Y50.0 in millimetres or
        // Y2.0 in inches. The next depth move then becomes -0.1234 - 2.0 = IY-2.1234 in inches.
        ExpectLines(text, {{5, inch ? "L Y2.0 X0 Z0 FMAX M3" : "L Y50.0 X0 Z0 FMAX M3"},
                           {6, inch ? "L IX0 IZ0 IY-2.1234 FMAX" : "L IX0 IZ0 IY-50.1234 FMAX"}});
    }
}

TEST(IncrementalHeidenhain, ExternalProgramBecomesTheWorkedExample)
{
    QString text = GeneratedText(HeidenhainExternal());
    ConvertHeidenhainExternal(text, Job(true, true, 10.0, 9.0));
    ExpectLines(text, {
        {2, "; Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=12"},
        {5, "L  X15.5563 Z-15.5563R0 Y50 FMAX M3"},
        {6, "L IX0 IZ0 IY-49.8125 FMAX"},
        {7, "L IX-7.7781 IZ7.7781 RL FMAX"},
        {8, "CC IX-20.0000 IZ7.7782"},
        {9, "CP IPA-31.8838 IY-0.1875 DR- F93"},
        {13, "CP IPA-45.0 IY-0.1875 DR-"},
        {17, "L IX3.1326 IZ-31.3778 FMAX"},
        {18, "L IX-3.0000 IZ0.0000 FMAX"},
        {19, "L IX0 IZ0 IY-2.8125 FMAX"},
        {20, "L IX-7.7782 IZ7.7782 RL FMAX"},
        {24, "L IX0 IZ0 Y200.0000 FMAX M30"},
    });
    const QStringList lines = LinesOf(text);
    // With exit X values 10 and 9, the returns become 15.6226 - 10 = IX5.6226 and 15.8215 - 9 =
    // IX6.8215.
    EXPECT_TRUE(lines[16].startsWith(QStringLiteral("L IX5.6226 IZ"))) << lines[16].toStdString();
    EXPECT_TRUE(lines[23].startsWith(QStringLiteral("L IX6.8215 IZ"))) << lines[23].toStdString();
}

// A large cutter's loop: the compensated rapid stops at the lead-in point (7, -9) and a feed
// line goes on to the entry start. The feed line moves from the lead-in point; the entry arc
// climbs from the loop start's height (0.1875) three lines above its centre line.
TEST(IncrementalHeidenhain, ExternalLeadInLineMovesFromTheLeadInPoint)
{
    QStringList lines = HeidenhainExternal();
    lines[7] = QStringLiteral("L X7.0000 Z-9.0000 RL FMAX");
    lines.insert(8, QStringLiteral("L X7.7782 Z-7.7782 F93"));
    QString text = GeneratedText(lines);
    ConvertHeidenhainExternal(text, Job(true, true, 10.0, 9.0));
    // The rapid moves from (15.5563, -15.5563) to (7, -9), giving IX-8.5563 IZ6.5563. The feed
    // line moves from there, giving IX0.7782 IZ1.2218. The insertion shifts every later line down
    // by one.
    ExpectLines(text, {
        {6, "L IX0 IZ0 IY-49.8125 FMAX"},
        {7, "L IX-8.5563 IZ6.5563 RL FMAX"},
        {8, "L IX0.7782 IZ1.2218 F93"},
        {9, "CC IX-20.0000 IZ7.7782"},
        {10, "CP IPA-31.8838 IY-0.1875 DR- F93"},
        {14, "CP IPA-45.0 IY-0.1875 DR-"},
        {21, "L IX-7.7782 IZ7.7782 RL FMAX"},
    });
}

// The two-loop flag is the generator's: a second-loop teeth count of 10 ends in 0, and the
// program still has two loops whose second return must become incremental.
TEST(IncrementalHeidenhain, ExternalSecondReturnFollowsTheGeneratorsTwoLoopFlag)
{
    QStringList lines = HeidenhainExternal();
    lines[2] = QStringLiteral("; Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=10");
    QString text = GeneratedText(lines);
    ConvertHeidenhainExternal(text, Job(true, true, 10.0, 9.0));
    // With the flag set, the second return gives 15.8215 - 9 = IX6.8215 even though the header
    // says 10 teeth. With the flag cleared, the return is copied in absolute form.
    EXPECT_TRUE(LinesOf(text)[23].startsWith(QStringLiteral("L IX6.8215 IZ")));

    text = GeneratedText(HeidenhainExternal());
    ConvertHeidenhainExternal(text, Job(true, false, 10.0));
    ExpectLines(text, {{23, "L X15.8215 Z15.8215 R0 FMAX"}});
}

TEST(ConvertToIncremental, HeidenhainIndexesTakeTheConversationalConverters)
{
    // Indices 3 and 4 both give the same result as calling the Heidenhain converters directly, and
    // the external flag chooses which one.
    for (int index : {3, 4}) {
        QString a = GeneratedText(HeidenhainInternal());
        ConvertToIncremental(a, index, Job(false, true, 8.406, 8.1));
        QString b = GeneratedText(HeidenhainInternal());
        ConvertHeidenhainInternal(b, Job(false, true, 8.406, 8.1));
        EXPECT_EQ(a, b);
        QString c = GeneratedText(HeidenhainExternal());
        ConvertToIncremental(c, index, Job(true, true, 10.0, 9.0));
        QString d = GeneratedText(HeidenhainExternal());
        ConvertHeidenhainExternal(d, Job(true, true, 10.0, 9.0));
        EXPECT_EQ(c, d);
    }
}
