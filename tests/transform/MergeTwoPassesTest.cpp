// Merging two radial passes: the lines dropped per controller, the recomputed depth of pass 2's
// first move, the retract lines of an external taper thread, the refusals, and a replay showing
// that pass 2 of the merged program reaches the points it reaches alone.
#include "transform/MergeTwoPasses.h"

#include "core/JobState.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/transform/PositionSimulator.h"
#include "tests/transform/TransformTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zq;
using namespace zq::test;

namespace {

// One cycle of an internal right-hand conventional straight pass (metric ISO), with the thread
// radius, the entry X and the start depth given as their program texts.
struct IsoPass {
    const char* start;   // first Z move
    const char* entryX;  // X of the entry move
    const char* radius;  // helix centre distance
    int cycles;
    bool continuous;
};

// The body after the tool line, as written for a generic ISO controller.
QStringList IsoBody(const IsoPass& p)
{
    const QString entryX = QString::fromLatin1(p.entryX);
    QStringList body{QStringLiteral("G91 G00 X0 Y0 Z%1").arg(QString::fromLatin1(p.start))};
    for (int i = 1; i <= p.cycles; ++i) {
        if (!p.continuous || i == 1) {
            body << QStringLiteral("G01 G42 D60 X%1 Y7.500 Z0 F143").arg(entryX)
                 << QStringLiteral("G91 G02 X7.500 Y-7.500 Z-0.500 R7.500 F143");
        }
        body << QStringLiteral("G91 G02 X0 Y0 Z-2.500 I-%1 J0 F477").arg(QString::fromLatin1(p.radius));
        if (!p.continuous || i == p.cycles) {
            body << QStringLiteral("G91 G02 X-7.500 Y-7.500 Z-0.500 R7.500")
                 << QStringLiteral("G00 G40 X-%1 Y7.500 Z0").arg(entryX);
        }
        if (!p.continuous && i < p.cycles)
            body << QStringLiteral("G91 G00 Z-6.500");
    }
    return body;
}

// The whole pass as the controller adaptation leaves it.
QStringList IsoProgram(int controller, const IsoPass& p)
{
    const QString name = QStringLiteral("(ZQINRH CONVENTIONAL  CYCLES= %1)").arg(p.cycles);
    QStringList lines;
    QStringList body = IsoBody(p);
    switch (controller) {
    case 0:
        lines << "%" << "O0001 " + name << "(Tool cutting diameter = 12 mm - Fanuc 11M Controller.)"
              << "G90 G00 G57 X0 Y0" << "G43 H10 Z0 M3 S3978" << body << "G90 G00 Z5.000" << "G49 M5" << "M30" << "%";
        break;
    case 1:
        lines << "%" << "O10 " + name
              << "(Tool cutting diameter = 12 mm - Mazatrol Controller. Use the ISO routine on your machine.)"
              << "G94" << "G90 G00 G57 X0 Y0" << "G43 H10 Z0 M3 S3978" << body << "G90 G00 Z5.000" << "G49 M5"
              << "M99" << "%";
        break;
    case 5:
        lines << "%" << "O0001 " + name << "G90 G00 G57 X0 Y0" << "(Tool cutting diameter = 12 mm - Mitsubishi Controller.)"
              << "G43 H10 Z0 M3 S3978" << body << "G90 G00 Z5.000" << "G49 M5" << "M30" << "%";
        break;
    case 2:
    case 6: {
        const QString radius = controller == 2 ? QStringLiteral(" U-") : QStringLiteral(" CR=");
        for (QString& line : body) {
            line.replace(QStringLiteral("D60"), QStringLiteral("D10"));
            line.replace(QStringLiteral(" R"), radius);
        }
        lines << "%MPF100"
              << (controller == 2 ? QStringLiteral("(Tool cutting diameter = 12 mm - Siemens 810M Controller.)")
                                  : QStringLiteral("MSG (\"Tool cutting diameter = 12 mm - Sinumeric 840D Controller.\")"))
              << "G90 G00 G57 X0 Y0" << "D10 Z0 M3 S3978" << body << "G90 G00 Z5.000" << "D0 M5" << "M30" << "%";
        break;
    }
    default:
        break;
    }
    return lines;
}

// A conversational straight pass, horizontal spindle or (converted by hand) vertical.
QStringList ConversationalProgram(bool vertical, const IsoPass& p)
{
    // Horizontal: tool axis Y, circles in Z/X. Vertical: Y became Z, Z became Y with its sign turned.
    const auto w = [vertical](const char* horizontal, const char* vert) {
        return QString::fromLatin1(vertical ? vert : horizontal);
    };
    const QString entryX = QString::fromLatin1(p.entryX);
    const QString radius = QString::fromLatin1(p.radius);
    QStringList lines{"", "BEGIN PGM 1 MM", w(";ZQINRH CONVENTIONAL  CYCLES= 2", ";ZQINRH CONVENTIONAL  CZCLES= 2"),
                      w(";Tool cutting diameter = 12 mm - Heidenhain Horizontal Controller.",
                        ";Tool cutting diameter = 12 mm - Heidenhain Vertical Controller."),
                      w("TOOL CALL 10 Y S3978", "TOOL CALL 10 Z S3978"), w("L X0 Z0 R0 FMAX M3", "L X0 Y0 R0 FMAX M3"),
                      w("L IX0 IZ0 IY", "L IX0 IY0 IZ") + QString::fromLatin1(p.start) + " FMAX"};
    for (int i = 1; i <= p.cycles; ++i) {
        if (!p.continuous || i == 1) {
            lines << "L IX" + entryX + w(" IZ-7.500 IY0 RR F143", " IY7.500 IZ0 RR F143")
                  << w("CC IX0 IZ7.500", "CC IX0 IY-7.500") << w("CP IPA-90.0 IY-0.500 DR-  F143", "CP IPA-90.0 IZ-0.500 DR-  F143");
        }
        lines << "CC IX-" + radius + w(" IZ0", " IY0") << w("CP IPA-360.0 IY-2.500 DR- F477", "CP IPA-360.0 IZ-2.500 DR- F477");
        if (!p.continuous || i == p.cycles) {
            lines << w("CC IX-7.500 IZ0", "CC IX-7.500 IY0") << w("CP IPA-90.0 IY-0.500 DR-", "CP IPA-90.0 IZ-0.500 DR-")
                  << "L IX-" + entryX + w(" IZ-7.500 R0 FMAX", " IY7.500 R0 FMAX");
        }
        if (!p.continuous && i < p.cycles)
            lines << w("L IX0 IZ0 IY-6.500 FMAX", "L IX0 IY0 IZ-6.500 FMAX");
    }
    lines << w("L Y5.000 FMAX M30", "L Z5.000 FMAX M30") << "END PGM 1 MM";
    return lines;
}

const IsoPass kPass1{"-7.000", "2.000", "9.500", 2, false};
const IsoPass kPass2{"-6.900", "2.500", "10.000", 2, false};

MergeJob InternalJob(int controller, const QString& path = kPathInterrupted)
{
    MergeJob job;
    job.controllerIndex = controller;
    job.pathType = path;
    job.internal = true;
    job.incremental = true;
    return job;
}

CycleCount Cycles(qint32 n)
{
    return [n] { return n; };
}

// Pass 2 of the merged program passes through the points of pass 2 alone, line for line.
void ExpectSecondPassPoints(const std::vector<Point>& merged, const std::vector<Point>& alone, int keptFromPass2,
                            int firstKept)
{
    ASSERT_GE(merged.size(), static_cast<size_t>(keptFromPass2));
    const size_t offset = merged.size() - keptFromPass2;
    for (int i = 0; i < keptFromPass2; ++i) {
        EXPECT_TRUE(Near(merged[offset + i], alone[firstKept + i]))
            << "line " << i << ": merged " << ToString(merged[offset + i]) << ", alone " << ToString(alone[firstKept + i]);
    }
}

} // namespace

