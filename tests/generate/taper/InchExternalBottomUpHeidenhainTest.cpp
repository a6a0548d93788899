// The Heidenhain conversational programs of the inch external taper threads cut from the bottom
// up, and the positions they leave for the incremental conversion.
#include "InchExternalBottomUpTestSupport.h"

#include "core/VbNumbers.h"
#include "generate/taper/TaperFamilies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace zq;
using namespace zq::taper;
using namespace zq::taper::bottom_up_test;

namespace {

// The inputs of the one-turn conversational example.
TaperArgs ConversationalExample(qint16 Q = 1)
{
    // Q picks the block kind and defaults to one turn. Some of the other values reappear in the
    // program: 1500 as S1500, and 3.5 and 7.25 as the approach and helix feeds F3.50 and F7.25.
    return Args(0.45, 0.5, 1.0 / 14, 32, 1500, 3.5, 7.25, 0.3, Q, 1, 2, 1);
}

// Values no call of these members would leave, to see what a call changes.
TaperXValues Marked()
{
    // The four values fill TaperEntryX1, TaperExitX1, TaperEntryX2 and TaperExitX2 in that order,
    // as the tests that read -11 to -14 back show.
    return TaperXValues{-11, -12, -13, -14};
}

// The left-hand climb program expected from the right-hand conventional one: Z and IZ negated,
// RL for RR, DR- for DR+, negative angles, one blank before its feeds and four decimals in its
// approach feed; in two turns it gives the exit arc its direction, in two loops it sets the
// approach feed again on the deep loop's exit arc and moves down to the top loop at FMAX.
QString MirrorHeidenhain(const QString& rightHand, const TaperArgs& args)
{
    // The approach feed written with two decimals, as the right-hand program has it, and with
    // four, as the left-hand program has it.
    const QString fa2 = QStringLiteral(" F") + FormatNumber(args.approachFeed, u"0.00", u".");
    const QString fa4 = QStringLiteral(" F") + FormatNumber(args.approachFeed, u"0.0000", u".");
    QStringList lines = LinesOf(rightHand);
    int exitArcs = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QString& line = lines[i];
        line.replace(QLatin1String("ZQEXRH CONVENTIONAL"), QLatin1String("ZQEXLH CLIMB"));
        line.replace(QLatin1String(" RR FMAX"), QLatin1String(" RL FMAX"));
        line.replace(QLatin1String("CP IPA"), QLatin1String("CP IPA-"));
        // The two-blank feed form is replaced before the plain DR+ so that its spacing shrinks to
        // one blank; in the other order DR+ would become DR- first and the two blanks would stay.
        line.replace(QLatin1String(" DR+  F"), QLatin1String(" DR- F"));
        line.replace(QLatin1String(" DR+"), QLatin1String(" DR-"));
        // The exit-arc test below reads the previous line after it has gone through this negation,
        // and it expects that line to end in " IZ0".
        line = NegateWords(line, {QStringLiteral("Z"), QStringLiteral("IZ")});
        // Polar arcs other than the 45 degree helix steps are the entry and exit arcs, and only
        // they carry the approach feed.
        const bool polarEntryOrExit = line.startsWith(QLatin1String("CP IPA-")) && !line.contains(QLatin1String("IPA-45.0"));
        // The left-hand program writes this feed with four decimals, so F3.50 becomes F3.5000.
        if (polarEntryOrExit && line.endsWith(fa2))
            line = line.left(line.size() - fa2.size()) + fa4;
        // An exit arc is the polar arc that follows a centre line ending in IZ0.
        const bool exitArc = polarEntryOrExit && i > 0 && lines[i - 1].endsWith(QLatin1String(" IZ0"));
        if (exitArc) {
            ++exitArcs;
            // A one-turn exit arc already has DR- from the replacements above; the two-turn
            // right-hand exit arc has no direction, so one is added.
            if (!line.endsWith(QLatin1String(" DR-")))
                line += QLatin1String(" DR-");
            // In two loops, the first exit arc met belongs to the deep loop, and in the left-hand
            // program it sets the approach feed again.
            if (args.Q == 3 && exitArcs == 1)
                line += fa4;
        }
        // In two loops the right-hand program moves down to the top loop without FMAX, and the
        // left-hand program adds it.
        if (args.Q == 3 && line.startsWith(QLatin1String("L Y")) && !line.contains(QLatin1String("FMAX")))
            line += QLatin1String(" FMAX");
    }
    // Rejoined with CR LF and no final line end so the result compares as text with the written
    // left-hand program.
    return lines.join(QLatin1String("\r\n"));
}

