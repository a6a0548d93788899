#include "transform/MergeTwoPasses.h"

#include "core/Controllers.h"
#include "core/JobState.h"
#include "core/ProgramMessages.h"
#include "core/VbNumbers.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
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

QString RetractNumber(double value)
{
    return FormatNumber(value, u"0.0###", u".");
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

bool Conversational(const MergeJob& job)
{
    return job.controllerIndex == 3 || job.controllerIndex == 4;
}

double ToolHeightAfter(const ProgramLineArray& lines, int last, const MergeJob& job)
{
    return Conversational(job) ? ConversationalToolHeightAfter(lines, last, job.controllerIndex == 4)
                               : IsoToolAxisAfter(lines, last).height;
}

PlanePoint PlaneAfter(const ProgramLineArray& lines, int last, const MergeJob& job)
{
    return Conversational(job) ? ConversationalPlaneAfter(lines, last, job.controllerIndex == 4)
                               : IsoPlaneAfter(lines, last);
}

// Whether pass 2's first kept line takes the tool to a height below the top face, written as an
// absolute height (an absolute program's start height; a move along the tool axis by an increment
// says nothing of where the face is).
bool StartsBelowTopFace(const ProgramLineArray& pass2, int first2, const MergeJob& job)
{
    if (first2 < 0 || first2 >= pass2.size())
        return false;
    if (!Conversational(job)) {
        const ToolAxisState state = IsoToolAxisAfter(pass2, first2);
        return state.absolute && state.height < 0;
    }
    const bool vertical = job.controllerIndex == 4;
    const QString& text = pass2.at(first2).Text;
    if (text.contains(vertical ? QLatin1String("IZ") : QLatin1String("IY")))
        return false;
    return ConversationalToolHeightAfter(pass2, first2, vertical) < 0;
}

// One incremental move across the tool axis: along the plane's first and second axis.
QString TransitLine(const MergeJob& job, double first, double second)
{
    if (!Conversational(job))
        return QStringLiteral("X") + RetractNumber(first) + QStringLiteral(" Y") + RetractNumber(second);
    if (job.controllerIndex == 4)
        return QStringLiteral("L IX") + RetractNumber(first) + QStringLiteral(" IY") + RetractNumber(second)
            + QStringLiteral(" FMAX");
    // Horizontal spindle: the plane is Z-X.
    return QStringLiteral("L IX") + RetractNumber(second) + QStringLiteral(" IZ") + RetractNumber(first)
        + QStringLiteral(" FMAX");
}

// Two passes of an incremental taper program. Pass 2's first kept line takes the tool from where
// pass 1 leaves it (its lines traced up to the last kept one: the loop starts, the entry, helix and
// exit arcs of each loop and the moves between the loops, never the retraction or the end lines)
// to the height at which pass 2 starts on its own. An external thread is first taken around the
// outside of the part, out to the retract X, across and in again, to the point from which pass 2's
// compensation line is counted.
void JoinTaperPasses(ProgramLineArray& pass1, ProgramLineArray& pass2, const MergeJob& job, const DropCounts& drop,
                     const QString& depthWord, ProgramLineArray& transit)
{
    const int lastKept1 = static_cast<int>(pass1.size()) - drop.fromPass1End - 1;
    const int first2 = drop.fromPass2Start;
    const double D = ToolHeightAfter(pass2, first2, job) - ToolHeightAfter(pass1, lastKept1, job);
    ProgramLine& first = pass2[first2];
    SetWordValue(first.Text, depthWord, D);
    first.Head = MakeProgramLine(first.Text, first.Index).Head;
    if (job.internal)
        return;
    // Whether the retract is written along the plane's first or second axis: X is the first axis
    // of an ISO or vertical program, the second of a horizontal one.
    const bool xFirst = job.controllerIndex != 3;
    const PlanePoint from = PlaneAfter(pass1, lastKept1, job);
    const PlanePoint to = PlaneAfter(pass2, first2 - 1, job);
    const double X = RetractX(job);
    const double fromX = xFirst ? from.first : from.second;
    const double fromOther = xFirst ? from.second : from.first;
    const double toX = xFirst ? to.first : to.second;
    const double toOther = xFirst ? to.second : to.first;
    const auto line = [&](double dx, double dOther) {
        const QString text = xFirst ? TransitLine(job, dx, dOther) : TransitLine(job, dOther, dx);
        transit.append(MakeProgramLine(text, 0));
    };
    line(X - fromX, 0);
    line(0, toOther - fromOther);
    line(toX - X, 0);
}

} // namespace

DropCounts MergeDropCounts(int controllerIndex, bool taper)
{
    switch (controllerIndex) {
    case 0:
    case 5:
        return {4, taper ? 6 : 5};
    case 1:
        return {4, taper ? 7 : 6};
    case 2:
    case 6:
        return {4, taper ? 5 : 4};
    case 3:
    case 4:
        // A cylindrical conversational program begins with an empty line, a conical one does not.
        return {2, 6};
    default:
        return {0, taper ? 1 : 0};
    }
}