class MergeTest : public TransformTest {};

TEST(MergeDropCounts, Table)
{
    struct Row {
        int index;
        int pass1;
        int cylindrical;
        int taper;
    };
    for (const Row& r : {Row{0, 4, 5, 6}, Row{1, 4, 6, 7}, Row{2, 4, 4, 5}, Row{3, 2, 6, 6}, Row{4, 2, 6, 6},
                         Row{5, 4, 5, 6}, Row{6, 4, 4, 5}, Row{7, 0, 0, 1}, Row{-1, 0, 0, 1}}) {
        EXPECT_EQ(MergeDropCounts(r.index, false).fromPass1End, r.pass1) << r.index;
        EXPECT_EQ(MergeDropCounts(r.index, false).fromPass2Start, r.cylindrical) << r.index;
        EXPECT_EQ(MergeDropCounts(r.index, true).fromPass2Start, r.taper) << r.index;
    }
}

struct IsoMergeCase {
    int controller;
    int dropStart;
    const char* path;
    const char* rewritten;  // pass 2's first kept line
};

void PrintTo(const IsoMergeCase& c, std::ostream* os)
{
    *os << "controller " << c.controller << " " << c.path;
}

class IsoMerge : public MergeTest, public ::testing::WithParamInterface<IsoMergeCase> {};

// Interrupted, two cycles: pass 1 travels -7 + 2 x -2.5 + 4 x -0.5 + -6.5 = -20.5 after its tool
// line, so pass 2's start at -6.9 is reached by a move of 13.6. Continuous, three cycles: -7 +
// 3 x -2.5 + 2 x -0.5 = -15.5, a move of 8.6.
TEST_P(IsoMerge, DropsTheLinesAndRecomputesTheFirstDepth)
{
    const IsoMergeCase& c = GetParam();
    const bool continuous = QString::fromLatin1(c.path) == kPathContinues;
    const int n = continuous ? 3 : 2;
    const IsoPass p1{"-7.000", "2.000", "9.500", n, continuous};
    const IsoPass p2{"-6.900", "2.500", "10.000", n, continuous};
    const QStringList pass1 = IsoProgram(c.controller, p1);
    const QStringList pass2 = IsoProgram(c.controller, p2);
    QString result = QStringLiteral("unchanged");
    ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(pass1), GeneratedText(pass2),
                               InternalJob(c.controller, QString::fromLatin1(c.path)), Cycles(n)));
    const QStringList expected = pass1.mid(0, pass1.size() - 4) + QStringList{QString::fromLatin1(c.rewritten)}
        + pass2.mid(c.dropStart + 1);
    EXPECT_EQ(LinesOf(result), LinesOf(TransformedText(expected)));
    EXPECT_TRUE(result.endsWith("%\r\n"));
    EXPECT_TRUE(messages.texts.isEmpty());

    ExpectSecondPassPoints(SimulateIso(result), SimulateIso(GeneratedText(pass2)),
                           static_cast<int>(pass2.size()) - c.dropStart, c.dropStart);
}

