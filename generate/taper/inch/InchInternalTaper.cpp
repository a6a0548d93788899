// The eight internal conical-thread generators in inches. The path (InchInternalGeometry) is
// computed whole before the first line is written, so that a path that cannot be computed is
// refused with nothing written; then the member's language writes it.
//
// Mirror twins share one writer: the left-hand member of a class writes the right-hand path
// mirrored through the plane of the thread's axis and the start direction, which flips the sign
// of the side coordinate, the arc direction and the side of radius compensation. A handful of
// lines differ between the twins in their blanks only; those are literals of the member's row.
#include "generate/taper/TaperFamilies.h"
#include "generate/taper/TaperNumbers.h"
#include "generate/taper/inch/InchInternalGeometry.h"

#include <QStringList>

namespace zq::taper {

namespace {

QString Len(double value) { return Num(value, u"0.0000"); }
QString Feed(double value) { return Num(value, u"0.00"); }
QString Whole(double value) { return Num(value, u"0"); }

bool IsTopDown(const TaperMember& member)
{
    // Right-hand conventional and left-hand climb start at the top of the thread.
    return (member.hand == ThreadHand::Right) == (member.method == MillingMethod::Conventional);
}

QString HeaderComment(const TaperMember& member)
{
    return QLatin1String("ZQIN") + QLatin1String(member.hand == ThreadHand::Right ? "RH " : "LH ")
        + QLatin1String(member.method == MillingMethod::Climb ? "CLIMB" : "CONVENTIONAL")
        + QLatin1String(" INCH CYCLES =");
}

QString TaperAndTeeth(const TaperArgs& args)
{
    return Num(args.T, u"0.0") + QLatin1String(" dAlfa=") + Num(22.5, u"0.0")
        + QLatin1String("  Second Loop Teeth=") + Whole(args.teeth);
}

// ---- ISO -------------------------------------------------------------------------------------

void WriteIso(const TaperMember& member, const TaperArgs& args, const InchInternalPath& path,
              QStringList& lines)
{
    lines << QStringLiteral("%");
    lines << QLatin1String("O0001(") + HeaderComment(member) + Whole(args.cycles) + QLatin1String(")");
    lines << QLatin1String("(Taper=1/") + TaperAndTeeth(args) + QLatin1String(")");
    if (path.loopCount == 0)
        return;

    // Sign of the written Y against the helix Y: the top-down right hand and the bottom-up left
    // hand turn clockwise (G02, compensation right), their twins counter-clockwise.
    const bool right = member.hand == ThreadHand::Right;
    const double s = (path.topDown == right) ? 1.0 : -1.0;
    const QLatin1String arc(s > 0 ? "G02 X" : "G03 X");
    const QLatin1String compensation(s > 0 ? "G42 D60 X" : "G41 D60 X");
    const bool twoLoops = path.loopCount == 2;
    const double t = path.t;

    for (int i = 0; i < path.loopCount; ++i) {
        const InchHelixLoop& loop = path.loops[static_cast<size_t>(i)];
        if (i == 0) {
            lines << QLatin1String(twoLoops ? "G90 G00 G57 X0 Y0" : "G90 G00 G57 X0. Y0.");
            lines << QLatin1String("G43 H10 Z2. M3 S") + Whole(args.N);
        }
        lines << QLatin1String("Z") + Len(loop.startZ);
        // Approach: rapid when the clearance reached its cap, fed otherwise.
        const QString approach = compensation + Len(loop.entryX) + QLatin1String(" Y") + Len(s * t);
        if (path.rapidApproach)
            lines << approach;
        else
            lines << QLatin1String("G01 ") + approach + QLatin1String(" F") + Feed(args.approachFeed);
        // Entry arc onto point 1; the top-down first loop writes its height as a literal.
        const QString entryZ = (path.topDown && i == 0) ? QStringLiteral("Z0")
                                                        : QLatin1String("Z") + Len(loop.entryEndZ);
        lines << arc + Len(loop.Rb) + QLatin1String(" Y0") + entryZ
                + QLatin1String(twoLoops ? "I0 J" : "I0J") + Len(-s * t) + QLatin1String(" F")
                + Feed(args.approachFeed);
        for (int e = 1; e <= loop.n - 2; e += 2) {
            QString line = arc + Len(loop.X[e + 2]) + QLatin1String(" Y") + Len(s * loop.Y[e + 2])
                + QLatin1String(" Z") + Len(loop.Z[e + 2]) + QLatin1String(" I") + Len(loop.I[e])
                + QLatin1String(" J") + Len(s * loop.J[e]);
            if (e == 1)
                line += QLatin1String(" F") + Feed(args.feed);
            lines << line;
        }
        lines << arc + Len(loop.exitX) + QLatin1String(" Y") + Len(-s * t) + QLatin1String(" Z")
                + Len(loop.exitZ) + QLatin1String(" I-") + Len(t) + QLatin1String(" J0");
        const bool last = i == path.loopCount - 1;
        // Back to the axis: only the bottom-up second loop and the one-loop block write the points.
        const bool points = !twoLoops || (last && !path.topDown);
        lines << QLatin1String(points ? "G00 G40 X0. Y0." : "G00 G40 X0 Y0");
    }
    lines << QLatin1String("G90 G00 Z") + Len(args.Zr);
    lines << QStringLiteral("G49 M5");
    lines << QStringLiteral("M30");
    lines << QStringLiteral("%");
}

// ---- Conversational --------------------------------------------------------------------------

// The lines in which the four members differ by blanks or words only.
struct ConversationalLiterals {
    const char* commentLead;       // before the comment of header lines 2 and 3
    const char* spindleOneLoop;    // spindle-on line of the one-loop block
    const char* spindleTwoLoops;   // spindle-on line of the two-loop block
    const char* startOneLoop;      // start-height line of the one-loop block, up to the height
    const char* startFirstOfTwo;   // the same for the first loop of the two-loop block
    const char* startSecond;       // the same for the second loop
    const char* backAfterFirst;    // back to the axis after the first of two loops
    const char* backAfterSecond;   // back to the axis after the second loop
    const char* entryFeed;         // between the entry arc's direction and its feed
};

ConversationalLiterals LiteralsOf(bool topDown, bool right)
{
    if (topDown && right)
        return {"; ", "L  X0 Z0 R0 FMAX M3", "L X0 Z0 R0 FMAX M3", "L Y", "L Y", "L  Y",
                "L X0. Z0. R0 FMAX", "L X0. Z0. R0 FMAX", "  F"};
    if (topDown)
        return {"; ", "L X0 Z0 R0 FMAX M3", "L X0 Z0 R0 FMAX M3", "L Y", "L  Y", "L  Y",
                "L X0. Z0. R0 FMAX", "L X0. Z0 R0 FMAX", " F"};
    if (right)
        return {"; ", "L  X0 Z0 R0 FMAX M3", "L  X0 Z0 R0 FMAX M3", "L  Y", "L  Y", "L Y",
                "L X0. Z0. R0 FMAX", "L X0. Z0. R0 FMAX", "  F"};
    // The left-hand spindle line has no "R0"; it is kept as the members have always written it.
    return {";", "L  X0 Z0 FMAX M3", "L  X0 Z0 FMAX M3", "L  Y", "L  Y", "L  Y",
            "L X0.  Z0. R0 FMAX", "L X0. Z0. R0 FMAX", "  F"};
}

void WriteConversational(const TaperMember& member, const TaperArgs& args,
                         const InchInternalPath& path, QStringList& lines, TaperXValues& x)
{
    const bool right = member.hand == ThreadHand::Right;
    const ConversationalLiterals lit = LiteralsOf(path.topDown, right);
    lines << QStringLiteral("BEGIN PGM 1 INCH");
    lines << QLatin1String(lit.commentLead) + HeaderComment(member) + Whole(args.cycles);
    lines << QLatin1String(lit.commentLead) + QLatin1String("Taper=1/") + TaperAndTeeth(args);
    if (path.loopCount == 0)
        return;

    // Sign of the written Z against the helix Y (Z is the side axis in the conversational frame):
    // positive for the members that turn "DR+" with compensation on the left.
    const double h = (path.topDown == right) ? -1.0 : 1.0;
    const bool plus = h > 0;
    const QLatin1String direction(plus ? " DR+" : " DR-");
    const QLatin1String quarter(plus ? "CP IPA90.0 Y" : "CP IPA-90.0 Y");
    const QLatin1String eighth(plus ? "CP IPA45.0 Y" : "CP IPA-45.0 Y");
    const QLatin1String compensation(plus ? " IY0 RL" : " IY0 RR");
    const bool twoLoops = path.loopCount == 2;
    const double t = path.t;

    for (int i = 0; i < path.loopCount; ++i) {
        const InchHelixLoop& loop = path.loops[static_cast<size_t>(i)];
        if (i == 0) {
            x.TaperEntryX1 = loop.entryX;
            lines << QLatin1String("TOOL CALL 10 Y S") + Whole(args.N);
            lines << QLatin1String(twoLoops ? lit.spindleTwoLoops : lit.spindleOneLoop);
            lines << QLatin1String(twoLoops ? lit.startFirstOfTwo : lit.startOneLoop)
                    + Len(loop.startZ) + QLatin1String(" FMAX");
        } else {
            x.TaperEntryX2 = loop.entryX;
            lines << QLatin1String(lit.startSecond) + Len(loop.startZ) + QLatin1String(" FMAX");
        }
        lines << QLatin1String("L X") + Len(loop.entryX) + QLatin1String(" Z") + Len(h * t) + compensation
                + (path.rapidApproach ? QStringLiteral(" FMAX")
                                      : QLatin1String(" F") + Feed(args.approachFeed));
        lines << QLatin1String("CC IX0 IZ") + Len(-h * t);
        // The entry arc ends on point 1; the top-down first loop writes its height as a literal.
        const QString entryY = (path.topDown && i == 0) ? QStringLiteral("0") : Len(loop.entryEndZ);
        lines << quarter + entryY + direction + QLatin1String(lit.entryFeed) + Feed(args.approachFeed);
        for (int e = 1; e <= loop.n - 2; e += 2) {
            lines << QLatin1String("CC IX") + Len(loop.I[e]) + QLatin1String(" IZ") + Len(h * loop.J[e]);
            QString line = eighth + Len(loop.Z[e + 2]) + direction;
            if (e == 1)
                line += QLatin1String(" F") + Feed(args.feed);
            lines << line;
        }
        if (i == 0)
            x.TaperExitX1 = loop.exitX;
        else
            x.TaperExitX2 = loop.exitX;
        lines << QLatin1String("CC IX") + Len(-t) + QLatin1String(" IZ0");
        lines << quarter + Len(loop.exitZ) + direction;
        if (!twoLoops)
            lines << QStringLiteral("L X0. Z0. R0 FMAX");
        else
            lines << QLatin1String(i == 0 ? lit.backAfterFirst : lit.backAfterSecond);
    }
    lines << QLatin1String("L Y") + Len(args.Zr) + QLatin1String(" FMAX M30");
    lines << QStringLiteral("END PGM 1 INCH");
}

} // namespace

TaperOutcome WriteInchInternalTaper(const TaperMember& member, const TaperArgs& args, TaperXValues& state)
{
    const InchInternalPlan plan = IsTopDown(member) ? PlanInchInternalTopDown(args)
                                                    : PlanInchInternalBottomUp(args);
    if (!plan.path)
        return Refused(plan.refusal);
    const InchInternalPath& path = *plan.path;

    QStringList lines;
    TaperXValues x = state;
    if (member.dialect == Dialect::Heidenhain)
        WriteConversational(member, args, path, lines, x);
    else
        WriteIso(member, args, path, lines);

    TaperOutcome outcome;
    outcome.written = true;
    outcome.program = lines.join(QStringLiteral("\r\n"));
    outcome.twoLoops = path.loopCount == 2;
    if (path.loopCount >= 1)
        outcome.exitX1 = path.loops[0].exitX;
    if (path.loopCount == 2)
        outcome.exitX2 = path.loops[1].exitX;
    state = x;
    return outcome;
}

} // namespace zq::taper
