// The conversational programs of external inch taper threads cut from the top down, and the
// taper X values they leave for the incremental conversion.
#include "InchExternalTopDownSupport.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

using namespace zq::taper;
using namespace zq::taper::inchtdtest;

namespace {

// The whole right-hand climb one-turn program, compared string for string and reused line by line
// in the two-turn test. After the header and tool call the tool drops to Y0.0089 and takes
// compensation on the 45° diagonal. An entry arc brings it to Y 0., eight 45° polar arcs then take
// 0.0089 each so the turn falls 0.0714 in Y, and an exit arc with the entry's IPA comes before the
// leave line and the retract.
const char* const kRightOneTurn[] = {
    "BEGIN PGM 1 INCH",
    "; ZQEXRH CLIMB INCH CYCLES =1",
    "; Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=1",
    "TOOL CALL 10 Y S3000",
    "L X0.6974 Z-0.6974 R0 FMAX M3",
    "L Y0.0089 FMAX",
    "L X0.3814 Z-0.3814 RL FMAX",
    "CC IX-1.0258 IZ0.3814",
    "CP IPA-20.3955 Y 0. DR-  F10.00",
    "CC IX-0.4501 IZ0.0003",
    "CP IPA-45.0 Y-0.0089 DR-  F30.00",
    "CC IX-0.3187 IZ-0.3183",
    "CP IPA-45.0 Y-0.0179 DR-",
    "CC IX-0.0003 IZ-0.4507",
    "CP IPA-45.0 Y-0.0268 DR-",
    "CC IX0.3187 IZ-0.3191",
    "CP IPA-45.0 Y-0.0357 DR-",
    "CC IX0.4513 IZ-0.0003",
    "CP IPA-45.0 Y-0.0446 DR-",
    "CC IX0.3195 IZ0.3190",
    "CP IPA-45.0 Y-0.0536 DR-",
    "CC IX0.0003 IZ0.4518",
    "CP IPA-45.0 Y-0.0625 DR-",
    "CC IX-0.3194 IZ0.3199",
    "CP IPA-45.0 Y-0.0714 DR-",
    "CC IX-1.0944 IZ0",
    "CP IPA-20.3955 Y-0.0804 DR-",
    "L X0.6996 Z0.6974 R0 FMAX",
    "L Y2.0000 FMAX M30",
    "END PGM 1 INCH",
};

// Line numbers are 1-based, and the ASSERT ends the test before an index past the end would be
// read.
void ExpectLines(const QStringList& lines, std::initializer_list<std::pair<int, const char*>> expected)
{
    for (const auto& [number, text] : expected) {
        ASSERT_LE(number, lines.size());
        EXPECT_EQ(lines[number - 1].toStdString(), text) << "line " << number;
    }
}

// Values that no member writes: the test sees which of the four a call changed.
TaperXValues Untouched()
{
    // Negative on purpose: a stored X still reading -13 or -14 after a run proves the member never
    // wrote that field.
    return TaperXValues{-11.0, -12.0, -13.0, -14.0};
}

} // namespace

TEST(InchExternalTopDownConversational, RightClimbOneTurnIsTheWholeProgram)
{
    TaperXValues state = Untouched();
    const TaperOutcome out = RunMember(kRhConv, RightClimbExample(1), state);
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    QStringList expected;
    for (const char* line : kRightOneTurn)
        expected << QString::fromLatin1(line);
    EXPECT_EQ(out.program.toStdString(), expected.join(QStringLiteral("\r\n")).toStdString());
    // 0.3813922176 is the X written, rounded, in the compensated approach L X0.3814 Z-0.3814; the
    // tolerance checks it to ten decimals.
    EXPECT_NEAR(state.TaperEntryX1, 0.3813922176, 5e-11);
    // The exit X lies 0.0022321 beyond the entry X, which is the turn's 0.0714 drop divided by the
    // 32 of the header's taper.
    EXPECT_NEAR(state.TaperExitX1, 0.3836243605, 5e-11);
    // A one-turn program fills only the first loop's pair.
    EXPECT_EQ(state.TaperEntryX2, -13.0);
    EXPECT_EQ(state.TaperExitX2, -14.0);
    EXPECT_FALSE(out.twoLoops);
    EXPECT_EQ(out.exitX1, state.TaperExitX1);
}