INSTANTIATE_TEST_SUITE_P(
    Controllers, IsoMerge,
    ::testing::Values(IsoMergeCase{0, 5, "PathInterrrupted", "G91 G00 X0 Y0 Z13.6000 "},
                      IsoMergeCase{1, 6, "PathInterrrupted", "G91 G00 X0 Y0 Z13.6000 "},
                      IsoMergeCase{2, 4, "PathInterrrupted", "G91 G00 X0 Y0 Z13.6000 "},
                      IsoMergeCase{5, 5, "PathInterrrupted", "G91 G00 X0 Y0 Z13.6000 "},
                      IsoMergeCase{6, 4, "PathInterrrupted", "G91 G00 X0 Y0 Z13.6000 "},
                      IsoMergeCase{0, 5, "PathContinues", "G91 G00 X0 Y0 Z8.6000 "},
                      IsoMergeCase{2, 4, "PathContinues", "G91 G00 X0 Y0 Z8.6000 "}));

TEST_F(MergeTest, AbsoluteCoordinatesJoinPassTwoUnchanged)
{
    const QStringList pass1 = IsoProgram(0, kPass1);
    const QStringList pass2 = IsoProgram(0, kPass2);
    MergeJob job = InternalJob(0);
    job.incremental = false;
    QString result;
    ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(pass1), GeneratedText(pass2), job,
                               [] { ADD_FAILURE() << "no cycles needed"; return 0; }));
    EXPECT_EQ(LinesOf(result), LinesOf(TransformedText(pass1.mid(0, pass1.size() - 4) + pass2.mid(5))));
}

TEST_F(MergeTest, ExternalIncrementalIsRewrittenOnlyByTheIsoAnalyser)
{
    for (int controller : {0, 2, 6}) {
        const QStringList pass1 = IsoProgram(controller, kPass1);
        const QStringList pass2 = IsoProgram(controller, kPass2);
        MergeJob job = InternalJob(controller);
        job.internal = false;
        QString result;
        ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(pass1), GeneratedText(pass2), job, Cycles(2)));
        const int drop = MergeDropCounts(controller, false).fromPass2Start;
        EXPECT_EQ(LinesOf(result).at(pass1.size() - 4),
                  controller == 0 ? QStringLiteral("G91 G00 X0 Y0 Z13.6000 ") : QStringLiteral("G91 G00 X0 Y0 Z-6.900"))
            << controller;
        EXPECT_EQ(LinesOf(result).size(), pass1.size() - 4 + pass2.size() - drop + 1);
    }
}

class ConversationalMerge : public MergeTest, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(ConversationalMerge, DropsTheLinesAndRecomputesTheFirstDepth)
{
    const auto [vertical, continuous] = GetParam();
    const int n = continuous ? 3 : 2;
    const QStringList pass1 = ConversationalProgram(vertical, {"-7.000", "2.000", "9.500", n, continuous});
    const QStringList pass2 = ConversationalProgram(vertical, {"-6.900", "2.500", "10.000", n, continuous});
    const int controller = vertical ? 4 : 3;
    QString result;
    ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(pass1), GeneratedText(pass2),
                               InternalJob(controller, continuous ? kPathContinues : kPathInterrupted), Cycles(n)));
    const QString depth = continuous ? QStringLiteral("8.6000") : QStringLiteral("13.6000");
    const QString first = (vertical ? QStringLiteral("L IX0 IY0 IZ") : QStringLiteral("L IX0 IZ0 IY")) + depth + " FMAX";
    const QStringList expected = pass1.mid(0, pass1.size() - 2) + QStringList{first} + pass2.mid(7);
    EXPECT_EQ(LinesOf(result), LinesOf(TransformedText(expected)));
    ExpectSecondPassPoints(SimulateConversational(result, vertical), SimulateConversational(GeneratedText(pass2), vertical),
                           static_cast<int>(pass2.size()) - 6, 6);
}

INSTANTIATE_TEST_SUITE_P(Spindles, ConversationalMerge,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));

TEST_F(MergeTest, ConversationalExternalIncrementalIsNotRewritten)
{
    const QStringList pass1 = ConversationalProgram(false, kPass1);
    const QStringList pass2 = ConversationalProgram(false, kPass2);
    MergeJob job = InternalJob(3);
    job.internal = false;
    QString result;
    ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(pass1), GeneratedText(pass2), job, Cycles(2)));
    // A cylindrical external thread keeps pass 2's positioning (spindle) line: one line fewer goes.
    EXPECT_EQ(LinesOf(result), LinesOf(TransformedText(pass1.mid(0, pass1.size() - 2) + pass2.mid(5))));
}

