#include "transform/MergeTwoPasses.h"

#include "core/Controllers.h"
#include "core/JobState.h"
#include "core/ProgramMessages.h"
#include "core/VbNumbers.h"
#include "model/ValueRefused.h"
#include "transform/MoveWriter.h"
#include "transform/ToolPosition.h"

#include <QStringList>

namespace zq {

namespace {

constexpr int kNotFound = -1;

bool Contains(const ProgramLine& line, const QString& marker)
{
    return MarkerForm(line.Text).contains(marker);
}

template <typename Test>
int FirstLine(const ProgramLineArray& lines, Test test, int from = 0)
{
    for (int k = qMax(from, 0); k < lines.size(); ++k) {
        if (test(lines.at(k)))
            return k;
    }
    return kNotFound;
}

template <typename Test>
int LastLine(const ProgramLineArray& lines, Test test)
{
    for (int k = static_cast<int>(lines.size()) - 1; k >= 0; --k) {
        if (test(lines.at(k)))
            return k;
    }
    return kNotFound;
}

auto Having(const char* marker)
{
    return [m = QString::fromLatin1(marker)](const ProgramLine& line) { return Contains(line, m); };
}

bool Valid(const ProgramLineArray& lines, int position)
{
    return position >= 0 && position < lines.size();
}

// Where an analyser finds its values; kNotFound for a marker line that is absent.
struct Layout {
    QString depthWord;
    QString retractWord;
    QString retract1Word;          // the word of retractValue1, when not retractWord
    int tool1 = kNotFound;         // T, in pass 1
    int tool2 = kNotFound;         // T2, in pass 2
    int entry = kNotFound;         // the line whose depth word is zEntry
    int helix = kNotFound;         // the line whose depth word is zHelix
    int betweenMark = kNotFound;   // the move between cycles is the line after this one
    int retract1 = kNotFound;      // pass 1's line of retractValue1
    int retract2 = kNotFound;      // pass 2's line of retractValue2
    bool rewriteAllowed = false;   // the analyser's rewrite condition, apart from the coordinates
    const char* toolMarker = "";
    const char* entryMarker = "";
    const char* helixMarker = "";
    const char* betweenMarker = "";
    const char* retract1Marker = "";
    const char* retract2Marker = "";
};

// The spindle start of a conversational program, "L X0 Z0 R0 FMAX M3" or, from an inch taper
// member, "L  X0 Z0 FMAX M3": the line that starts the spindle, not the one that ends the program.
bool SpindleStartLine(const ProgramLine& line)
{
    return Contains(line, QStringLiteral("M3")) && !Contains(line, QStringLiteral("M30"));
}

bool NeedsRetract(const MergeJob& job)
{
    return job.internal == false && job.taper && !job.incremental;
}

QString Absent(int pass, const char* marker)
{
    return Message(Msg::MergePassLacksLine).arg(pass).arg(QString::fromLatin1(marker));
}

bool Analyse(ProgramLineArray& pass1, ProgramLineArray& pass2, const MergeJob& job, const CycleCount& cycles,
             const Layout& at, PassJoint& joint, QString& missing)
{
    PassJoint found;
    if (!Valid(pass1, at.tool1) || !Valid(pass1, at.tool1 + 1)) {
        missing = Absent(1, at.toolMarker);
        return false;
    }
    if (!Valid(pass2, at.tool2) || !Valid(pass2, at.tool2 + 1)) {
        missing = Absent(2, at.toolMarker);
        return false;
    }
    found.zStart1 = GetWordValue(pass1.at(at.tool1 + 1).Text, at.depthWord);
    found.zStart2 = GetWordValue(pass2.at(at.tool2 + 1).Text, at.depthWord);

    if (NeedsRetract(job)) {
        if (!Valid(pass1, at.retract1)) {
            missing = Absent(1, at.retract1Marker);
            return false;
        }
        if (!Valid(pass2, at.retract2)) {
            missing = Absent(2, at.retract2Marker);
            return false;
        }
        found.retractValue1 = GetWordValue(pass1.at(at.retract1).Text,
                                           at.retract1Word.isEmpty() ? at.retractWord : at.retract1Word);
        found.retractValue2 = GetWordValue(pass2.at(at.retract2).Text, at.retractWord);
    }

    // A taper program's joint is traced through its own blocks (JoinTaperPasses).
    const bool rewrite = at.rewriteAllowed && job.incremental && !job.taper;
    double D = 0.0;
    if (rewrite) {
        if (!Valid(pass1, at.entry)) {
            missing = Absent(1, at.entryMarker);
            return false;
        }
        if (!Valid(pass1, at.helix)) {
            missing = Absent(1, at.helixMarker);
            return false;
        }
        const double n = cycles();
        found.zEntry = GetWordValue(pass1.at(at.entry).Text, at.depthWord);
        const double zHelix = GetWordValue(pass1.at(at.helix).Text, at.depthWord);
        if (job.pathType == kPathInterrupted && n > 1) {
            if (!Valid(pass1, at.betweenMark) || !Valid(pass1, at.betweenMark + 1)) {
                missing = Absent(1, at.betweenMarker);
                return false;
            }
            found.zBetween = GetWordValue(pass1.at(at.betweenMark + 1).Text, at.depthWord);
        }
        // The tool-axis travel of pass 1 after its tool line: the first move, the helix, an entry
        // and an exit arc (per cycle, or once on a continuous path) and the moves between cycles.
        if (job.pathType == kPathContinues)
            D = found.zStart2 - (found.zStart1 + n * zHelix + 2 * found.zEntry);
        else if (!job.taper)
            D = found.zStart2 - (found.zStart1 + n * zHelix + 2 * n * found.zEntry + (n - 1) * found.zBetween);
        else
            D = found.zStart2 - (found.zStart1 + 8 * n * zHelix + 2 * n * found.zEntry + (n - 1) * found.zBetween);
    }

    if (rewrite) {
        ProgramLine& first = pass2[at.tool2 + 1];
        SetWordValue(first.Text, at.depthWord, D);
        first.Head = MakeProgramLine(first.Text, first.Index).Head;
    }
    joint = found;
    return true;
}

// The lines between the passes write every length with at least one decimal, "0.0###", in
// either unit. Nothing for a controller outside the table.
std::optional<MoveWriter> WriterOf(const MergeJob& job)
{
    const std::optional<MoveWriter> writer =
        MoveWriter::ForController(job.controllerIndex, job.inch ? UnitSystem::Inch : UnitSystem::Metric);
    if (!writer)
        return std::nullopt;
    return writer->WithLengthPattern(QStringLiteral("0.0###"));
}

// The retract X of an external taper thread: half the larger of the cutter's and the shank's
// diameter, half the major diameter and 5 mm out from the thread axis, in the program's units. The
// cutter's edge then stands at least 5 mm outside the major radius; a typed tool has no shank.
double RetractX(const MergeJob& job)
{
    // The diameters are held in millimetres like the major diameter; the whole distance is
    // brought to inches at once.
    double X = qMax(job.toolDiameter, job.shankDiameter) / 2 + job.majorDia / 2 + 5;
    if (job.inch)
        X = X / 25.4;
    return X;
}

bool Conversational(const MoveWriter& writer)
{
    return writer.dialect() == Dialect::Heidenhain;
}

bool VerticalSpindle(const MoveWriter& writer)
{
    return Conversational(writer) && writer.plane() == ProgramPlane::XY;
}

double ToolHeightAfter(const ProgramLineArray& lines, int last, const MoveWriter& writer)
{
    return Conversational(writer) ? ConversationalToolHeightAfter(lines, last, VerticalSpindle(writer))
                                  : IsoToolAxisAfter(lines, last).height;
}

PlanePoint PlaneAfter(const ProgramLineArray& lines, int last, const MoveWriter& writer)
{
    return Conversational(writer) ? ConversationalPlaneAfter(lines, last, VerticalSpindle(writer))
                                  : IsoPlaneAfter(lines, last);
}

// Whether pass 2's first kept line takes the tool to a height below the top face, written as an
// absolute height (an absolute program's start height; a move along the tool axis by an increment
// says nothing of where the face is).
bool StartsBelowTopFace(const ProgramLineArray& pass2, int first2, const MoveWriter& writer)
{
    if (first2 < 0 || first2 >= pass2.size())
        return false;
    if (!Conversational(writer)) {
        const ToolAxisState state = IsoToolAxisAfter(pass2, first2);
        return state.absolute && state.height < 0;
    }
    if (pass2.at(first2).Text.contains(writer.ToolAxisAddress(Coordinates::Incremental)))
        return false;
    return ConversationalToolHeightAfter(pass2, first2, VerticalSpindle(writer)) < 0;
}

// The first retract line's words: out along X to the retract X, and the retract value on the
// plane's other axis (Y in ISO code, Z on a horizontal spindle). A conversational program holds its
// retract value in the Z word, which on a vertical spindle is the tool axis.
MoveWords RetractWords(const MoveWriter& writer, double X, double retractValue)
{
    if (VerticalSpindle(writer))
        return {X, std::nullopt, retractValue};
    return {X, retractValue, std::nullopt};
}

// Two passes of an incremental taper program. Pass 2's first kept line takes the tool from where
// pass 1 leaves it (its lines traced up to the last kept one: the loop starts, the entry, helix and
// exit arcs of each loop and the moves between the loops, never the retraction or the end lines)
// to the height at which pass 2 starts on its own. An external thread is first taken around the
// outside of the part, out to the retract X, across and in again, to the point from which pass 2's
// compensation line is counted.
void JoinTaperPasses(ProgramLineArray& pass1, ProgramLineArray& pass2, const MergeJob& job, const MoveWriter& writer,
                     const DropCounts& drop, ProgramLineArray& transit)
{
    const int lastKept1 = static_cast<int>(pass1.size()) - drop.fromPass1End - 1;
    const int first2 = drop.fromPass2Start;
    const double D = ToolHeightAfter(pass2, first2, writer) - ToolHeightAfter(pass1, lastKept1, writer);
    ProgramLine& first = pass2[first2];
    SetWordValue(first.Text, writer.ToolAxisAddress(Coordinates::Incremental), D);
    first.Head = MakeProgramLine(first.Text, first.Index).Head;
    if (job.internal)
        return;
    // Out along X to the retract X, across the plane to pass 2's side, and in along X.
    const PlanePoint from = PlaneAfter(pass1, lastKept1, writer);
    const PlanePoint to = PlaneAfter(pass2, first2 - 1, writer);
    const double X = RetractX(job);
    const auto line = [&](double dx, double dAcross) {
        transit.append(MakeProgramLine(writer.Traverse(Coordinates::Incremental, {dx, dAcross, std::nullopt}), 0));
    };
    line(X - writer.XOf(from), 0);
    line(0, writer.AcrossOf(to) - writer.AcrossOf(from));
    line(writer.XOf(to) - X, 0);
}

} // namespace

DropCounts MergeDropCounts(int controllerIndex, bool taper)
{
    const ControllerRow* row = ControllerAt(controllerIndex);
    if (!row)
        return {0, taper ? 1 : 0};
    // Pass 1 ends with four ISO lines (the retract, the tool cancel, the end word and "%") or two
    // conversational ones (the end word and "END PGM"). Pass 2 goes on after its tool line; an ISO
    // taper program has a header comment line more, while a conical conversational program lacks
    // the empty first line of a cylindrical one.
    if (row->dialect == Dialect::Heidenhain)
        return {2, row->toolLine};
    return {4, taper ? row->toolLine + 1 : row->toolLine};
}

bool KeepsPass2SpindleLine(const MergeJob& job)
{
    return IsConversationalController(job.controllerIndex) && !job.internal && !job.taper;
}

DropCounts MergeDropCounts(const MergeJob& job)
{
    DropCounts drop = MergeDropCounts(job.controllerIndex, job.taper);
    if (KeepsPass2SpindleLine(job))
        drop.fromPass2Start -= 1;
    return drop;
}

bool AnalyseIsoPasses(ProgramLineArray& pass1, ProgramLineArray& pass2, const MergeJob& job, const CycleCount& cycles,
                      PassJoint& joint, QString& missing)
{
    Layout at;
    at.depthWord = QStringLiteral("Z");
    at.retractWord = QStringLiteral("Y");
    at.tool1 = LastLine(pass1, Having("H10"));
    at.tool2 = FirstLine(pass2, Having("H10"));
    const int compensation = LastLine(pass1, Having("D60"));
    at.entry = compensation == kNotFound ? kNotFound : compensation + 1;
    at.helix = compensation == kNotFound ? kNotFound : compensation + 2;
    at.betweenMark = FirstLine(pass1, Having("G40"));
    at.retract1 = at.betweenMark;
    at.retract2 = compensation;
    at.rewriteAllowed = true;
    at.toolMarker = "H10";
    at.entryMarker = at.helixMarker = at.retract2Marker = "D60";
    at.betweenMarker = at.retract1Marker = "G40";
    return Analyse(pass1, pass2, job, cycles, at, joint, missing);
}

bool AnalyseSiemensPasses(ProgramLineArray& pass1, ProgramLineArray& pass2, const MergeJob& job,
                          const CycleCount& cycles, PassJoint& joint, QString& missing)
{
    Layout at;
    at.depthWord = QStringLiteral("Z");
    at.retractWord = QStringLiteral("Y");
    at.tool1 = FirstLine(pass1, Having("D10"));
    at.tool2 = FirstLine(pass2, Having("D10"));
    const int compensation = at.tool1 == kNotFound ? kNotFound : FirstLine(pass1, Having("D10"), at.tool1 + 1);
    at.entry = compensation == kNotFound ? kNotFound : compensation + 1;
    at.helix = compensation == kNotFound ? kNotFound : compensation + 2;
    at.betweenMark = FirstLine(pass1, Having("G40"));
    at.retract1 = at.betweenMark;
    at.retract2 = compensation;
    at.rewriteAllowed = job.internal;
    at.toolMarker = "D10";
    at.entryMarker = at.helixMarker = at.retract2Marker = "D10";
    at.betweenMarker = at.retract1Marker = "G40";
    return Analyse(pass1, pass2, job, cycles, at, joint, missing);
}

bool AnalyseHeidenhainPasses(ProgramLineArray& pass1, ProgramLineArray& pass2, const MergeJob& job,
                             const CycleCount& cycles, PassJoint& joint, QString& missing, bool isVertical)
{
    const auto spindleStart = SpindleStartLine;
    const auto retractLine = [](const ProgramLine& line) {
        return Contains(line, QStringLiteral("R0")) && !Contains(line, QStringLiteral("M3"));
    };
    Layout at;
    at.depthWord = isVertical ? QStringLiteral("IZ") : QStringLiteral("IY");
    at.retractWord = isVertical ? QStringLiteral("Z") : QStringLiteral("Y");
    // On a horizontal spindle the first retract line's Z is a plane coordinate: it keeps the Z at
    // which pass 1's last return line leaves the tool, so the tool goes straight out along X as in an
    // ISO program (the line's Y, which it does not hold, would take it diagonally across to Z0
    // below the top face of a thread cut from the top down, through the part of a large thread).
    if (!isVertical)
        at.retract1Word = QStringLiteral("Z");
    at.tool1 = LastLine(pass1, spindleStart);
    at.tool2 = FirstLine(pass2, spindleStart);
    at.entry = FirstLine(pass1, [](const ProgramLine& line) {
        return Contains(line, QStringLiteral("IPA90.0")) || Contains(line, QStringLiteral("IPA-90.0"));
    });
    if (!job.taper) {
        at.helix = FirstLine(pass1, [](const ProgramLine& line) {
            return Contains(line, QStringLiteral("IPA360.0")) || Contains(line, QStringLiteral("IPA-360.0"));
        });
        at.helixMarker = "IPA360.0";
    } else {
        // One taper turn is eight 45-degree arcs: the eighth arc line stands for the turn.
        int seen = 0;
        at.helix = FirstLine(pass1, [&seen](const ProgramLine& line) {
            if (Contains(line, QStringLiteral("IPA45.0")) || Contains(line, QStringLiteral("IPA-45.0")))
                ++seen;
            return seen == 8;
        });
        at.helixMarker = "IPA45.0 (eight times)";
    }
    at.betweenMark = FirstLine(pass1, retractLine);
    // The return line that ends pass 1: with two cycles the first one ends cycle 1, elsewhere.
    at.retract1 = LastLine(pass1, retractLine);
    at.retract2 = at.tool2;
    at.rewriteAllowed = job.internal;
    at.toolMarker = "M3";
    at.entryMarker = "IPA90.0";
    at.betweenMarker = at.retract1Marker = "R0";
    at.retract2Marker = "M3";
    return Analyse(pass1, pass2, job, cycles, at, joint, missing);
}

void AddExternalTaperRetract(ProgramLineArray& pass1, const MergeJob& job, double retractValue1, double retractValue2)
{
    const std::optional<MoveWriter> writer = WriterOf(job);
    const double X = RetractX(job);
    // Outside the controller table both lines stay empty.
    for (const double value : {retractValue1, retractValue2}) {
        const QString line =
            writer ? writer->Traverse(Coordinates::Absolute, RetractWords(*writer, X, value)) : QString();
        pass1.append(MakeProgramLine(line, static_cast<int>(pass1.size())));
    }
}

void AddExternalTaperRetractToApproach(ProgramLineArray& pass1, const MergeJob& job, double retractValue1,
                                       const PlanePoint& approach)
{
    const std::optional<MoveWriter> writer = WriterOf(job);
    if (!writer)
        return;
    const double X = RetractX(job);
    // Out to the retract X, along it to the approach point's other coordinate, and in to the point.
    const double across = writer->AcrossOf(approach);
    const QStringList lines = {
        writer->Traverse(Coordinates::Absolute, RetractWords(*writer, X, retractValue1)),
        writer->Traverse(Coordinates::Absolute, {X, across, std::nullopt}),
        writer->Traverse(Coordinates::Absolute, {writer->XOf(approach), across, std::nullopt}),
    };
    for (const QString& line : lines)
        pass1.append(MakeProgramLine(line, static_cast<int>(pass1.size())));
}

bool MergeTwoPasses(QString& resultText, const QString& pass1Text, const QString& pass2Text, const MergeJob& job,
                    const CycleCount& cycles, Refusal* refusal)
{
    const auto refuse = [refusal](const QString& why) {
        if (refusal)
            *refusal = Refusal{Message(Msg::MergeRefused).arg(why), MessageIcon::Exclamation, QString(), 0};
        return false;
    };

    ProgramLineArray pass1;
    ProgramLineArray pass2;
    SplitProgramLines(pass1Text, pass1);
    SplitProgramLines(pass2Text, pass2);

    const DropCounts drop = MergeDropCounts(job);
    if (pass1.size() <= drop.fromPass1End)
        return refuse(Message(Msg::MergePassTooShort).arg(1));
    if (pass2.size() <= drop.fromPass2Start)
        return refuse(Message(Msg::MergePassTooShort).arg(2));

    PassJoint joint;
    QString missing;
    bool analysed = true;
    const ControllerRow* row = ControllerAt(job.controllerIndex);
    const std::optional<MoveWriter> writer = WriterOf(job);
    try {
        if (!row) {
            // No controller of the table: nothing to read.
        } else if (row->dialect == Dialect::Heidenhain) {
            analysed = AnalyseHeidenhainPasses(pass1, pass2, job, cycles, joint, missing, VerticalSpindle(*writer));
        } else if (QLatin1String(row->compensationWord) == QLatin1String(row->lengthOffsetWord)) {
            // The adaptation gave the tool line and the compensation lines one word.
            analysed = AnalyseSiemensPasses(pass1, pass2, job, cycles, joint, missing);
        } else {
            analysed = AnalyseIsoPasses(pass1, pass2, job, cycles, joint, missing);
        }
    } catch (const ValueRefused& refused) {
        return refuse(refused.description());
    }
    if (!analysed)
        return refuse(missing);

    // Pass 2 goes on with the line after its tool line: the lines dropped must end there.
    // A conversational pass 2 that keeps its spindle line goes on with that line.
    if (row) {
        const QString marker = QString::fromLatin1(row->lengthOffsetWord);
        const int toolLine = Conversational(*writer)
            ? FirstLine(pass2, SpindleStartLine)
            : FirstLine(pass2, [&marker](const ProgramLine& line) { return Contains(line, marker); });
        const int expected = KeepsPass2SpindleLine(job) ? drop.fromPass2Start : drop.fromPass2Start - 1;
        if (toolLine != expected)
            return refuse(Message(Msg::MergeToolLineNot).arg(expected + 1));
    }

    ProgramLineArray transit;
    if (job.taper && job.incremental && writer)
        JoinTaperPasses(pass1, pass2, job, *writer, drop, transit);

    // Pass 2 of a thread cut from the bottom up starts below the top face: the tool is taken to
    // pass 2's approach point first, outside the part, and goes down there as in pass 1.
    const bool toApproach = NeedsRetract(job) && writer && StartsBelowTopFace(pass2, drop.fromPass2Start, *writer);
    const PlanePoint approach = toApproach ? PlaneAfter(pass2, drop.fromPass2Start - 1, *writer) : PlanePoint{};

    pass1.remove(pass1.size() - drop.fromPass1End, drop.fromPass1End);
    pass2.remove(0, drop.fromPass2Start);
    pass1.append(transit);

    if (toApproach)
        AddExternalTaperRetractToApproach(pass1, job, joint.retractValue1, approach);
    else if (NeedsRetract(job))
        AddExternalTaperRetract(pass1, job, joint.retractValue1, joint.retractValue2);

    ProgramLineArray merged;
    merged.reserve(pass1.size() + pass2.size());
    merged.append(pass1);
    merged.append(pass2);
    for (int k = 0; k < merged.size(); ++k)
        merged[k].Index = k;
    JoinProgramLines(resultText, merged);
    return true;
}

MergeJob MergeJobOf(const JobValues& values)
{
    MergeJob job;
    job.controllerIndex = values.controllerIndex;
    job.pathType = values.pathType;
    job.internal = values.ei == QStringLiteral("I");
    job.taper = values.taper;
    job.incremental = values.incremental;
    job.inch = values.measurementUnits == kInch;
    job.majorDia = values.majorDia;
    job.shankDiameter = values.shankDiameter;
    job.toolDiameter = values.d2;
    return job;
}

} // namespace zq