// Turns the point (x, z) about the centre (cx, cz) by `degrees`, positive from +Z towards +X, as a
// polar arc in the ZX plane does.
void Turn(double& x, double& z, double cx, double cz, double degrees)
{
    // Example: (x, z) = (0, 1) turned 90 degrees about the origin ends at (1, 0), moving from +Z
    // to +X.
    const double a = degrees * M_PI / 180;
    const double dx = x - cx, dz = z - cz;
    // Both new coordinates come from dx and dz, which were taken before either coordinate is
    // written, so the order of these two assignments does not matter.
    z = cz + dz * std::cos(a) - dx * std::sin(a);
    x = cx + dz * std::sin(a) + dx * std::cos(a);
}

} // namespace

TEST(InchExternalBottomUpHeidenhain, OneTurnWritesTheExampleLinesAndLeavesTheLoopsEnds)
{
    // Each hand gets its own marked state so that a position one member leaves cannot show up in
    // the other's.
    TaperXValues rhState = Marked(), lhState = Marked();
    const TaperOutcome rh = Written(RhHeid(), ConversationalExample(), rhState);
    const TaperOutcome lh = Written(LhHeid(), ConversationalExample(), lhState);
    const QStringList r = LinesOf(rh.program);
    const QStringList l = LinesOf(lh.program);
    // ASSERT rather than EXPECT, so the indexed comparisons below never read past the end.
    ASSERT_EQ(r.size(), 30);
    ASSERT_EQ(l.size(), 30);
    ExpectLines(r, {{1, "BEGIN PGM 1 INCH"},
                    {2, "; ZQEXRH CONVENTIONAL INCH CYCLES =1"},
                    {3, "; Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=1"},
                    {4, "TOOL CALL 10 Y S1500"},
                    {5, "L X0.7343 Z0.7343 R0 FMAX M3"},
                    {6, "L Y-0.0804 FMAX"},
                    {7, "L X0.3830 Z0.3830 RR FMAX"},
                    {8, "CC IX-1.0242 IZ-0.3830"},
                    {9, "CP IPA20.5027 Y-0.0714 DR+  F3.50"},
                    {10, "CC IX-0.4521 IZ0.0003"},
                    {11, "CP IPA45.0 Y-0.0625 DR+  F7.25"},
                    {26, "CC IX-1.0934 IZ0"},
                    {27, "CP IPA20.5027 Y0.0089 DR+"},
                    {28, "L X0.7321 Z-0.7343 R0 FMAX"},
                    {29, "L Y2.0000 FMAX M30"},
                    {30, "END PGM 1 INCH"}},
                "right-hand conventional");
    ExpectLines(l, {{2, "; ZQEXLH CLIMB INCH CYCLES =1"},
                    {5, "L X0.7343 Z-0.7343 R0 FMAX M3"},
                    {6, "L Y-0.0804 FMAX"},
                    {7, "L X0.3830 Z-0.3830 RL FMAX"},
                    {8, "CC IX-1.0242 IZ0.3830"},
                    {9, "CP IPA-20.5027 Y-0.0714 DR- F3.5000"},
                    {10, "CC IX-0.4521 IZ-0.0003"},
                    {11, "CP IPA-45.0 Y-0.0625 DR- F7.25"},
                    {26, "CC IX-1.0934 IZ0"},
                    {27, "CP IPA-20.5027 Y0.0089 DR-"},
                    {28, "L X0.7321 Z0.7343 R0 FMAX"},
                    {29, "L Y2.0000 FMAX M30"},
                    {30, "END PGM 1 INCH"}},
                "left-hand climb");
    for (const TaperXValues& state : {rhState, lhState}) {
        EXPECT_NEAR(state.TaperEntryX1, 0.382971, 0.0000005);
        EXPECT_NEAR(state.TaperExitX1, 0.380738, 0.0000005);
        // The second loop's pair keeps what it held.
        EXPECT_EQ(state.TaperEntryX2, -13);
        EXPECT_EQ(state.TaperExitX2, -14);
    }
    // The outcome reports the same exit X that the state keeps.
    EXPECT_EQ(rh.exitX1, rhState.TaperExitX1);
    EXPECT_EQ(lh.exitX1, lhState.TaperExitX1);
    EXPECT_FALSE(rh.twoLoops);
}

