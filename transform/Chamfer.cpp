#include "transform/Chamfer.h"

#include "core/CatalogueConnection.h"
#include "core/Controllers.h"
#include "core/JobState.h"
#include "core/ProgramMessages.h"
#include "core/VbNumbers.h"
#include "model/ChamferRoom.h"
#include "model/CuttingData.h"
#include "transform/MoveWriter.h"
#include "transform/ToolPosition.h"

#include <cmath>

namespace zq {

namespace {

constexpr int kIsoPathLines = 5;
constexpr int kConversationalPathLines = 8;

UnitSystem Units(const ChamferJob& job)
{
    return job.inch ? UnitSystem::Inch : UnitSystem::Metric;
}

// The feeds as the path writes them, in program units per minute: the whole mm/min, or the inch
// feed as computed.
double ApproachFeed(const ChamferJob& job, const ChamferValues& v)
{
    return job.inch ? v.N * job.fz * job.z * job.approach / 100 / 25.4 : v.fa;
}

double CircleFeed(const ChamferJob& job, const ChamferValues& v)
{
    return job.inch ? v.N * job.fz * job.z * (job.Di - job.D2) / job.Di / 25.4 : v.fc;
}

bool Finite(const ChamferJob& job, const ChamferValues& v)
{
    const double inchFeedA = v.N * job.fz * job.z * job.approach / 100 / 25.4;
    const double inchFeedC = v.N * job.fz * job.z * (job.Di - job.D2) / job.Di / 25.4;
    return std::isfinite(v.dz) && std::isfinite(v.l) && std::isfinite(v.fa) && std::isfinite(v.fc)
        && std::isfinite(inchFeedA) && std::isfinite(inchFeedC);
}

bool RefuseChamfer(Refusal* refusal, const QString& why)
{
    if (refusal)
        *refusal = Refusal{Message(Msg::ChamferRefused).arg(why), MessageIcon::Exclamation, QString(), 0};
    return false;
}

bool RefuseNoRoom(Refusal* refusal, double di)
{
    if (refusal)
        *refusal = Refusal{ChamferNoRoomText(di), MessageIcon::Exclamation, QString(), 0};
    return false;
}

// Finds the marker line and the insertion point after the line that follows it.
bool FindInsertionPoint(const ProgramLineArray& lines, const QString& marker, int& position, Refusal* refusal)
{
    for (int k = 0; k < lines.size(); ++k) {
        if (!MarkerForm(lines.at(k).Text).contains(marker))
            continue;
        if (k + 1 >= lines.size()) {
            return RefuseChamfer(refusal, Message(Msg::ChamferMarkerIsLast).arg(marker));
        }
        position = k + 2;
        return true;
    }
    RefuseChamfer(refusal, Message(Msg::ChamferNoMarker).arg(marker));
    return false;
}

bool Insert(QString& program, ProgramLineArray& lines, int position, const ProgramLineArray& path)
{
    InsertEmptyLines(position, static_cast<int>(path.size()), lines);
    for (int i = 0; i < path.size(); ++i) {
        lines[position + i] = path.at(i);
        lines[position + i].Index = position + i;
    }
    JoinProgramLines(program, lines);
    return true;
}

} // namespace

ChamferValues ComputeChamferValues(const ChamferJob& job, double startZ)
{
    ChamferValues v;
    // The spindle speed as a whole number, a half going to the even neighbour; no 16-bit limit.
    v.N = RoundHalfEven(job.spindleSpeed);
    const double s = job.inch ? startZ * 25.4 : startZ;
    v.dz = -(job.Dc / 2 + job.L1 - job.Di / 2 + job.gap + s);
    v.l = job.Di / 2 - job.gap - job.D2 / 2;
    v.fa = Fix(v.N * job.fz * job.z * job.approach / 100);
    v.fc = Fix(v.N * job.fz * job.z * (job.Di - job.D2) / job.Di);
    v.startZ = startZ;
    return v;
}

ProgramLineArray BuildChamferPath(const MoveWriter& writer, const ChamferJob& job, const ChamferValues& v)
{
    const double dz = job.inch ? v.dz / 25.4 : v.dz;
    const double l = job.inch ? v.l / 25.4 : v.l;
    const Turn turn = job.climb ? Turn::CounterClockwise : Turn::Clockwise;
    QStringList texts;
    texts << writer.ToolAxisFeed(dz, ApproachFeed(job, v));
    texts << writer.Arc(l / 2, false, turn, CircleFeed(job, v));
    texts << writer.Arc(-l, true, turn);
    texts << writer.Arc(-l / 2, false, turn);
    texts << writer.ToolAxisRapid(-dz);
    ProgramLineArray path;
    for (const QString& text : texts) {
        ProgramLine line = MakeProgramLine(text, static_cast<int>(path.size()));
        // A line's kind is its first word: "G91" of every ISO line, "L", "CC" or "CP".
        line.Head = text.section(QLatin1Char(' '), 0, 0);
        path.append(line);
    }
    return path;
}

bool AddIsoChamfer(QString& program, const ChamferJob& job, ChamferValues* values, Refusal* refusal)
{
    ProgramLineArray lines;
    SplitProgramLines(program, lines);
    const QString marker = LengthOffsetWord(job.controllerIndex);
    int P = 0;
    if (!FindInsertionPoint(lines, marker, P, refusal))
        return false;
    // The plunge starts from where the tool really stands, whatever the first move's own mode.
    const ToolAxisState before = IsoToolAxisAfter(lines, P - 1);
    const ChamferValues v = ComputeChamferValues(job, before.height);
    if (!Finite(job, v))
        return RefuseChamfer(refusal, Message(Msg::ChamferNoPath));
    if (!ChamferHasRoom(job.D2, job.gap, job.Di))
        return RefuseNoRoom(refusal, job.Di);
    // The controller's ISO writer (its arc radius word); plain ISO for any other index.
    std::optional<MoveWriter> writer = MoveWriter::ForController(job.controllerIndex, Units(job));
    if (!writer || writer->dialect() != Dialect::Iso)
        writer = MoveWriter(Dialect::Iso, ProgramPlane::XY, Units(job));
    ProgramLineArray path = BuildChamferPath(*writer, job, v);
    Q_ASSERT(path.size() == kIsoPathLines);
    // The path is incremental: a program that was absolute at the insertion point is made
    // absolute again after it.
    if (before.absolute)
        path.append(MakeProgramLine(QStringLiteral("G90"), static_cast<int>(path.size())));
    if (values)
        *values = v;
    return Insert(program, lines, P, path);
}

bool AddHeidenhainChamfer(QString& program, const ChamferJob& job, bool isVertical, ChamferValues* values,
                          Refusal* refusal)
{
    ProgramLineArray lines;
    SplitProgramLines(program, lines);
    int P = 0;
    // The marker is the spindle line, "L X0 Z0 R0 FMAX M3", which an inch taper member writes
    // without "R0" ("L  X0 Z0 FMAX M3"): its first "R0" line would be a loop return.
    int spindle = -1;
    for (int k = 0; k < lines.size() && spindle < 0; ++k) {
        const QString marker = MarkerForm(lines.at(k).Text);
        if (marker.contains(QLatin1String("M3")) && !marker.contains(QLatin1String("M30")))
            spindle = k;
    }
    if (spindle >= 0 && spindle + 1 < lines.size())
        P = spindle + 2;
    else if (!FindInsertionPoint(lines, QStringLiteral("R0"), P, refusal))
        return false;
    const ChamferValues v = ComputeChamferValues(job, ConversationalToolHeightAfter(lines, P - 1, isVertical));
    if (!Finite(job, v))
        return RefuseChamfer(refusal, Message(Msg::ChamferNoPath));
    if (!ChamferHasRoom(job.D2, job.gap, job.Di))
        return RefuseNoRoom(refusal, job.Di);
    if (values)
        *values = v;
    const MoveWriter writer(Dialect::Heidenhain, isVertical ? ProgramPlane::XY : ProgramPlane::ZX, Units(job));
    const ProgramLineArray path = BuildChamferPath(writer, job, v);
    Q_ASSERT(path.size() == kConversationalPathLines);
    return Insert(program, lines, P, path);
}

bool AddChamfer(QString& program, const JobValues& values, ChamferValues* chamferValues, Refusal* refusal,
                std::vector<SummaryLine>* summaryLines)
{
    const int controllerIndex = values.controllerIndex;
    const ControllerRow* row = ControllerAt(controllerIndex);
    if (values.ei == QStringLiteral("E") || !row)
        return false;
    ChamferJob job;
    job.controllerIndex = controllerIndex;
    job.inch = values.measurementUnits == kInch;
    job.climb = values.method == QStringLiteral("Climb");
    job.D2 = values.d2;
    job.Dc = values.chamferLargeDiameter;
    job.L1 = values.l1;
    job.gap = values.chamferGap;
    job.Di = values.minorDia;
    job.fz = values.feedPerTooth;
    job.z = values.cuttingInserts;
    // The spindle speed refreshes its summary line, as every read of it does: the line goes back.
    job.spindleSpeed = CuttingData(values, [summaryLines](const SummaryLine& line) {
                           if (summaryLines)
                               summaryLines->push_back(line);
                       }).N();
    job.approach = values.approach;

    ChamferValues v;
    const bool added = row->dialect == Dialect::Heidenhain
        ? AddHeidenhainChamfer(program, job, row->plane == ProgramPlane::XY, &v, refusal)
        : AddIsoChamfer(program, job, &v, refusal);
    if (added && chamferValues)
        *chamferValues = v;
    return added;
}

} // namespace zq