// Pass 2 of a cylindrical external thread in conversational code goes on with its own positioning
// line, so the tool comes round the outside of the part to pass 2's start as it came to pass 1's;
// internal threads, taper threads and ISO programs drop what they always dropped.
TEST(MergeDropCounts, ExternalConversationalKeepsItsPositioningLine)
{
    struct Row {
        int index;
        bool internal;
        bool taper;
        int fromPass2;
    };
    for (const Row& r : {Row{3, false, false, 5}, Row{4, false, false, 5}, Row{3, true, false, 6},
                         Row{4, true, false, 6}, Row{3, false, true, 6}, Row{4, false, true, 6},
                         Row{0, false, false, 5}, Row{1, false, false, 6}, Row{2, false, false, 4},
                         Row{5, false, false, 5}, Row{6, false, false, 4}}) {
        MergeJob job;
        job.controllerIndex = r.index;
        job.internal = r.internal;
        job.taper = r.taper;
        EXPECT_EQ(MergeDropCounts(job).fromPass2Start, r.fromPass2) << r.index << r.internal << r.taper;
        EXPECT_EQ(MergeDropCounts(job).fromPass1End, MergeDropCounts(r.index, r.taper).fromPass1End);
    }
}

// The spindle line is found with or without "R0" ("L  X0 Z0 FMAX M3" of an inch taper member).
TEST_F(MergeTest, SpindleLineWithoutR0IsFound)
{
    QStringList pass1 = ConversationalProgram(false, kPass1);
    QStringList pass2 = ConversationalProgram(false, kPass2);
    pass1[5] = QStringLiteral("L  X0 Z0 FMAX M3");
    pass2[5] = QStringLiteral("L  X0 Z0 FMAX M3");
    MergeJob job = InternalJob(3);
    job.internal = false;
    QString result;
    ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(pass1), GeneratedText(pass2), job, Cycles(2)))
        << messages.texts.join("; ").toStdString();
    EXPECT_EQ(LinesOf(result), LinesOf(TransformedText(pass1.mid(0, pass1.size() - 2) + pass2.mid(5))));
    job.internal = true;
    ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(pass1), GeneratedText(pass2), job, Cycles(2)))
        << messages.texts.join("; ").toStdString();
    EXPECT_EQ(LinesOf(result).size(), LinesOf(TransformedText(pass1.mid(0, pass1.size() - 2) + pass2.mid(6))).size());
}

// A taper pass after the incremental conversion: one loop of eight 45-degree arcs of -0.1875
// (pitch 1.5), entry and exit arcs of -0.1 (Fanuc, interrupted, one cycle).
QStringList IsoTaperPass(const char* firstMove)
{
    return {"%", "O0001(ZQINRH CONVENTIONAL MM CYCLES =1)", "(Tool cutting diameter = 12 mm - Fanuc 11M Controller.)",
            "(Taper=1/16)", "G90 G00 G57 X0. Y0.", "G43 H10 Z50. M3 S955", QString::fromLatin1(firstMove),
            "G91 G42 D60 X8.5000 Y1.5000", "G91 G02 X1.5000 Y-1.5000 Z-0.1000 I0J-1.5000 F93",
            "G91 G02 X-2.9289 Y-7.0711 Z-0.1875 I-10.0000 J0 F300", "G91 G02 X-7.0711 Y-2.9289 Z-0.1875 I-7.0711 J7.0711",
            "G91 G02 X-7.0711 Y2.9289 Z-0.1875 I0 J10.0000", "G91 G02 X-2.9289 Y7.0711 Z-0.1875 I7.0711 J7.0711",
            "G91 G02 X2.9289 Y7.0711 Z-0.1875 I10.0000 J0", "G91 G02 X7.0711 Y2.9289 Z-0.1875 I7.0711 J-7.0711",
            "G91 G02 X7.0711 Y-2.9289 Z-0.1875 I0 J-10.0000", "G91 G02 X2.9289 Y-7.0711 Z-0.1875 I-7.0711 J-7.0711",
            "G91 G02 X-1.5000 Y-1.5000 Z-0.1000 I-1.5000 J0", "G00 G40 X-8.5000 Y1.5000  Z0", "G90 G00 Z200",
            "G49 M5", "M30", "%"};
}

TEST_F(MergeTest, TaperIsoCountsEightArcsPerTurn)
{
    // Pass 1 travels -49.9 + 8 x -0.1875 + 2 x -0.1 = -51.6; pass 2 starts at -49.95.
    const QStringList pass1 = IsoTaperPass("G91 X0 Y0 Z-49.9000");
    const QStringList pass2 = IsoTaperPass("G91 X0 Y0 Z-49.9500");
    MergeJob job = InternalJob(0);
    job.taper = true;
    QString result;
    ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(pass1), GeneratedText(pass2), job, Cycles(1)));
    const QStringList expected = pass1.mid(0, pass1.size() - 4) + QStringList{"G91 X0 Y0 Z1.6500 "} + pass2.mid(7);
    EXPECT_EQ(LinesOf(result), LinesOf(TransformedText(expected)));
    ExpectSecondPassPoints(SimulateIso(result), SimulateIso(GeneratedText(pass2)), static_cast<int>(pass2.size()) - 6, 6);
}