TEST(InchExternalBottomUpHeidenhain, TwoTurnsEndTheRightHandExitArcWithoutADirection)
{
    TaperXValues state = Marked();
    // The left-hand program is written without a state because only its exit arc is checked.
    const QStringList r = LinesOf(Written(RhHeid(), ConversationalExample(2), state).program);
    const QStringList l = LinesOf(Written(LhHeid(), ConversationalExample(2)).program);
    ASSERT_EQ(r.size(), 46);
    ASSERT_EQ(l.size(), 46);
    // Two pitches down: S = (0.504464 + 0.03937) x sin 45 = 0.3845.
    ExpectLines(r, {{6, "L Y-0.1518 FMAX"}, {7, "L X0.3845 Z0.3845 RR FMAX"}, {45, "L Y2.0000 FMAX M30"},
                    {46, "END PGM 1 INCH"}},
                "two turns");
    EXPECT_TRUE(r[8].startsWith(QLatin1String("CP IPA"))) << r[8].toStdString();
    EXPECT_TRUE(r[8].endsWith(QLatin1String(" Y-0.1429 DR+  F3.50"))) << r[8].toStdString();
    // 16 arcs of 45 degrees, then the exit arc.
    for (int line = 11; line <= 41; line += 2)
        EXPECT_TRUE(r[line - 1].startsWith(QLatin1String("CP IPA45.0 Y"))) << line;
    EXPECT_TRUE(r[41].endsWith(QLatin1String(" IZ0"))) << r[41].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^CP IPA[0-9]+\\.[0-9]{4} Y[0-9.]+$")).match(r[42]).hasMatch())
        << r[42].toStdString();
    EXPECT_TRUE(l[42].endsWith(QLatin1String(" DR-"))) << l[42].toStdString();
    // 0.00005 is half of the last place of the four-decimal X word.
    EXPECT_NEAR(state.TaperEntryX1, Word(r[6], QStringLiteral("X")), 0.00005);
    // Two turns still form a single loop, so the second exit position keeps its mark.
    EXPECT_EQ(state.TaperExitX2, -14);
}

