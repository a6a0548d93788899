// The external inch taper programs cut from the top down: right-hand climb and left-hand
// conventional, in ISO code and in conversational code. Both hands follow one path (see
// InchExternalTopDownGeometry.h); the right-hand climb programs write it mirrored across the XZ
// plane, with the other arc direction and the other side of radius compensation. Each program
// keeps the literal pieces it has always written, quirks included.
#include "generate/straight/ProgramWriter.h"
#include "generate/taper/TaperFamilies.h"
#include "generate/taper/TaperNumbers.h"
#include "generate/taper/inch/InchExternalTopDownGeometry.h"

namespace zq::taper {

namespace {

using inchtd::EntryAngleSquare;
using inchtd::HelixLoop;
using inchtd::TopDownPath;

QString L4(double v) { return Num(v, u"0.0000"); }
QString F2(double v) { return Num(v, u"0.00"); }
QString D1(double v) { return Num(v, u"0.0"); }
QString W0(double v) { return Num(v, u"0"); }

QString TaperLineBody(const TaperArgs& a)
{
    return QStringLiteral("Taper=1/") + D1(a.T) + QStringLiteral(" dAlfa=") + D1(inchtd::kStepDegrees)
        + QStringLiteral("  Second Loop Teeth=") + W0(a.teeth);
}

// ---- ISO --------------------------------------------------------------------------------------

// The helix arcs of one loop, point 1 to point n, in ISO code. The right-hand climb program
// writes Y and J negated and turns clockwise.
void AddIsoHelix(ProgramLines& out, const HelixLoop& loop, const TaperArgs& a, bool rightClimb)
{
    const double m = rightClimb ? -1.0 : 1.0;
    const QString g = rightClimb ? QStringLiteral("G02 X") : QStringLiteral("G03 X");
    for (int h = 1; h <= loop.n - 2; h += 2) {
        QString line = g + L4(loop.X[h + 2]) + QStringLiteral(" Y") + L4(m * loop.Y[h + 2])
            + QStringLiteral(" Z") + L4(-loop.Z[h + 2]) + QStringLiteral(" I") + L4(loop.I[h])
            + QStringLiteral(" J") + L4(m * loop.J[h]);
        if (h == 1)
            line += QStringLiteral(" F") + F2(a.feed);
        out.Add(line);
    }
}

// The compensated rapid to a loop's start point; a loop with a lead-in stops at its lead-in
// point and goes on to the start point by a feed line at the approach feed.
void AddIsoEntryStart(ProgramLines& out, const HelixLoop& loop, const QString& compensation, double m,
                      const TaperArgs& a)
{
    const double S = loop.entry.S;
    if (!loop.leadIn) {
        out.Add(compensation + L4(S) + QStringLiteral(" Y") + L4(m * -S));
        return;
    }
    out.Add(compensation + L4(loop.leadInX) + QStringLiteral(" Y") + L4(m * loop.leadInY));
    out.Add(QStringLiteral("G01 X") + L4(S) + QStringLiteral(" Y") + L4(m * -S) + QStringLiteral(" F")
            + F2(a.approachFeed));
}

// Exit arc and leave line of one loop.
void AddIsoExit(ProgramLines& out, const HelixLoop& loop, bool rightClimb)
{
    const double m = rightClimb ? -1.0 : 1.0;
    out.Add((rightClimb ? QStringLiteral("G02 X") : QStringLiteral("G03 X")) + L4(loop.exitX)
            + QStringLiteral(" Y") + L4(m * loop.entry.S) + QStringLiteral(" Z") + L4(loop.exitHeight)
            + QStringLiteral(" I-") + L4(loop.entry.rho) + QStringLiteral(" J0"));
    out.Add(QStringLiteral("G00 G40 X") + L4(loop.leaveX) + QStringLiteral(" Y") + L4(m * loop.entry.A));
}

QString WriteIso(const TopDownPath& path, const TaperArgs& a, bool rightClimb)
{
    const double m = rightClimb ? -1.0 : 1.0;  // written Y = m * path Y
    const QString arc = rightClimb ? QStringLiteral("G02 X") : QStringLiteral("G03 X");
    const QString compensation = rightClimb ? QStringLiteral("G41 D60 X") : QStringLiteral("G42 D60 X");
    // The entry arc's J: the right-hand program writes a literal minus before S.
    const QString entryJ = rightClimb ? QStringLiteral(" J-") : QStringLiteral(" J");

    ProgramLines out;
    out.Replace(QStringLiteral("%"));
    out.Add(rightClimb
                ? QStringLiteral("O0001(ZQEXRH CLIMB INCH CYCLES =") + W0(a.cycles) + QStringLiteral(")")
                : QStringLiteral("O0001(ZQEXLH CONVENTIONAL INCH  CYCLES =") + W0(a.cycles) + QStringLiteral(")"));
    out.Add(QStringLiteral("(") + TaperLineBody(a) + QStringLiteral(")"));

    const HelixLoop& first = path.first;
    const inchtd::LoopEntry& e1 = first.entry;
    out.Add(QStringLiteral("G90 G00 G57 X") + L4(e1.A) + QStringLiteral(" Y") + L4(m * -e1.A));
    out.Add(QStringLiteral("G43 H10 Z2. M3 S") + W0(a.N));
    out.Add(QStringLiteral("Z") + L4(path.entryHeight));
    AddIsoEntryStart(out, first, compensation, m, a);
    out.Add(arc + L4(first.r) + QStringLiteral(" Y0Z0I-") + L4(e1.E) + entryJ + L4(e1.S)
            + QStringLiteral(" F") + F2(a.approachFeed));
    AddIsoHelix(out, first, a, rightClimb);
    AddIsoExit(out, first, rightClimb);

    if (path.twoLoops) {
        const HelixLoop& second = path.second;
        const inchtd::LoopEntry& e2 = second.entry;
        out.Add(QStringLiteral("X") + L4(path.transferX) + QStringLiteral(" Y") + L4(m * e1.A));
        out.Add(QStringLiteral("X") + L4(path.transferX) + QStringLiteral(" Y") + L4(m * -e2.S));
        out.Add(QStringLiteral("Z") + L4(path.secondEntryHeight));
        AddIsoEntryStart(out, second, compensation, m, a);
        out.Add(arc + L4(second.r) + QStringLiteral(" Y0 Z") + L4(path.secondTopHeight) + QStringLiteral(" I-")
                + L4(e2.E) + entryJ + L4(e2.S) + QStringLiteral(" F") + F2(a.approachFeed));
        AddIsoHelix(out, second, a, rightClimb);
        AddIsoExit(out, second, rightClimb);
    }

    out.Add(QStringLiteral("G90 G00 Z") + L4(a.Zr));
    out.Add(QStringLiteral("G49 M5"));
    out.Add(QStringLiteral("M30"));
    out.Add(QStringLiteral("%"));
    return out.Take();
}

// ---- Conversational --------------------------------------------------------------------------

// The words of one hand in conversational code. The left-hand program writes Z as the path's Y
// negated; the right-hand program writes the mirrored path, so its Z is the path's Y.
struct ConversationalHand {
    double z;             // written Z (and IZ) = z * path Y (J)
    QLatin1String ipa;    // "CP IPA" or "CP IPA-"
    QLatin1String dr;     // " DR+" or " DR-"
    QLatin1String comp;   // " RR FMAX" or " RL FMAX"
};

void AddConversationalHelix(ProgramLines& out, const HelixLoop& loop, const TaperArgs& a,
                            const ConversationalHand& w)
{
    for (int h = 1; h <= loop.n - 2; h += 2) {
        out.Add(QStringLiteral("CC IX") + L4(loop.I[h]) + QStringLiteral(" IZ") + L4(w.z * loop.J[h]));
        QString line = w.ipa + QStringLiteral("45.0 Y") + L4(-loop.Z[h + 2]) + w.dr;
        if (h == 1)
            line += QStringLiteral("  F") + F2(a.feed);
        out.Add(line);
    }
}

// The compensated rapid to a loop's start point, and the feed line after a lead-in point.
void AddConversationalEntryStart(ProgramLines& out, const HelixLoop& loop, const TaperArgs& a,
                                 const ConversationalHand& w)
{
    const double S = loop.entry.S;
    if (!loop.leadIn) {
        out.Add(QStringLiteral("L X") + L4(S) + QStringLiteral(" Z") + L4(w.z * -S) + w.comp);
        return;
    }
    out.Add(QStringLiteral("L X") + L4(loop.leadInX) + QStringLiteral(" Z") + L4(w.z * loop.leadInY) + w.comp);
    out.Add(QStringLiteral("L X") + L4(S) + QStringLiteral(" Z") + L4(w.z * -S) + QStringLiteral(" F")
            + F2(a.approachFeed));
}

void AddConversationalExit(ProgramLines& out, const HelixLoop& loop, const ConversationalHand& w)
{
    out.Add(QStringLiteral("CC IX") + L4(-loop.entry.rho) + QStringLiteral(" IZ0"));
    out.Add(w.ipa + L4(loop.entry.theta) + QStringLiteral(" Y") + L4(loop.exitHeight) + w.dr);
    out.Add(QStringLiteral("L X") + L4(loop.leaveX) + QStringLiteral(" Z") + L4(w.z * loop.entry.A)
            + QStringLiteral(" R0 FMAX"));
}

QString WriteConversational(const TopDownPath& path, const TaperArgs& a, bool rightClimb, TaperXValues& state)
{
    const ConversationalHand w = rightClimb
        ? ConversationalHand{1.0, QLatin1String("CP IPA-"), QLatin1String(" DR-"), QLatin1String(" RL FMAX")}
        : ConversationalHand{-1.0, QLatin1String("CP IPA"), QLatin1String(" DR+"), QLatin1String(" RR FMAX")};

    ProgramLines out;
    out.Replace(QStringLiteral("BEGIN PGM 1 INCH"));
    out.Add(rightClimb ? QStringLiteral("; ZQEXRH CLIMB INCH CYCLES =") + W0(a.cycles)
                       : QStringLiteral("; ZQEXLH CONVENTIONAL INCH  CYCLES =") + W0(a.cycles));
    out.Add(QStringLiteral("; ") + TaperLineBody(a));

    const HelixLoop& first = path.first;
    const inchtd::LoopEntry& e1 = first.entry;
    // The right-hand two-turn program has always written two blanks after "L" in its approach
    // line and the approach feed on its entry centre as well.
    const bool rightTwoTurns = rightClimb && a.Q == 2;
    out.Add(QStringLiteral("TOOL CALL 10 Y S") + W0(a.N));
    out.Add((rightTwoTurns ? QStringLiteral("L  X") : QStringLiteral("L X")) + L4(e1.A) + QStringLiteral(" Z")
            + L4(w.z * -e1.A) + QStringLiteral(" R0 FMAX M3"));
    out.Add(QStringLiteral("L Y") + L4(path.entryHeight) + QStringLiteral(" FMAX"));
    AddConversationalEntryStart(out, first, a, w);
    QString centre = QStringLiteral("CC IX") + L4(-e1.E) + QStringLiteral(" IZ") + L4(w.z * e1.S);
    if (rightTwoTurns)
        centre += QStringLiteral(" F") + F2(a.approachFeed);
    out.Add(centre);
    out.Add(w.ipa + L4(e1.theta) + QStringLiteral(" Y 0.") + w.dr + QStringLiteral("  F") + F2(a.approachFeed));
    AddConversationalHelix(out, first, a, w);
    AddConversationalExit(out, first, w);

    if (path.twoLoops) {
        const HelixLoop& second = path.second;
        const inchtd::LoopEntry& e2 = second.entry;
        out.Add(QStringLiteral("L X") + L4(path.transferX) + QStringLiteral(" Z") + L4(w.z * e1.A)
                + QStringLiteral(" FMAX"));
        out.Add(QStringLiteral("L X") + L4(path.transferX) + QStringLiteral(" Z") + L4(w.z * -e2.S)
                + QStringLiteral(" FMAX"));
        out.Add(QStringLiteral("L Y") + L4(path.secondEntryHeight) + QStringLiteral(" FMAX"));
        AddConversationalEntryStart(out, second, a, w);
        out.Add(QStringLiteral("CC IX") + L4(-e2.E) + QStringLiteral(" IZ") + L4(w.z * e2.S));
        out.Add(w.ipa + L4(e2.theta) + QStringLiteral(" Y") + L4(path.secondTopHeight) + w.dr
                + QStringLiteral("  F") + F2(a.approachFeed));
        AddConversationalHelix(out, second, a, w);
        AddConversationalExit(out, second, w);
    }

    out.Add(QStringLiteral("L Y") + L4(a.Zr) + QStringLiteral(" FMAX M30"));
    out.Add(QStringLiteral("END PGM 1 INCH"));

    // What the incremental conversion needs: where each loop's entry starts and its exit arc ends.
    state.TaperEntryX1 = e1.S;
    state.TaperExitX1 = first.exitX;
    if (path.twoLoops) {
        state.TaperEntryX2 = path.second.entry.S;
        state.TaperExitX2 = path.second.exitX;
    }
    return out.Take();
}

} // namespace

TaperOutcome WriteInchExternalTopDownTaper(const TaperMember& member, const TaperArgs& args, TaperXValues& state)
{
    const bool rightClimb = member.hand == ThreadHand::Right;
    const bool conversational = member.dialect == Dialect::Heidenhain;
    QString refusal;
    const auto path = inchtd::PlanTopDownPath(
        args, conversational,
        rightClimb ? EntryAngleSquare::SpelledOut : EntryAngleSquare::StartTimesStart, &refusal);
    if (!path)
        return Refused(refusal);

    TaperOutcome outcome;
    outcome.program = conversational ? WriteConversational(*path, args, rightClimb, state)
                                     : WriteIso(*path, args, rightClimb);
    outcome.written = true;
    outcome.twoLoops = path->twoLoops;
    outcome.exitX1 = path->first.exitX;
    outcome.exitX2 = path->twoLoops ? path->second.exitX : 0.0;
    return outcome;
}

} // namespace zq::taper