TEST_F(MergeTest, TaperConversationalCountsEveryBlockOfPassOneAndTheTaperDropCount)
{
    // No empty first line. A taper pass is followed block by block, not counted as eight times one
    // arc: from Y50 the tool goes -49.9, -0.1 (entry), 7 x -9 and -0.2 (the turn), -0.1 (exit),
    // to -63.3; pass 2 starts at 50 - 49.95 = 0.05, so its first move is 63.35.
    const auto pass = [](const char* first) {
        QStringList lines{"BEGIN PGM 1 MM", "; ZQINRH CONVENTIONAL MM CYCLES =1", "; Taper=1/16",
                          ";Tool cutting diameter = 12 mm - Heidenhain Horizontal Controller.", "TOOL CALL 10 Y S955",
                          "L X0 Z0 R0 Y50.0 FMAX M3", QString::fromLatin1(first), "L X8.5000 Z-1.5000 IY0.0000 RR FMAX",
                          "CC IX0 IZ1.5000", "CP IPA-90.0 IY-0.1000 DR-  F93"};
        for (int i = 1; i <= 8; ++i)
            lines << "CC IX-1.0000 IZ0" << (i < 8 ? "CP IPA-45.0 IY-9.0000 DR-" : "CP IPA-45.0 IY-0.2000 DR-");
        lines << "CC IX-1.5000 IZ0" << "CP IPA-90.0 IY-0.1000 DR-" << "L X0. Z0. R0 FMAX" << "L IX0 IZ0 Y200 FMAX M30"
              << "END PGM 1 MM";
        return lines;
    };
    const QStringList pass1 = pass("L IX0 IZ0 IY-49.9000 FMAX");
    const QStringList pass2 = pass("L IX0 IZ0 IY-49.9500 FMAX");
    MergeJob job = InternalJob(3);
    job.taper = true;
    QString result;
    ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(pass1), GeneratedText(pass2), job, Cycles(1)));
    const QStringList expected = pass1.mid(0, pass1.size() - 2) + QStringList{"L IX0 IZ0 IY63.3500 FMAX"} + pass2.mid(7);
    EXPECT_EQ(LinesOf(result), LinesOf(TransformedText(expected)));
}

// Shank 16 mm, major diameter 20 mm: X = 8 + 10 + 5 = 23 mm, in inches 23 / 25.4 = 0.905511...
// (the shank is taken in millimetres like the rest of the sum).
TEST(AddExternalTaperRetract, LinesPerController)
{
    struct Row {
        int controller;
        bool inch;
        const char* first;
        const char* second;
    };
    for (const Row& r : {Row{0, false, "X23.0 Y7.5", "X23.0 Y-2.25"}, Row{1, false, "X23.0 Y7.5", "X23.0 Y-2.25"},
                         Row{2, true, "X0.9055 Y7.5", "X0.9055 Y-2.25"}, Row{5, false, "X23.0 Y7.5", "X23.0 Y-2.25"},
                         Row{6, false, "X23.0 Y7.5", "X23.0 Y-2.25"}, Row{3, false, "L X23.0 Z7.5 FMAX", "L X23.0 Z-2.25 FMAX"},
                         Row{4, true, "L X0.9055 Z7.5 FMAX", "L X0.9055 Z-2.25 FMAX"}, Row{9, false, "", ""}}) {
        MergeJob job;
        job.controllerIndex = r.controller;
        job.inch = r.inch;
        job.majorDia = 20;
        job.shankDiameter = 16;
        ProgramLineArray lines;
        SplitProgramLines(QStringLiteral("A\r\nB"), lines);
        AddExternalTaperRetract(lines, job, 7.5, -2.25);
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[2].Text, QString::fromLatin1(r.first)) << r.controller;
        EXPECT_EQ(lines[3].Text, QString::fromLatin1(r.second)) << r.controller;
        EXPECT_EQ(lines[3].Index, 3);
    }
}

// The retract X clears the larger of the cutter and the shank: a typed tool has no shank, and a
// cutter of 20 mm on a shank of 0 would otherwise stand with its edge 5 mm inside the major radius.
TEST(AddExternalTaperRetract, ClearsTheLargerOfCutterAndShank)
{
    struct Row {
        double toolDiameter;
        double shankDiameter;
        bool inch;
        const char* first;
    };
    // Major diameter 40: 20 + 5 + the larger half diameter.
    for (const Row& r : {Row{12, 16, false, "X33.0 Y7.5"}, Row{20, 0, false, "X35.0 Y7.5"},
                         Row{20, 16, false, "X35.0 Y7.5"}, Row{16, 16, false, "X33.0 Y7.5"},
                         Row{20, 0, true, "X1.378 Y7.5"}}) {
        MergeJob job;
        job.controllerIndex = 0;
        job.inch = r.inch;
        job.majorDia = 40;
        job.toolDiameter = r.toolDiameter;
        job.shankDiameter = r.shankDiameter;
        ProgramLineArray lines;
        AddExternalTaperRetract(lines, job, 7.5, -2.25);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0].Text, QString::fromLatin1(r.first)) << r.toolDiameter << " " << r.shankDiameter;
    }
}