TEST(InchExternalBottomUpHeidenhain, TwoLoopsWriteTheExampleLinesAndLeaveAllFourPositions)
{
    // Q 3 writes two loops; the no-pitch-apart test below passes 0 where this passes 2.
    const TaperArgs args = OneTurnExample(3, 2);
    TaperXValues rhState = Marked(), lhState = Marked();
    const TaperOutcome rh = Written(RhHeid(), args, rhState);
    const TaperOutcome lh = Written(LhHeid(), args, lhState);
    const QStringList r = LinesOf(rh.program);
    const QStringList l = LinesOf(lh.program);
    ASSERT_EQ(r.size(), 55);
    ASSERT_EQ(l.size(), 55);
    ExpectLines(r, {{4, "TOOL CALL 10 Y S3000"},
                    {5, "L X0.7021 Z0.7021 R0 FMAX M3"},
                    {6, "L Y-0.2232 FMAX"},
                    {7, "L X0.3861 Z0.3861 RR FMAX"},
                    {8, "CC IX-1.0211 IZ-0.3861"},
                    {9, "CP IPA20.7143 Y-0.2143 DR+  F10.00"},
                    {10, "CC IX-0.4566 IZ0.0003"},
                    {11, "CP IPA45.0 Y-0.2054 DR+  F30.00"},
                    {26, "CC IX-1.0917 IZ0"},
                    {27, "CP IPA20.7143 Y-0.1339 DR+"},
                    {28, "L X0.6999 Z-0.7021 R0 FMAX"},
                    {29, "L X0.9491 Z-0.6989 FMAX"},
                    {30, "L X0.6989 Z0.6989 FMAX"},
                    {31, "L Y-0.0804"},
                    {32, "L X0.3830 Z0.3830 RR FMAX"},
                    {33, "CC IX-1.0242 IZ-0.3830"},
                    {34, "CP IPA20.5027 Y-0.0714 DR+  F10.00"},
                    {51, "CC IX-1.0934 IZ0"},
                    {52, "CP IPA20.5027 Y0.0089 DR+"},
                    {53, "L X0.6967 Z-0.6989 R0 FMAX"},
                    {54, "L Y2.0000 FMAX M30"},
                    {55, "END PGM 1 INCH"}},
                "right-hand conventional");
    ExpectLines(l, {{4, "TOOL CALL 10 Y S3000"},
                    {5, "L X0.7021 Z-0.7021 R0 FMAX M3"},
                    {6, "L Y-0.2232 FMAX"},
                    {7, "L X0.3861 Z-0.3861 RL FMAX"},
                    {8, "CC IX-1.0211 IZ0.3861"},
                    {9, "CP IPA-20.7143 Y-0.2143 DR- F10.0000"},
                    {10, "CC IX-0.4566 IZ-0.0003"},
                    {11, "CP IPA-45.0 Y-0.2054 DR- F30.00"},
                    {26, "CC IX-1.0917 IZ0"},
                    {27, "CP IPA-20.7143 Y-0.1339 DR- F10.0000"},
                    {28, "L X0.6999 Z0.7021 R0 FMAX"},
                    {29, "L X0.9491 Z0.6989 FMAX"},
                    {30, "L X0.6989 Z-0.6989 FMAX"},
                    {31, "L Y-0.0804 FMAX"},
                    {32, "L X0.3830 Z-0.3830 RL FMAX"},
                    {33, "CC IX-1.0242 IZ0.3830"},
                    {34, "CP IPA-20.5027 Y-0.0714 DR- F10.0000"},
                    {51, "CC IX-1.0934 IZ0"},
                    {52, "CP IPA-20.5027 Y0.0089 DR-"},
                    {53, "L X0.6967 Z0.6989 R0 FMAX"},
                    {54, "L Y2.0000 FMAX M30"},
                    {55, "END PGM 1 INCH"}},
                "left-hand climb");
    // The loop 2 helix ends at the top of the thread.
    EXPECT_EQ(r[49].toStdString(), "CP IPA45.0 Y0.0000 DR+");
    // The first pair belongs to the deep loop; the second pair matches the one-turn example's
    // first pair, because the top loop lies where the single turn does.
    for (const TaperXValues& state : {rhState, lhState}) {
        EXPECT_NEAR(state.TaperEntryX1, 0.386127, 0.0000005);
        EXPECT_NEAR(state.TaperExitX1, 0.383895, 0.0000005);
        EXPECT_NEAR(state.TaperEntryX2, 0.382971, 0.0000005);
        EXPECT_NEAR(state.TaperExitX2, 0.380738, 0.0000005);
    }
    EXPECT_TRUE(rh.twoLoops);
    EXPECT_EQ(rh.exitX1, rhState.TaperExitX1);
    EXPECT_EQ(rh.exitX2, rhState.TaperExitX2);
    EXPECT_EQ(lh.exitX2, lhState.TaperExitX2);
    // Feed words: four lines in the right-hand program, a fifth (line 27) in the left-hand one.
    const QRegularExpression feedWord(QStringLiteral(" F[0-9]"));
    for (int line = 4; line <= 55; ++line) {
        const bool fed = line == 9 || line == 11 || line == 34 || line == 36;
        EXPECT_EQ(r[line - 1].contains(feedWord), fed) << line;
        EXPECT_EQ(l[line - 1].contains(feedWord), fed || line == 27) << line;
    }
}

TEST(InchExternalBottomUpHeidenhain, TwoLoopsNoPitchApartMillTheTopLoopTwice)
{
    // The loops differ only in the approach (with or without the spindle start), the move down (in
    // the right-hand program without FMAX) and, in the left-hand program, the deep loop's exit arc
    // that sets the approach feed again.
    const TaperArgs args = OneTurnExample(3, 0);
    const QStringList r = LinesOf(Written(RhHeid(), args).program);
    const QStringList l = LinesOf(Written(LhHeid(), args).program);
    for (int line = 5; line <= 28; ++line) {
        // Each top-loop line sits 25 lines after the matching deep-loop line.
        const int again = line + 25;
        const bool rhDiffers = line == 5 || line == 6;
        const bool lhDiffers = line == 5 || line == 27;
        EXPECT_EQ(r[line - 1] != r[again - 1], rhDiffers) << "right-hand line " << line;
        EXPECT_EQ(l[line - 1] != l[again - 1], lhDiffers) << "left-hand line " << line;
    }
    EXPECT_EQ(r[29].toStdString(), "L X0.6989 Z0.6989 FMAX");
    EXPECT_EQ(r[30].toStdString(), "L Y-0.0804");
    EXPECT_EQ(l[26].toStdString(), "CP IPA-20.5027 Y0.0089 DR- F10.0000");
    EXPECT_EQ(l[51].toStdString(), "CP IPA-20.5027 Y0.0089 DR-");
}