TEST(InchExternalTopDownConversational, RightClimbTwoTurnsKeepTheirTwoOddLines)
{
    TaperXValues state = Untouched();
    const TaperOutcome out = RunMember(kRhConv, RightClimbExample(2), state);
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    const QStringList lines = Lines(out.program);
    // 46 lines are the 30 of one turn plus eight more CC/CP pairs for the second turn.
    ASSERT_EQ(lines.size(), 46);
    // Two blanks after "L" in the approach line, and the approach feed on the entry centre.
    ExpectLines(lines, {{5, "L  X0.6974 Z-0.6974 R0 FMAX M3"}, {8, "CC IX-1.0258 IZ0.3814 F10.00"}});
    for (int i = 8; i < 25; ++i)
        EXPECT_EQ(lines[i].toStdString(), kRightOneTurn[i]) << "line " << i + 1;
    // At the same angle the second turn's centre offsets are slightly larger (IX-0.4524 against
    // IX-0.4501), since the helix has moved one pitch down the taper.
    ExpectLines(lines, {{26, "CC IX-0.4524 IZ0.0003"},
                        {27, "CP IPA-45.0 Y-0.0804 DR-"},
                        {40, "CC IX-0.3210 IZ0.3215"},
                        {41, "CP IPA-45.0 Y-0.1429 DR-"},
                        {42, "CC IX-1.0944 IZ0"},
                        {43, "CP IPA-20.3955 Y-0.1518 DR-"},
                        {44, "L X0.7018 Z0.6974 R0 FMAX"},
                        {45, "L Y2.0000 FMAX M30"},
                        {46, "END PGM 1 INCH"}});
    // Three feed words: F10.00 on the entry centre line and again on the entry arc, and F30.00 on
    // the first helix arc.
    EXPECT_EQ(out.program.count(QRegularExpression(QStringLiteral(" F\\d"))), 3);
    EXPECT_NEAR(state.TaperEntryX1, 0.3813922176, 5e-11);
    // Two turns end 0.0022321 further out than one (0.3858565 against 0.3836244), one more pitch
    // on the 1:32 taper, while the entry X is unchanged.
    EXPECT_NEAR(state.TaperExitX1, 0.3858565033, 5e-11);
    EXPECT_EQ(state.TaperEntryX2, -13.0);
    EXPECT_EQ(state.TaperExitX2, -14.0);
}