// Out at pass 1's retract value, across at the retract X to the plane coordinate of pass 2's
// approach point, and in to that point; X23 as above.
TEST(AddExternalTaperRetractToApproach, LinesPerController)
{
    struct Row {
        int controller;
        double rv1;
        PlanePoint approach;
        QStringList lines;
    };
    const Row rows[] = {
        {0, 7.5, {14.1421, -14.1421}, {"X23.0 Y7.5", "X23.0 Y-14.1421", "X14.1421 Y-14.1421"}},
        {6, 7.5, {14.1421, 14.1421}, {"X23.0 Y7.5", "X23.0 Y14.1421", "X14.1421 Y14.1421"}},
        // Horizontal spindle: the plane point is (Z, X).
        {3, 0, {-14.1421, 14.5}, {"L X23.0 Z0.0 FMAX", "L X23.0 Z-14.1421 FMAX", "L X14.5 Z-14.1421 FMAX"}},
        // Vertical spindle: (X, Y); the first line is the common one, its Z the tool axis.
        {4, 0, {14.5, -14.1421}, {"L X23.0 Z0.0 FMAX", "L X23.0 Y-14.1421 FMAX", "L X14.5 Y-14.1421 FMAX"}},
        {9, 0, {1, 1}, {}},
    };
    for (const Row& r : rows) {
        MergeJob job;
        job.controllerIndex = r.controller;
        job.majorDia = 20;
        job.toolDiameter = 12;
        job.shankDiameter = 16;
        ProgramLineArray lines;
        SplitProgramLines(QStringLiteral("A"), lines);
        AddExternalTaperRetractToApproach(lines, job, r.rv1, r.approach);
        ASSERT_EQ(lines.size(), 1 + r.lines.size()) << r.controller;
        for (qsizetype i = 0; i < r.lines.size(); ++i) {
            EXPECT_EQ(lines[i + 1].Text, r.lines[i]) << r.controller;
            EXPECT_EQ(lines[i + 1].Index, i + 1);
        }
    }
}

MergeJob ExternalTaperJob(int controller, bool inch)
{
    MergeJob job;
    job.controllerIndex = controller;
    job.pathType = kPathInterrupted;
    job.internal = false;
    job.taper = true;
    job.incremental = false;
    job.inch = inch;
    job.majorDia = 20;
    job.shankDiameter = 16;
    job.toolDiameter = 12;
    return job;
}

// An absolute external pass cut from the bottom up (right-hand conventional, Fanuc): it starts
// below the top face, enters from the approach point (19.1582, -19.1582) and leaves at
// (19.0644, 19.1582) above the face.
QStringList IsoBottomUpPass()
{
    return {"%", "O0001(ZQEXRH CONVENTIONAL MM CYCLES =1)", "(Tool cutting diameter = 12 mm - Fanuc 11M Controller.)",
            "(Taper=1/16.0 dAlfa=22.5  Second Loop Teeth=0)", "G90 G00 G57 X19.1582 Y-19.1582", "G43 H10 Z50. M3 S3978",
            "Z-1.6875", "G42 D60 X11.3800 Y-11.3800", "G03 X14.0938 Y0Z-1.5000I-22.5039 J11.3800 F501",
            "G03 X9.9567 Y9.9600 Z-0.7500 I-14.0938 J0 F1002", "G03 X-0.0000 Y14.0000 Z0.0000 I-9.9567 J-9.9600",
            "G03 X11.2863 Y11.3800 Z0.1875 I-25.2177 J0", "G00 G40 X19.0644 Y19.1582", "G90 G00 Z5.0000", "G49 M5",
            "M30", "%"};
}

TEST_F(MergeTest, ExternalTaperInAbsoluteGetsTwoRetractLinesBetweenThePasses)
{
    // The values: Y of pass 1's first "G40" line and of pass 2's line where pass 1 has its last
    // "D60" line, both 1.5.
    const QStringList pass1 = IsoTaperPass("Z0.1000");
    const QStringList pass2 = IsoTaperPass("Z0.0500");
    QString result;
    ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(pass1), GeneratedText(pass2), ExternalTaperJob(0, false), Cycles(1)));
    EXPECT_EQ(LinesOf(result), LinesOf(TransformedText(pass1.mid(0, pass1.size() - 4)
                                                       + QStringList{"X23.0 Y1.5", "X23.0 Y1.5"} + pass2.mid(6))));

    // Conversational, vertical spindle, inch: the values are Z words the lines do not hold.
    const QStringList c1 = ConversationalProgram(true, kPass1);
    const QStringList c2 = ConversationalProgram(true, kPass2);
    ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(c1), GeneratedText(c2), ExternalTaperJob(4, true), Cycles(2)));
    EXPECT_EQ(LinesOf(result), LinesOf(TransformedText(c1.mid(0, c1.size() - 2)
                                                       + QStringList{"L X0.9055 Z0.0 FMAX", "L X0.9055 Z0.0 FMAX"}
                                                       + c2.mid(6))));
}