TEST(InchExternalBottomUpHeidenhain, TheSecondLoopIsReachedRoundTheThreadWhenTheStraightRapidWouldCutIt)
{
    const TaperArgs clearing = TwoLoopExample();
    const TaperArgs colliding = TwoLoopExample(0.5);
    // The clearing example keeps the 55 lines of a direct rapid between the loops.
    EXPECT_EQ(LinesOf(Written(RhHeid(), clearing).program).size(), 55);
    const QStringList r = LinesOf(Written(RhHeid(), colliding).program);
    const QStringList l = LinesOf(Written(LhHeid(), colliding).program);
    // One line more than the clearing case: the rapid between the loops is split so that the tool
    // goes round the thread.
    ASSERT_EQ(r.size(), 56);
    ASSERT_EQ(l.size(), 56);
    // The tool moves out to X1.3598 on the deep loop's side, crosses to the other side at that X,
    // and then moves in to the top loop's start.
    ExpectLines(r, {{29, "L X1.3598 Z-0.9894 FMAX"}, {30, "L X1.3598 Z0.9894 FMAX"}, {31, "L X0.9894 Z0.9894 FMAX"},
                    {32, "L Y-0.0978"}, {56, "END PGM 1 INCH"}},
                "right-hand conventional");
    ExpectLines(l, {{29, "L X1.3598 Z0.9894 FMAX"}, {30, "L X1.3598 Z-0.9894 FMAX"}, {31, "L X0.9894 Z-0.9894 FMAX"},
                    {32, "L Y-0.0978 FMAX"}},
                "left-hand climb");
}

TEST(InchExternalBottomUpHeidenhain, TheLeftHandClimbProgramMirrorsTheRightHandConventionalOne)
{
    // Covers one turn, two turns, two loops with and without a pitch between them, and both
    // two-loop examples, the last one with the rapid that goes round the thread.
    const TaperArgs cases[] = {ConversationalExample(1), ConversationalExample(2), OneTurnExample(3, 2),
                               OneTurnExample(3, 0), TwoLoopExample(), TwoLoopExample(0.5)};
    for (const TaperArgs& args : cases) {
        TaperXValues rhState, lhState;
        const QString rh = Written(RhHeid(), args, rhState).program;
        const QString lh = Written(LhHeid(), args, lhState).program;
        EXPECT_EQ(lh.toStdString(), MirrorHeidenhain(rh, args).toStdString()) << "Q " << args.Q;
        // Mirroring changes only signs, directions and feed formats, so both hands must leave
        // equal positions.
        EXPECT_EQ(lhState.TaperEntryX1, rhState.TaperEntryX1);
        EXPECT_EQ(lhState.TaperExitX2, rhState.TaperExitX2);
    }
}