TEST(InchExternalTopDownConversational, RightClimbTwoLoopsSweepTheirOwnEntryAngles)
{
    TaperXValues state = Untouched();
    const TaperOutcome out = RunMember(kRhConv, TwoLoopExample(), state);
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    const QStringList lines = Lines(out.program);
    // 55 lines are the first loop's 28, two transfer moves, the second loop from its descent to
    // its leave line, then the retract and the end line.
    ASSERT_EQ(lines.size(), 55);
    ExpectLines(lines, {{4, "TOOL CALL 10 Y S3000"},
                        {5, "L X0.7230 Z-0.7230 R0 FMAX M3"},
                        {6, "L Y0.0089 FMAX"},
                        {7, "L X0.4167 Z-0.4167 RL FMAX"},
                        {8, "CC IX-1.0015 IZ0.4167"},
                        {9, "CP IPA-22.5942 Y 0. DR-  F5.00"},
                        {10, "CC IX-0.5003 IZ0.0007"},
                        {11, "CP IPA-45.0 Y-0.0089 DR-  F10.00"},
                        {26, "CC IX-1.0847 IZ0"},
                        {27, "CP IPA-22.5942 Y-0.0804 DR-"},
                        {28, "L X0.7274 Z0.7230 R0 FMAX"},
                        {29, "L X0.9831 Z0.7230 FMAX"},
                        {30, "L X0.9831 Z-0.4231 FMAX"},
                        {31, "L Y-0.1339 FMAX"},
                        {32, "L X0.4231 Z-0.4231 RL FMAX"},
                        {33, "CC IX-0.9993 IZ0.4231"},
                        {34, "CP IPA-22.9466 Y-0.1429 DR-  F5.00"},
                        {35, "CC IX-0.5092 IZ0.0007"},
                        {36, "CP IPA-45.0 Y-0.1518 DR-  F10.00"},
                        {51, "CC IX-1.0851 IZ0"},
                        {52, "CP IPA-22.9466 Y-0.2232 DR-"},
                        {53, "L X0.7338 Z0.7293 R0 FMAX"},
                        {54, "L Y2.0000 FMAX M30"},
                        {55, "END PGM 1 INCH"}});
    // Four feed words: approach and cutting feed once in each loop, since each loop starts with
    // its own entry arc.
    EXPECT_EQ(out.program.count(QRegularExpression(QStringLiteral(" F\\d"))), 4);
    EXPECT_NEAR(state.TaperEntryX1, 0.416748, 5e-7);
    EXPECT_NEAR(state.TaperExitX1, 0.421212, 5e-7);
    // Both second-loop values lie 0.006313 beyond their first-loop counterparts, so the pair
    // shifts as one with the deeper loop.
    EXPECT_NEAR(state.TaperEntryX2, 0.423061, 5e-7);
    EXPECT_NEAR(state.TaperExitX2, 0.427525, 5e-7);
    EXPECT_TRUE(out.twoLoops);
    EXPECT_EQ(out.exitX1, state.TaperExitX1);
    EXPECT_EQ(out.exitX2, state.TaperExitX2);
    // Up to the first loop's leave line, the program is the one-turn program.
    TaperArgs oneTurn = TwoLoopExample();
    oneTurn.Q = 1;
    const QStringList single = Lines(RunMember(kRhConv, oneTurn).program);
    for (int i = 3; i < 28; ++i)
        EXPECT_EQ(lines[i], single[i]) << "line " << i + 1;
}

TEST(InchExternalTopDownConversational, LeftConventionalTwoLoopsQuotedLines)
{
    TaperXValues state = Untouched();
    const TaperOutcome out = RunMember(kLhConv, LeftConventionalExample(3), state);
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    const QStringList lines = Lines(out.program);
    ASSERT_EQ(lines.size(), 55);
    // The left-hand conventional program approaches at positive Z, compensates with RR and sweeps
    // DR+ arcs with positive IPA; its header name carries two blanks before CYCLES.
    ExpectLines(lines, {{1, "BEGIN PGM 1 INCH"},
                        {2, "; ZQEXLH CONVENTIONAL INCH  CYCLES =1"},
                        {3, "; Taper=1/16.0 dAlfa=22.5  Second Loop Teeth=2"},
                        {5, "L X0.6761 Z0.6761 R0 FMAX M3"},
                        {7, "L X0.3248 Z0.3248 RR FMAX"},
                        {8, "CC IX-1.1452 IZ-0.3248"},
                        {9, "CP IPA15.8358 Y 0. DR+  F3.00"},
                        {11, "CP IPA45.0 Y-0.0089 DR+  F10.00"},
                        {13, "CP IPA45.0 Y-0.0179 DR+"},
                        {26, "CC IX-1.1903 IZ0"},
                        {27, "CP IPA15.8358 Y-0.0804 DR+"},
                        {28, "L X0.6806 Z-0.6761 R0 FMAX"},
                        // Rt + Rmaj + 0.19685 = 0.91685, a tie on 15 digits: away from zero.
                        {29, "L X0.9169 Z-0.6761 FMAX"},
                        {30, "L X0.9169 Z0.3311 FMAX"},
                        {31, "L Y-0.1339 FMAX"},
                        {32, "L X0.3311 Z0.3311 RR FMAX"},
                        {33, "CC IX-1.1233 IZ-0.3311"},
                        {34, "CP IPA16.4251 Y-0.1429 DR+  F3.00"},
                        {51, "CC IX-1.1711 IZ0"},
                        {52, "CP IPA16.4251 Y-0.2232 DR+"},
                        {53, "L X0.6869 Z-0.6825 R0 FMAX"},
                        {54, "L Y2.0000 FMAX M30"},
                        {55, "END PGM 1 INCH"}});
    // The stored X values stay positive as in the right-hand programs: only Z is mirrored, never
    // X.
    EXPECT_NEAR(state.TaperEntryX1, 0.324824, 5e-7);
    EXPECT_NEAR(state.TaperExitX1, 0.329288, 5e-7);
    EXPECT_NEAR(state.TaperEntryX2, 0.331137, 5e-7);
    EXPECT_NEAR(state.TaperExitX2, 0.335601, 5e-7);
}