// A horizontal-spindle pass of two loops (top down, left-hand conventional): loop 1 returns to
// Z-17.7578, loop 2, a pitch lower, to Z-17.8380, where pass 1 ends. The first retract line goes
// straight out along X from there: X = 8 + 10 + 5 = 23 at Z-17.8380, not at loop 1's Z.
TEST_F(MergeTest, ConversationalRetractLeavesFromTheLastReturnLine)
{
    const QStringList pass = {"BEGIN PGM 1 MM", "; ZQEXLH CONVENTIONAL MM CYCLES =2",
                              "; Taper=1/16.0 dAlfa=22.5  Second Loop Teeth=1",
                              ";Tool cutting diameter = 12 mm - Heidenhain Horizontal Controller.",
                              "TOOL CALL 10 Y S3000", "L X17.7578 Z17.7578 R0 FMAX M3", "L Y0.2268 FMAX",
                              "L X8.5655 Z8.5655 RR FMAX", "CC IX-22.9245 IZ-8.5655",
                              "CP IPA20.4876 Y 0. DR+  F100", "CC IX-24.4724 IZ0", "CP IPA20.4876 Y-2.0408 DR+",
                              "L X17.6445 Z-17.7578 R0 FMAX", "L X24.0000 Z-17.7578 FMAX",
                              "L X24.0000 Z8.6456 FMAX", "L Y-1.5873 FMAX", "L X8.6456 Z8.6456 RR FMAX",
                              "CC IX-22.8465 IZ-8.6456", "CP IPA20.7277 Y-1.8140 DR+  F100", "CC IX-24.4276 IZ0",
                              "CP IPA20.7277 Y-3.8548 DR+", "L X17.6113 Z-17.8380 R0 FMAX",
                              "L Y50.0000 FMAX M30", "END PGM 1 MM"};
    QString result;
    ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(pass), GeneratedText(pass), ExternalTaperJob(3, false), Cycles(2)));
    EXPECT_EQ(LinesOf(result), LinesOf(TransformedText(pass.mid(0, pass.size() - 2)
                                                       + QStringList{"L X23.0 Z-17.838 FMAX", "L X23.0 Z0.0 FMAX"}
                                                       + pass.mid(6))));
}

// Pass 2 of a thread cut from the bottom up starts below the top face: the tool goes out, along
// the retract X to the approach point's Y and in to that point, then down and in as in pass 1.
// The retract X: max(12, 16) / 2 + 20 / 2 + 5 = 23; with a typed cutter of 20 and no shank, 25.
TEST_F(MergeTest, PassTwoBelowTheTopFaceIsReachedFromItsApproachPoint)
{
    const QStringList pass = IsoBottomUpPass();
    QString result;
    MergeJob job = ExternalTaperJob(0, false);
    ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(pass), GeneratedText(pass), job, Cycles(1)));
    EXPECT_EQ(LinesOf(result),
              LinesOf(TransformedText(pass.mid(0, pass.size() - 4)
                                      + QStringList{"X23.0 Y19.1582", "X23.0 Y-19.1582", "X19.1582 Y-19.1582"}
                                      + pass.mid(6))));
    job.toolDiameter = 20;
    job.shankDiameter = 0;
    ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(pass), GeneratedText(pass), job, Cycles(1)));
    EXPECT_EQ(LinesOf(result),
              LinesOf(TransformedText(pass.mid(0, pass.size() - 4)
                                      + QStringList{"X25.0 Y19.1582", "X25.0 Y-19.1582", "X19.1582 Y-19.1582"}
                                      + pass.mid(6))));
}

// The merge's job as Finish gives it, from the values of the job state and the records.
TEST_F(MergeTest, ThroughTheJobsValues)
{
    // Interrupted path, pitch 2.5, cutting length 10, thread length 15: two cycles.
    Job().ControllerIndex = 0;
    ThreadData().SetEI(QStringLiteral("I"));
    ThreadData().SetStandard(QStringLiteral("OTHER"));
    ThreadData().SetPitch(QStringLiteral("2.5"));
    ThreadData().SetPitchUM(QStringLiteral("mm"));
    ThreadData().SetLength(15);
    ToolingData().SetLe(10);
    OperationData().SetCoordinatesType(1);
    ASSERT_EQ(OperationData().CYCLES(), 2);
    const QStringList pass1 = IsoProgram(0, kPass1);
    const QStringList pass2 = IsoProgram(0, kPass2);
    QString result;
    ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(pass1), GeneratedText(pass2), MergeJobOf(ReadRecordValues()), Cycles(2)));
    EXPECT_EQ(LinesOf(result).at(pass1.size() - 4), "G91 G00 X0 Y0 Z13.6000 ");

    // An external taper thread in absolute coordinates, inch: the shank is held in millimetres.
    Job().MeasurementUnits = kInch;
    ThreadData().SetEI(QStringLiteral("E"));
    ThreadData().SetStandard(QStringLiteral("OTHER CONICAL"));
    ThreadData().SetDoOTHERCONICAL(20);
    ToolingData().SetShankDiameter(16);
    OperationData().SetCoordinatesType(0);
    ASSERT_TRUE(ThreadData().Taper());
    ASSERT_EQ(ThreadData().MajorDia(), 20);
    ASSERT_TRUE(MergeTwoPasses(result, GeneratedText(IsoTaperPass("Z0.1000")), GeneratedText(IsoTaperPass("Z0.0500")),
                               MergeJobOf(ReadRecordValues()), Cycles(1)));
    EXPECT_TRUE(result.contains("\r\nX0.9055 Y1.5\r\nX0.9055 Y1.5\r\n")) << result.toStdString();
}