bool KeepsPass2SpindleLine(const MergeJob& job)
{
    return (job.controllerIndex == 3 || job.controllerIndex == 4) && !job.internal && !job.taper;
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
    const double X = RetractX(job);
    QString first;
    QString second;
    switch (job.controllerIndex) {
    case 3:
    case 4:
        first = QStringLiteral("L X") + RetractNumber(X) + QStringLiteral(" Z") + RetractNumber(retractValue1)
            + QStringLiteral(" FMAX");
        second = QStringLiteral("L X") + RetractNumber(X) + QStringLiteral(" Z") + RetractNumber(retractValue2)
            + QStringLiteral(" FMAX");
        break;
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
        first = QStringLiteral("X") + RetractNumber(X) + QStringLiteral(" Y") + RetractNumber(retractValue1);
        second = QStringLiteral("X") + RetractNumber(X) + QStringLiteral(" Y") + RetractNumber(retractValue2);
        break;
    default:
        break;
    }
    pass1.append(MakeProgramLine(first, static_cast<int>(pass1.size())));
    pass1.append(MakeProgramLine(second, static_cast<int>(pass1.size())));
}

void AddExternalTaperRetractToApproach(ProgramLineArray& pass1, const MergeJob& job, double retractValue1,
                                       const PlanePoint& approach)
{
    const double X = RetractX(job);
    QStringList lines;
    switch (job.controllerIndex) {
    case 3:
        // Horizontal spindle: the plane is Z-X, the approach point's Z is its first coordinate.
        lines << QStringLiteral("L X") + RetractNumber(X) + QStringLiteral(" Z") + RetractNumber(retractValue1)
                + QStringLiteral(" FMAX")
              << QStringLiteral("L X") + RetractNumber(X) + QStringLiteral(" Z") + RetractNumber(approach.first)
                + QStringLiteral(" FMAX")
              << QStringLiteral("L X") + RetractNumber(approach.second) + QStringLiteral(" Z")
                + RetractNumber(approach.first) + QStringLiteral(" FMAX");
        break;
    case 4:
        // Vertical spindle: the first line is the one of every external taper thread (its Z is
        // the tool axis); then across in Y and in along X.
        lines << QStringLiteral("L X") + RetractNumber(X) + QStringLiteral(" Z") + RetractNumber(retractValue1)
                + QStringLiteral(" FMAX")
              << QStringLiteral("L X") + RetractNumber(X) + QStringLiteral(" Y") + RetractNumber(approach.second)
                + QStringLiteral(" FMAX")
              << QStringLiteral("L X") + RetractNumber(approach.first) + QStringLiteral(" Y")
                + RetractNumber(approach.second) + QStringLiteral(" FMAX");
        break;
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
        lines << QStringLiteral("X") + RetractNumber(X) + QStringLiteral(" Y") + RetractNumber(retractValue1)
              << QStringLiteral("X") + RetractNumber(X) + QStringLiteral(" Y") + RetractNumber(approach.second)
              << QStringLiteral("X") + RetractNumber(approach.first) + QStringLiteral(" Y")
                + RetractNumber(approach.second);
        break;
    default:
        return;
    }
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
    try {
        switch (job.controllerIndex) {
        case 0:
        case 1:
        case 5:
            analysed = AnalyseIsoPasses(pass1, pass2, job, cycles, joint, missing);
            break;
        case 2:
        case 6:
            analysed = AnalyseSiemensPasses(pass1, pass2, job, cycles, joint, missing);
            break;
        case 3:
        case 4:
            analysed = AnalyseHeidenhainPasses(pass1, pass2, job, cycles, joint, missing, job.controllerIndex == 4);
            break;
        default:
            break;
        }
    } catch (const ValueRefused& refused) {
        return refuse(refused.description());
    }
    if (!analysed)
        return refuse(missing);

    // Pass 2 goes on with the line after its tool line: the lines dropped must end there.
    // A conversational pass 2 that keeps its spindle line goes on with that line.
    if (job.controllerIndex >= 0 && job.controllerIndex <= 6) {
        const bool conversational = IsConversationalController(job.controllerIndex);
        const QString marker = LengthOffsetWord(job.controllerIndex);
        const int toolLine = conversational
            ? FirstLine(pass2, SpindleStartLine)
            : FirstLine(pass2, [&marker](const ProgramLine& line) { return Contains(line, marker); });
        const int expected = KeepsPass2SpindleLine(job) ? drop.fromPass2Start : drop.fromPass2Start - 1;
        if (toolLine != expected)
            return refuse(Message(Msg::MergeToolLineNot).arg(expected + 1));
    }

    ProgramLineArray transit;
    if (job.taper && job.incremental && job.controllerIndex >= 0 && job.controllerIndex <= 6) {
        const QString depthWord = job.controllerIndex == 3 ? QStringLiteral("IY")
            : job.controllerIndex == 4                      ? QStringLiteral("IZ")
                                                            : QStringLiteral("Z");
        JoinTaperPasses(pass1, pass2, job, drop, depthWord, transit);
    }

    // Pass 2 of a thread cut from the bottom up starts below the top face: the tool is taken to
    // pass 2's approach point first, outside the part, and goes down there as in pass 1.
    const bool toApproach = NeedsRetract(job) && job.controllerIndex >= 0 && job.controllerIndex <= 6
        && StartsBelowTopFace(pass2, drop.fromPass2Start, job);
    const PlanePoint approach = toApproach ? PlaneAfter(pass2, drop.fromPass2Start - 1, job) : PlanePoint{};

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

MergeJob CurrentMergeJob()
{
    const JobState& state = Job();
    const clsThread& thread = ThreadData();
    MergeJob job;
    job.controllerIndex = state.ControllerIndex;
    job.pathType = state.PathType;
    job.internal = thread.EI() == QStringLiteral("I");
    job.taper = thread.Taper();
    job.incremental = OperationData().CoordinatesType() == 1;
    job.inch = state.MeasurementUnits == kInch;
    job.majorDia = thread.MajorDia();
    job.shankDiameter = ToolingData().ShankDiameter();
    job.toolDiameter = ToolingData().D2();
    return job;
}

} // namespace zq