TEST(InchExternalTopDownConversational, LeftConventionalBlocksByKind)
{
    // Q 1 and 2 give one or two turns of a single loop, so the second-loop pair must stay as
    // Untouched left it.
    for (qint16 q : {1, 2}) {
        TaperXValues state = Untouched();
        const TaperOutcome out = RunMember(kLhConv, LeftConventionalExample(q), state);
        ASSERT_TRUE(out.written);
        const QStringList lines = Lines(out.program);
        EXPECT_EQ(lines.size(), q == 1 ? 30 : 46);
        // No odd lines in either: one blank after "L", no feed on the entry centre.
        ExpectLines(lines, {{5, "L X0.6761 Z0.6761 R0 FMAX M3"}, {8, "CC IX-1.1452 IZ-0.3248"}});
        // Only two feed words, the approach feed on the entry arc and the cutting feed on the
        // first helix arc, even for two turns.
        EXPECT_EQ(out.program.count(QRegularExpression(QStringLiteral(" F\\d"))), 2);
        EXPECT_EQ(lines.last(), QLatin1String("END PGM 1 INCH"));
        EXPECT_NEAR(state.TaperEntryX1, 0.324824, 5e-7);
        EXPECT_EQ(state.TaperEntryX2, -13.0);
        EXPECT_EQ(state.TaperExitX2, -14.0);
        // For a single loop the stored exit X and the outcome's exitX1 are the same number.
        EXPECT_EQ(state.TaperExitX1, out.exitX1);
    }
}

TEST(InchExternalTopDownConversational, FeedsRoundHalfAwayFromZero)
{
    // Both members get the same right-hand climb arguments; only the text after F depends on the
    // feeds.
    for (const char* name : {kRhConv, kLhConv}) {
        TaperArgs a = RightClimbExample(1);
        a.approachFeed = 7.295;
        a.feed = 12.575;
        const QStringList lines = Lines(RunMember(name, a).program);
        ASSERT_EQ(lines.size(), 30) << name;
        // 7.295 and 12.575 each sit on a half at the second decimal; lines[8] is the entry arc
        // with the approach feed and lines[10] the first helix arc with the cutting feed.
        EXPECT_TRUE(lines[8].endsWith(QLatin1String("  F7.30"))) << lines[8].toStdString();
        EXPECT_TRUE(lines[10].endsWith(QLatin1String("  F12.58"))) << lines[10].toStdString();
    }
}

TEST(InchExternalTopDownConversational, LeftConventionalIsTheRightClimbProgramMirrored)
{
    // Every written Z, IZ and IPA negated, DR- <-> DR+, RL <-> RR: the same numbers otherwise.
    // (The right-hand two-turn program has two lines of its own and is left out.)
    const QRegularExpression zWords(QStringLiteral("( Z|IZ|IPA)(-?\\d+\\.\\d+)"));
    const TaperArgs cases[] = {RightClimbExample(1), TwoLoopExample(), LeftConventionalExample(1),
                               LeftConventionalExample(3)};
    for (const TaperArgs& a : cases) {
        TaperXValues rightState, leftState;
        const TaperOutcome right = RunMember(kRhConv, a, rightState);
        const TaperOutcome left = RunMember(kLhConv, a, leftState);
        ASSERT_TRUE(right.written && left.written);
        // Only numbers with a decimal point are matched, so words such as IZ0 keep their unsigned
        // zero; the blank in " Z" keeps plain Z words apart from IZ.
        QString mirrored = NegateWords(right.program, zWords);
        mirrored = Swap(mirrored, QStringLiteral(" DR-"), QStringLiteral(" DR+"));
        mirrored = Swap(mirrored, QStringLiteral(" RL "), QStringLiteral(" RR "));
        // The header differs in its words and in the doubled blank of the left-hand name.
        mirrored.replace(QStringLiteral("ZQEXRH CLIMB INCH CYCLES"), QStringLiteral("ZQEXLH CONVENTIONAL INCH  CYCLES"));
        EXPECT_EQ(mirrored.toStdString(), left.program.toStdString()) << "Q " << a.Q;
        // X is not mirrored, so both members must store the very same four X values.
        EXPECT_EQ(rightState.TaperEntryX1, leftState.TaperEntryX1);
        EXPECT_EQ(rightState.TaperExitX1, leftState.TaperExitX1);
        EXPECT_EQ(rightState.TaperEntryX2, leftState.TaperEntryX2);
        EXPECT_EQ(rightState.TaperExitX2, leftState.TaperExitX2);
    }
}