struct MissingCase {
    int controller;
    const char* remove;  // lines holding this text are taken out of the pass
    int pass;
    bool incremental;
    const char* message;
};

void PrintTo(const MissingCase& c, std::ostream* os)
{
    *os << "controller " << c.controller << " without " << c.remove << " in pass " << c.pass;
}

class MissingMarker : public MergeTest, public ::testing::WithParamInterface<MissingCase> {};

// A pass without a line the merge needs is refused with a message; nothing is read from the
// header lines instead and the result is left as it was.
TEST_P(MissingMarker, IsRefused)
{
    const MissingCase& c = GetParam();
    const bool conversational = c.controller == 3 || c.controller == 4;
    QStringList pass1 = conversational ? ConversationalProgram(false, kPass1) : IsoProgram(c.controller, kPass1);
    QStringList pass2 = conversational ? ConversationalProgram(false, kPass2) : IsoProgram(c.controller, kPass2);
    QStringList& damaged = c.pass == 1 ? pass1 : pass2;
    damaged.erase(std::remove_if(damaged.begin(), damaged.end(),
                                 [&c](const QString& line) { return line.contains(QString::fromLatin1(c.remove)); }),
                  damaged.end());
    MergeJob job = InternalJob(c.controller);
    job.incremental = c.incremental;
    QString result = QStringLiteral("earlier program");
    Refusal why;
    EXPECT_FALSE(MergeTwoPasses(result, GeneratedText(pass1), GeneratedText(pass2), job, Cycles(2), &why));
    EXPECT_EQ(result, "earlier program");
    EXPECT_EQ(why.text.toStdString(), c.message);
    EXPECT_EQ(why.icon, MessageIcon::Exclamation);
    EXPECT_TRUE(messages.texts.isEmpty());  // the merge shows nothing: Finish does
}

INSTANTIATE_TEST_SUITE_P(
    Markers, MissingMarker,
    ::testing::Values(
        MissingCase{0, "H10", 1, true, "The two radial passes cannot be merged: pass 1 has no line with \"H10\"."},
        MissingCase{0, "H10", 2, false, "The two radial passes cannot be merged: pass 2 has no line with \"H10\"."},
        MissingCase{0, "D60", 1, true, "The two radial passes cannot be merged: pass 1 has no line with \"D60\"."},
        MissingCase{0, "G40", 1, true, "The two radial passes cannot be merged: pass 1 has no line with \"G40\"."},
        // the compensation line then stands for the tool line, at the wrong place
        MissingCase{2, "D10 Z0", 2, true, "The two radial passes cannot be merged: the tool line of pass 2 is not line 4."},
        MissingCase{6, "D10", 2, true, "The two radial passes cannot be merged: pass 2 has no line with \"D10\"."},
        MissingCase{3, "M3", 1, true,
                    "The two radial passes cannot be merged: pass 1 has no line with \"M3\"."},
        MissingCase{3, "IPA-90.0", 1, true,
                    "The two radial passes cannot be merged: pass 1 has no line with \"IPA90.0\"."},
        MissingCase{3, "IPA-360.0", 1, true,
                    "The two radial passes cannot be merged: pass 1 has no line with \"IPA360.0\"."},
        MissingCase{3, "IZ-7.500 R0", 1, true,
                    "The two radial passes cannot be merged: pass 1 has no line with \"R0\"."},
        // without the comment line the tool line is not the last line dropped
        MissingCase{0, "(Tool", 2, false,
                    "The two radial passes cannot be merged: the tool line of pass 2 is not line 5."}));

TEST_F(MergeTest, PassesTooShortAreRefused)
{
    QString result = QStringLiteral("kept");
    Refusal why;
    EXPECT_FALSE(MergeTwoPasses(result, QStringLiteral("%\r\nM30\r\n%"), GeneratedText(IsoProgram(0, kPass2)),
                                InternalJob(0), Cycles(2), &why));
    EXPECT_EQ(result, "kept");
    EXPECT_EQ(why.text, "The two radial passes cannot be merged: pass 1 is too short.");
}

TEST_F(MergeTest, UnknownControllerJoinsBothPassesAndDropsOnlyTheTaperHeaderLine)
{
    QString result;
    ASSERT_TRUE(MergeTwoPasses(result, QStringLiteral("A\r\nB"), QStringLiteral("C\r\nD"), InternalJob(7), Cycles(1)));
    EXPECT_EQ(result, "A\r\nB\r\nC\r\nD\r\n");
    MergeJob taper = InternalJob(7);
    taper.taper = true;
    ASSERT_TRUE(MergeTwoPasses(result, QStringLiteral("A\r\nB"), QStringLiteral("C\r\nD"), taper, Cycles(1)));
    EXPECT_EQ(result, "A\r\nB\r\nD\r\n");
}
