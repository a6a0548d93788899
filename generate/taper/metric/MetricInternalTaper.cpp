// The eight metric internal conical-thread members.
//
// Hand and method fix the direction of the cut: right-hand conventional and left-hand climb start
// at the top of the thread and descend ("top-down"); right-hand climb and left-hand conventional
// start at the bottom and climb ("bottom-up"). Each direction has one geometry core; each program
// language one writer; the hand twins differ only by the data of their row below (texts, the side
// on which the path lies, a few spacing quirks that stored programs rely on).
#include "core/ProgramMessages.h"
#include "generate/taper/TaperFamilies.h"
#include "generate/taper/metric/MetricInternalGeometry.h"

#include "generate/taper/TaperNumbers.h"

#include <QStringList>

#include <cstring>

namespace zq::taper {

namespace {

// What distinguishes one member from its twin, as data.
struct InternalVariant {
    const char* member;
    InternalDirection direction;
    Dialect dialect;
    const char* nameLine;      // header line 2, before the cycle count
    bool teethInHeader;        // header line 3 carries "  Second Loop Teeth="
    double side;               // +1 the path's Y (Heidenhain: Z) as computed, -1 mirrored
    const char* arc;           // ISO arc word "G02 X" / "G03 X"
    const char* compensation;  // ISO "G42 D60 X" / "G41 D60 X"; Heidenhain " IY0 RR" / " IY0 RL"
    const char* turn90;        // Heidenhain "CP IPA-90.0 Y" / "CP IPA90.0 Y"
    const char* turn45;        // Heidenhain "CP IPA-45.0 Y" / "CP IPA45.0 Y"
    const char* turnWord;      // Heidenhain " DR-" / " DR+"
    // Spacing quirks of the Heidenhain programs.
    const char* heightOneLoop;   // approach-height line of a one-loop program
    const char* heightDeepLoop;  // of the first loop of a two-loop program
    const char* heightUpperLoop; // of the second loop of a two-loop program
    const char* spindleTwoLoops; // spindle-start line of a two-loop program
    const char* backTwoLoops;    // back to the axis after the second loop of a two-loop program
};

constexpr InternalVariant kVariants[] = {
    // Top-down, ISO.
    {"WriteTaperInternalRHConventionalIsoMetric", InternalDirection::TopDown, Dialect::Iso,
     "O0001(ZQINRH CONVENTIONAL MM CYCLES =", true, +1, "G02 X", "G42 D60 X", "", "", "", "", "", "", "", ""},
    {"WriteTaperInternalLHClimbIsoMetric", InternalDirection::TopDown, Dialect::Iso,
     "O0001(ZQINLH CLIMB MM CYCLES =", true, -1, "G03 X", "G41 D60 X", "", "", "", "", "", "", "", ""},
    // Top-down, Heidenhain.
    {"WriteTaperInternalRHConventionalHeidenhainMetric", InternalDirection::TopDown, Dialect::Heidenhain,
     "; ZQINRH CONVENTIONAL MM CYCLES =", true, -1, "", " IY0 RR", "CP IPA-90.0 Y", "CP IPA-45.0 Y", " DR-",
     "L Y", "L  Y", "L  Y", "L X0 Z0 R0 FMAX M3", "L X0. Z0 R0 FMAX"},
    {"WriteTaperInternalLHClimbHeidenhainMetric", InternalDirection::TopDown, Dialect::Heidenhain,
     "; ZQINLH CLIMB MM CYCLES =", true, +1, "", " IY0 RL", "CP IPA90.0 Y", "CP IPA45.0 Y", " DR+",
     "L Y", "L  Y", "L Y", "L  X0 Z0 R0 FMAX M3", "L X0. Z0. R0 FMAX"},
    // Bottom-up, ISO.
    {"WriteTaperInternalRHClimbIsoMetric", InternalDirection::BottomUp, Dialect::Iso,
     "O0001(ZQINRH CLIMB MM CYCLES =", true, -1, "G03 X", "G41 D60 X", "", "", "", "", "", "", "", ""},
    {"WriteTaperInternalLHConventionalIsoMetric", InternalDirection::BottomUp, Dialect::Iso,
     "O0001(ZQINLH CONVENTIONAL MM CYCLES =", true, +1, "G02 X", "G42 D60 X", "", "", "", "", "", "", "", ""},
    // Bottom-up, Heidenhain.
    {"WriteTaperInternalRHClimbHeidenhainMetric", InternalDirection::BottomUp, Dialect::Heidenhain,
     "; ZQINRH CLIMB MM CYCLES =", false, +1, "", " IY0 RL", "CP IPA90.0 Y", "CP IPA45.0 Y", " DR+",
     "L Y", "L  Y", "L Y", "L X0 Z0 R0 FMAX M3", "L X0. Z0. R0 FMAX"},
    {"WriteTaperInternalLHConventionalHeidenhainMetric", InternalDirection::BottomUp, Dialect::Heidenhain,
     "; ZQINLH CONVENTIONAL MM CYCLES =", true, -1, "", " IY0 RR", "CP IPA-90.0 Y", "CP IPA-45.0 Y", " DR-",
     "L  Y", "L  Y", "L  Y", "L X0 Z0 R0 FMAX M3", "L X0. Z0. R0 FMAX"},
};

const InternalVariant* VariantOf(const TaperMember& member)
{
    for (const InternalVariant& v : kVariants)
        if (std::strcmp(v.member, member.name) == 0)
            return &v;
    return nullptr;
}

QString L(const char* text)
{
    return QString::fromLatin1(text);
}

QString F4(double value)
{
    return Num(value, u"0.0000");
}

QString F1(double value)
{
    return Num(value, u"0.0");
}

QString F0(double value)
{
    return Num(value, u"0");
}

// The rapid approach needs the full clearance of 1 mm, judged in single precision.
bool RapidApproach(double s)
{
    return static_cast<float>(s) >= 1.0f;
}

QStringList Header(const InternalVariant& v, const TaperArgs& a)
{
    const bool iso = v.dialect == Dialect::Iso;
    QStringList lines;
    lines << (iso ? QStringLiteral("%") : QStringLiteral("BEGIN PGM 1 MM"));
    lines << L(v.nameLine) + F0(a.cycles) + (iso ? QStringLiteral(")") : QString());
    QString taper = (iso ? QStringLiteral("(Taper=1/") : QStringLiteral("; Taper=1/")) + F1(a.T)
        + QStringLiteral(" dAlfa=") + F1(kAngleStepDeg);
    if (v.teethInHeader)
        taper += QStringLiteral("  Second Loop Teeth=") + F0(a.teeth);
    if (iso)
        taper += QStringLiteral(")");
    lines << taper;
    return lines;
}

// The helix arcs of a loop, ISO: end point, centre offsets from the start, the feed on the first.
void IsoHelix(const InternalVariant& v, const InternalLoop& loop, const TaperArgs& a, QStringList& lines)
{
    for (int i = 1; i <= loop.n - 2; i += 2) {
        QString line = L(v.arc) + F4(loop.X[i + 2]) + QStringLiteral(" Y") + F4(v.side * loop.Y[i + 2])
            + QStringLiteral(" Z") + F4(loop.Z[i + 2]) + QStringLiteral(" I") + F4(loop.I[i])
            + QStringLiteral(" J") + F4(v.side * loop.J[i]);
        if (i == 1)
            line += QStringLiteral(" F") + F0(a.feed);
        lines << line;
    }
}

QString IsoApproach(const InternalVariant& v, const InternalLoop& loop, const TaperArgs& a)
{
    const QString target = F4(loop.R0 - loop.t) + QStringLiteral(" Y") + F4(v.side * loop.t);
    if (RapidApproach(loop.s))
        return L(v.compensation) + target;
    return QStringLiteral("G01 ") + L(v.compensation) + target + QStringLiteral(" F") + F0(a.approachFeed);
}

QString IsoExit(const InternalVariant& v, const InternalLoop& loop)
{
    return L(v.arc) + F4(loop.exitX) + QStringLiteral(" Y") + F4(-v.side * loop.t) + QStringLiteral(" Z")
        + F4(loop.exitZ) + QStringLiteral(" I-") + F4(loop.t) + QStringLiteral(" J0");
}

// The entry arc's centre offset J: the top-down programs write a "-" before the radius (or
// none, mirrored), the bottom-up ones the signed value.
QString IsoEntryJ(const InternalVariant& v, const InternalLoop& loop)
{
    if (v.direction == InternalDirection::TopDown)
        return (v.side > 0 ? QStringLiteral("-") : QString()) + F4(loop.t);
    return F4(-v.side * loop.t);
}

QStringList WriteIso(const InternalVariant& v, const InternalGeometry& g, const TaperArgs& a)
{
    QStringList lines = Header(v, a);
    const bool two = g.loops.size() == 2;
    const bool topDown = v.direction == InternalDirection::TopDown;
    lines << (two ? QStringLiteral("G90 G00 G57 X0 Y0") : QStringLiteral("G90 G00 G57 X0. Y0."));
    lines << QStringLiteral("G43 H10 Z50. M3 S") + F0(a.N);
    for (size_t k = 0; k < g.loops.size(); ++k) {
        const InternalLoop& loop = g.loops[k];
        lines << QStringLiteral("Z") + F4(loop.approachZ);
        lines << IsoApproach(v, loop, a);
        // Entry arc: to point 1 at the loop's start height.
        QString entry = L(v.arc) + F4(loop.R0) + QStringLiteral(" Y0Z");
        if (topDown && k == 0)
            entry += QStringLiteral("0");
        else
            entry += F4(loop.startZ);
        entry += two ? QStringLiteral("I0 J") : QStringLiteral("I0J");
        entry += IsoEntryJ(v, loop) + QStringLiteral(" F") + F0(a.approachFeed);
        lines << entry;
        IsoHelix(v, loop, a, lines);
        lines << IsoExit(v, loop);
        if (two && k == 0)
            lines << QStringLiteral("G00 G40 X0 Y0");
    }
    // After the last loop: the top-down two-loop program keeps the form without periods.
    lines << ((two && topDown) ? QStringLiteral("G00 G40 X0 Y0") : QStringLiteral("G00 G40 X0. Y0."));
    lines << QStringLiteral("G90 G00 Z") + F4(a.Zr);
    lines << QStringLiteral("G49 M5");
    lines << QStringLiteral("M30");
    lines << QStringLiteral("%");
    return lines;
}

QStringList WriteHeidenhain(const InternalVariant& v, const InternalGeometry& g, const TaperArgs& a,
                            TaperXValues& state)
{
    QStringList lines = Header(v, a);
    const bool two = g.loops.size() == 2;
    const bool topDown = v.direction == InternalDirection::TopDown;
    lines << QStringLiteral("TOOL CALL 10 Y S") + F0(a.N);
    lines << (two ? L(v.spindleTwoLoops) : QStringLiteral("L X0 Z0 R0 FMAX M3"));
    for (size_t k = 0; k < g.loops.size(); ++k) {
        const InternalLoop& loop = g.loops[k];
        const char* height = !two ? v.heightOneLoop : (k == 0 ? v.heightDeepLoop : v.heightUpperLoop);
        lines << L(height) + F4(loop.approachZ) + QStringLiteral(" FMAX");
        QString approach = QStringLiteral("L X") + F4(loop.R0 - loop.t) + QStringLiteral(" Z")
            + F4(v.side * loop.t) + L(v.compensation);
        approach += RapidApproach(loop.s) ? QStringLiteral(" FMAX") : QStringLiteral(" F") + F0(a.approachFeed);
        lines << approach;
        lines << QStringLiteral("CC IX0 IZ") + F4(-v.side * loop.t);
        // The top-down programs write the first loop's start height as a bare "Y0".
        const QString startY = (topDown && k == 0) ? QStringLiteral("0") : F4(loop.startZ);
        lines << L(v.turn90) + startY + L(v.turnWord) + QStringLiteral("  F") + F0(a.approachFeed);
        for (int i = 1; i <= loop.n - 2; i += 2) {
            lines << QStringLiteral("CC IX") + F4(loop.I[i]) + QStringLiteral(" IZ") + F4(v.side * loop.J[i]);
            QString arc = L(v.turn45) + F4(loop.Z[i + 2]) + L(v.turnWord);
            if (i == 1)
                arc += QStringLiteral(" F") + F0(a.feed);
            lines << arc;
        }
        (k == 0 ? state.TaperExitX1 : state.TaperExitX2) = loop.exitX;
        lines << QStringLiteral("CC IX") + F4(-loop.t) + QStringLiteral(" IZ0");
        lines << L(v.turn90) + F4(loop.exitZ) + L(v.turnWord);
        lines << ((two && k == 1) ? L(v.backTwoLoops) : QStringLiteral("L X0. Z0. R0 FMAX"));
    }
    lines << QStringLiteral("L Y") + F4(a.Zr) + QStringLiteral(" FMAX M30");
    lines << QStringLiteral("END PGM 1 MM");
    return lines;
}

} // namespace

TaperOutcome WriteMetricInternalTaper(const TaperMember& member, const TaperArgs& args, TaperXValues& state)
{
    // Every metric internal member has its row in the variant table.
    const InternalVariant* v = VariantOf(member);
    if (!v)
        return Refused(Message(Msg::NoProgramForSideHandMethod));
    InternalGeometry g = v->direction == InternalDirection::TopDown ? TopDownGeometry(args)
                                                                     : BottomUpGeometry(args);
    if (!g.refusal.isEmpty())
        return Refused(g.refusal);

    TaperXValues after = state;
    const QStringList lines = v->dialect == Dialect::Iso ? WriteIso(*v, g, args) : WriteHeidenhain(*v, g, args, after);
    state = after;
    TaperOutcome outcome;
    outcome.written = true;
    outcome.program = lines.join(QStringLiteral("\r\n"));
    outcome.twoLoops = g.loops.size() == 2;
    outcome.exitX1 = g.loops[0].exitX;
    outcome.exitX2 = outcome.twoLoops ? g.loops[1].exitX : 0.0;
    return outcome;
}

} // namespace zq::taper