namespace {

// x and z span the plane of the polar arcs; height holds the Y word, the axis along the thread.
struct Point { double x, z, height; };

// The end points of the arcs of a conversational program: the tool followed through "L" lines,
// circle centres and polar arcs ("DR+" turns from +Z towards +X by the signed IPA).
std::vector<Point> ConversationalArcEnds(const QString& program, std::vector<Point>* leaves)
{
    // "Y ?" accepts the "Y 0." written by entry arcs with a blank; the lookbehind keeps X and Z
    // from being read inside IX, IZ and IPA.
    const QRegularExpression word(QStringLiteral("(?<![A-Za-z])(IPA|IX|IZ|X|Z|Y ?)(-?\\d+\\.?\\d*)"));
    std::vector<Point> ends;
    double x = 0, z = 0, h = 0, cx = 0, cz = 0;
    for (const QString& line : Lines(program)) {
        // Only moves, centre lines and polar arcs change the position; header, tool call and END
        // lines are skipped.
        if (!(line.startsWith(QLatin1String("L ")) || line.startsWith(QLatin1String("CC ")) || line.startsWith(QLatin1String("CP "))))
            continue;
        // Incremental words count only on their own line, while X, Z and Y carry over as modal
        // positions.
        double ix = 0, iz = 0, ipa = 0;
        auto it = word.globalMatch(line);
        while (it.hasNext()) {
            const auto m = it.next();
            const QString w = m.captured(1).trimmed();
            const double v = m.captured(2).toDouble();
            if (w == QLatin1String("X")) x = v;
            else if (w == QLatin1String("Z")) z = v;
            else if (w == QLatin1String("Y")) h = v;
            else if (w == QLatin1String("IX")) ix = v;
            else if (w == QLatin1String("IZ")) iz = v;
            else if (w == QLatin1String("IPA")) ipa = v;
        }
        // CC sets the centre relative to the current tool position and leaves the tool where it
        // is.
        if (line.startsWith(QLatin1String("CC "))) {
            cx = x + ix;
            cz = z + iz;
        } else if (line.startsWith(QLatin1String("CP "))) {
            // A point 1 along +Z from the centre turned by IPA 90 ends at dx 1, dz 0; the height
            // pushed is the Y read from the same CP line.
            const double phi = ipa * 3.14159265358979 / 180.0;
            const double dx = x - cx, dz = z - cz;
            x = cx + dx * std::cos(phi) + dz * std::sin(phi);
            z = cz - dx * std::sin(phi) + dz * std::cos(phi);
            ends.push_back({x, z, h});
        } else if (line.contains(QLatin1String(" R0 FMAX")) && !line.contains(QLatin1String("M3"))) {
            // The approach also contains R0 FMAX and is told apart by its M3; transfer lines lack
            // R0, so one leave point is kept per loop.
            leaves->push_back({x, z, h});
        }
    }
    return ends;
}

std::vector<Point> IsoArcEnds(const QString& program, std::vector<Point>* leaves)
{
    const QRegularExpression word(QStringLiteral("(?<![A-Za-z])([XYZ])(-?\\d+\\.?\\d*)"));
    std::vector<Point> ends;
    double x = 0, y = 0, h = 0;
    const QStringList lines = Lines(program);
    // Index 3 is past the "%", program-number and comment lines of the header.
    for (int n = 3; n < lines.size(); ++n) {
        const QString& line = lines[n];
        auto it = word.globalMatch(line);
        while (it.hasNext()) {
            const auto m = it.next();
            const double v = m.captured(2).toDouble();
            switch (m.captured(1).at(0).toLatin1()) {
            case 'X': x = v; break;
            case 'Y': y = v; break;
            // Every Z, including the Z2. of the tool-length line, is taken as the height.
            default: h = v; break;
            }
        }
        // The conversational Z is the ISO Y negated, its height the ISO Z.
        if (line.startsWith(QLatin1String("G02")) || line.startsWith(QLatin1String("G03")))
            ends.push_back({x, -y, h});
        else if (line.startsWith(QLatin1String("G00 G40")))
            leaves->push_back({x, -y, h});
    }
    return ends;
}

} // namespace