TEST(InchExternalBottomUpHeidenhain, WritesTheToolPathOfTheIsoProgram)
{
    // Every move of the conversational program is the ISO program's move in the other axes
    // (Z = -Y, tool axis Y = Z): the straight moves have the same end points, each arc's centre
    // is the ISO centre (IX = I, IZ = -J), ends at the ISO height and, turned through its angle
    // from the ISO start point, ends on the ISO end point. The exit arcs end at the positions the
    // program leaves for the conversion.
    const TaperArgs cases[] = {ConversationalExample(1), ConversationalExample(2), OneTurnExample(3, 2),
                               TwoLoopExample(), TwoLoopExample(0.5)};
    // Each conversational member is paired with the ISO member of the same hand.
    const std::pair<const TaperMember*, const TaperMember*> pairs[] = {{&RhIso(), &RhHeid()}, {&LhIso(), &LhHeid()}};
    for (const auto& [iso, heid] : pairs) {
        for (const TaperArgs& args : cases) {
            const QStringList isoLines = LinesOf(Written(*iso, args).program);
            TaperXValues state;
            const TaperOutcome conv = Written(*heid, args, state);
            const QStringList heidLines = LinesOf(conv.program);
            struct Move { bool arc; double x, y, z, i, j; };
            std::vector<Move> isoMoves;
            // The first three ISO lines are skipped, and only lines with an X word count as moves.
            for (int k = 3; k < isoLines.size(); ++k) {
                const QString& line = isoLines[k];
                if (!line.contains(QLatin1Char('X')))
                    continue;
                // G02 and G03 lines are arcs; any other move with X is straight.
                const bool arc = line.startsWith(QLatin1String("G02")) || line.startsWith(QLatin1String("G03"));
                isoMoves.push_back({arc, Word(line, QStringLiteral("X")), Word(line, QStringLiteral("Y")),
                                    Word(line, QStringLiteral("Z")), Word(line, QStringLiteral("I")),
                                    Word(line, QStringLiteral("J"))});
            }
            // next walks through isoMoves in step with the conversational moves.
            size_t next = 0;
            double x = NAN, z = NAN;  // where the conversational program stands, from the ISO path
            int exitArcs = 0;
            for (int k = 3; k < heidLines.size(); ++k) {
                const QString& line = heidLines[k];
                const std::string where = std::string(heid->name) + " Q" + std::to_string(args.Q) + " line "
                    + std::to_string(k + 1) + ": " + line.toStdString();
                if (line.startsWith(QLatin1String("L X"))) {
                    ASSERT_LT(next, isoMoves.size()) << where;
                    const Move& m = isoMoves[next++];
                    EXPECT_FALSE(m.arc) << where;
                    EXPECT_EQ(Word(line, QStringLiteral("X")), m.x) << where;
                    // Conversational Z is ISO Y negated.
                    EXPECT_EQ(Word(line, QStringLiteral("Z")), -m.y) << where;
                    x = m.x;
                    z = -m.y;
                } else if (line.startsWith(QLatin1String("CC"))) {
                    ASSERT_LT(next, isoMoves.size()) << where;
                    const Move& m = isoMoves[next++];
                    ASSERT_TRUE(m.arc) << where;
                    EXPECT_EQ(Word(line, QStringLiteral("IX")), m.i) << where;
                    EXPECT_EQ(Word(line, QStringLiteral("IZ")), -m.j) << where;
                    // The polar arc follows its CC line; ++k consumes it so that the outer loop
                    // does not read it again.
                    const QString& polar = heidLines[++k];
                    // The arc's Y word is the tool-axis height, which is ISO Z.
                    EXPECT_EQ(Word(polar, QStringLiteral("Y")), m.z) << where;
                    const double cx = x + m.i, cz = z - m.j;
                    Turn(x, z, cx, cz, Word(polar, QStringLiteral("IPA")));
                    // 0.0003 absorbs the four-decimal rounding of the centre, the angle and the
                    // start point.
                    EXPECT_NEAR(x, m.x, 0.0003) << where;
                    // An ISO end whose y is NaN is taken as Z 0.
                    EXPECT_NEAR(z, std::isnan(m.y) ? 0.0 : -m.y, 0.0003) << where;
                    // A centre line ending in IZ0 marks an exit arc; the first one belongs to loop
                    // 1 and the second to loop 2.
                    if (line.endsWith(QLatin1String(" IZ0"))) {
                        const double entry = ++exitArcs == 1 ? state.TaperEntryX1 : state.TaperEntryX2;
                        const double exit = exitArcs == 1 ? state.TaperExitX1 : state.TaperExitX2;
                        EXPECT_NEAR(x, exit, 0.0003) << where;
                        // The entry is compared with |z| because the left-hand program negates Z.
                        EXPECT_NEAR(std::abs(z), entry, 0.0003) << where;
                    }
                    // The position is reset to the exact ISO end so that rounding in one arc does
                    // not carry into the next.
                    x = m.x;
                    z = std::isnan(m.y) ? 0.0 : -m.y;
                }
            }
            // Every ISO move must have been matched by a conversational one.
            EXPECT_EQ(next, isoMoves.size()) << heid->name;
            // Two exit arcs for two loops, one otherwise.
            EXPECT_EQ(exitArcs, args.Q == 3 ? 2 : 1) << heid->name;
        }
    }
}

