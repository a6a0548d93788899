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

struct Expected {
    int line;
    const char* text;
};

void ExpectLines(const QString& converted, std::initializer_list<Expected> expected)
{
    const QStringList lines = LinesOf(converted);
    for (const Expected& e : expected) {
        ASSERT_LT(e.line, lines.size()) << e.text;
        EXPECT_EQ(lines.at(e.line), QString::fromLatin1(e.text)) << "line " << e.line;
    }
}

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

// The adaptation for Siemens 810M and Sinumeric 840D writes "D10" for "G43 H10" and for "D60":
// the tool line stays absolute and still gives the first loop start its reference, while the
// compensation lines become increments like the "D60" ones (copied, they would send the tool to
// the absolute numbers as increments).
TEST(IncrementalIso, ExternalD10CompensationLinesAreConvertedAsD60Lines)
{
    QString text = GeneratedText(IsoExternal("D10 Z50. M3 S955", "D10"));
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
    QStringList lines = IsoInternal();
    lines[1] = QStringLiteral("D10 Z50. M3 S955");
    lines[3] = QStringLiteral("G42 D10 X8.5000 Y1.5000");
    QString text = GeneratedText(lines);
    ConvertIsoInternal(text);
    ExpectLines(text, {{1, "D10 Z50. M3 S955"}, {2, "G91 X0 Y0 Z-50.1234 "}, {3, "G42 D10 X8.5000 Y1.5000"}});
}

TEST(IncrementalIso, HeaderCommentsAndControllerLinesAreCopied)
{
    QString text = GeneratedText({"%", "O10(ZQINRH CLIMB MM CYCLES =1)", "(Tool cutting diameter = 12 mm - Mazatrol)",
                                  "(Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=0)", "G94", "G90 G00 G57 X0. Y0.",
                                  "G43 H10 Z50. M3 S955", "Z-0.1234", "G90 G00 Z5.0000", "G49 M5", "M99", "%"});
    const QStringList before = LinesOf(text);
    ConvertIsoInternal(text);
    QStringList after = LinesOf(text);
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
    for (int index : {-1, 7, 100}) {
        QString a = internal;
        ConvertToIncremental(a, index, IncrementalJob{false, false, {}});
        EXPECT_EQ(a, internal) << index;
    }
}