TEST(InchExternalTopDownConversational, PolarArcsEndWhereTheIsoArcsEnd)
{
    struct Case { const char* conv; const char* iso; TaperArgs args; };
    const Case cases[] = {{kRhConv, kRhIso, RightClimbExample(1)}, {kRhConv, kRhIso, RightClimbExample(2)},
                          {kRhConv, kRhIso, TwoLoopExample()},      {kLhConv, kLhIso, LeftConventionalExample(1)},
                          {kLhConv, kLhIso, LeftConventionalExample(2)}, {kLhConv, kLhIso, LeftConventionalExample(3)}};
    for (const Case& c : cases) {
        TaperXValues state;
        const TaperOutcome conv = RunMember(c.conv, c.args, state);
        const TaperOutcome iso = RunMember(c.iso, c.args);
        std::vector<Point> convLeaves, isoLeaves;
        const std::vector<Point> a = ConversationalArcEnds(conv.program, &convLeaves);
        const std::vector<Point> b = IsoArcEnds(iso.program, &isoLeaves);
        // The number of arcs, entry and exit arcs included, must agree in each case.
        ASSERT_EQ(a.size(), b.size()) << c.conv;
        for (size_t k = 0; k < a.size(); ++k) {
            // 3e-4 allows for polar ends rebuilt from four-decimal centres and angles; heights
            // come from Y values written with the same four decimals and must agree to 1e-9.
            EXPECT_NEAR(a[k].x, b[k].x, 3e-4) << c.conv << " Q " << c.args.Q << " arc " << k + 1;
            EXPECT_NEAR(a[k].z, b[k].z, 3e-4) << c.conv << " Q " << c.args.Q << " arc " << k + 1;
            EXPECT_NEAR(a[k].height, b[k].height, 1e-9) << c.conv << " Q " << c.args.Q << " arc " << k + 1;
        }
        ASSERT_EQ(convLeaves.size(), isoLeaves.size());
        for (size_t k = 0; k < convLeaves.size(); ++k) {
            // Leave points are read directly from written coordinates in both formats, so they
            // must agree exactly.
            EXPECT_NEAR(convLeaves[k].x, isoLeaves[k].x, 1e-9);
            EXPECT_NEAR(convLeaves[k].z, isoLeaves[k].z, 1e-9);
        }
        // Each exit arc ends at the X stored for the conversion, at |Z| = the entry X.
        const size_t perLoop = c.args.Q == 2 ? 18 : 10;
        // A loop has 18 arcs for two turns (entry, sixteen, exit) and 10 otherwise; with Q 3 the
        // second loop's exit is the last arc.
        const Point exit1 = a[perLoop - 1];
        EXPECT_NEAR(exit1.x, state.TaperExitX1, 3e-4) << c.conv;
        EXPECT_NEAR(std::abs(exit1.z), state.TaperEntryX1, 3e-4) << c.conv;
        if (c.args.Q == 3) {
            const Point exit2 = a.back();
            EXPECT_NEAR(exit2.x, state.TaperExitX2, 3e-4) << c.conv;
            EXPECT_NEAR(std::abs(exit2.z), state.TaperEntryX2, 3e-4) << c.conv;
        }
    }
}