TEST(InchExternalBottomUpHeidenhain, FeedsAreRoundedHalfAwayFromZero)
{
    TaperArgs args = ConversationalExample();
    // 7.295 and 12.575 both lie on a half in the last place written.
    args.approachFeed = 7.295;
    args.feed = 12.575;
    const QStringList r = LinesOf(Written(RhHeid(), args).program);
    const QStringList l = LinesOf(Written(LhHeid(), args).program);
    EXPECT_TRUE(r[8].endsWith(QLatin1String(" DR+  F7.30"))) << r[8].toStdString();
    EXPECT_TRUE(r[10].endsWith(QLatin1String(" DR+  F12.58"))) << r[10].toStdString();
    // The left-hand program writes its approach feed with four decimals.
    EXPECT_TRUE(l[8].endsWith(QLatin1String(" DR- F7.2950"))) << l[8].toStdString();
    // The helix feed keeps two decimals in both hands.
    EXPECT_TRUE(l[10].endsWith(QLatin1String(" DR- F12.58"))) << l[10].toStdString();
}

TEST(InchExternalBottomUpHeidenhain, AnUnknownBlockKindWritesTheHeaderAndKeepsThePositions)
{
    TaperXValues state = Marked();
    // Q 0 is a block kind the writer does not know; WriteInchExternalBottomUpTaper is called
    // directly here.
    const TaperOutcome out = WriteInchExternalBottomUpTaper(RhHeid(), ConversationalExample(0), state);
    // The call still reports the program as written, although it stops after the three header
    // lines, with no line end after the last one.
    EXPECT_TRUE(out.written);
    EXPECT_EQ(out.program.toStdString(),
              "BEGIN PGM 1 INCH\r\n; ZQEXRH CONVENTIONAL INCH CYCLES =1\r\n; Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=1");
    EXPECT_EQ(state.TaperEntryX1, -11);
    EXPECT_EQ(state.TaperExitX1, -12);
}

TEST(InchExternalBottomUpHeidenhain, RefusesWhatCannotBeMilledAndWritesNothing)
{
    struct Case { const char* what; TaperArgs args; const char* message; };
    TaperArgs smallRoot = ConversationalExample(1);
    smallRoot.Rmin = 0.2;  // the start circle at 45 degrees lies inside the root circle
    TaperArgs zeroTaper = ConversationalExample(3);
    zeroTaper.T = 0;
    TaperArgs negativePitch = ConversationalExample(2);
    negativePitch.pitch = -1.0 / 14;
    TaperArgs swapped = ConversationalExample(1);
    swapped.Rmaj = 0.4;
    TaperArgs noRoot = ConversationalExample(1);
    noRoot.Rmin = 0;
    TaperArgs noTool = ConversationalExample(1);
    noTool.Rt = 0;
    // OneTurnExample's second value: 32767 is refused with a message naming it, and -1 is refused
    // as negative.
    TaperArgs farApart = OneTurnExample(3, 32767);
    TaperArgs negativeTeeth = OneTurnExample(3, -1);
    const Case cases[] = {
        {"root inside the start circle", smallRoot, "No tangential entry arc"},
        {"zero taper", zeroTaper, "taper"},
        {"negative pitch", negativePitch, "pitch"},
        {"major radius below the root", swapped, "major radius"},
        {"no root radius", noRoot, "root radius"},
        {"no tool radius", noTool, "tool radius"},
        {"loops too far apart to count", farApart, "32767"},
        {"negative loop distance", negativeTeeth, "must not be negative"},
    };
    for (const Case& c : cases) {
        // Each bad input is run through all four members: ISO and conversational, in both hands.
        for (const TaperMember* m : {&RhIso(), &LhIso(), &RhHeid(), &LhHeid()}) {
            TaperXValues state = Marked();
            // A refusal comes back as text in out.refusal, and the program stays empty.
            const TaperOutcome out = RunTaperMember(*m, c.args, state);
            EXPECT_FALSE(out.written) << c.what << " " << m->name;
            EXPECT_TRUE(out.program.isEmpty()) << c.what;
            EXPECT_TRUE(out.refusal.contains(QLatin1String(c.message))) << c.what << ": " << out.refusal.toStdString();
            // A refused call leaves the marked positions as they were.
            EXPECT_EQ(state.TaperEntryX1, -11) << c.what;
            EXPECT_EQ(state.TaperExitX1, -12) << c.what;
        }
    }
}
