#include "transform/MergeTwoPasses.h"

#include "core/Controllers.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/VbNumbers.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"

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
    return QStringLiteral("pass %1 has no line with \"%2\"").arg(pass).arg(QString::fromLatin1(marker));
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
        found.retractValue1 = GetWordValue(pass1.at(at.retract1).Text, at.retractWord);
        found.retractValue2 = GetWordValue(pass2.at(at.retract2).Text, at.retractWord);
    }

    const bool rewrite = at.rewriteAllowed && job.incremental;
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
    at.retract1 = at.betweenMark;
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
    // The shank diameter is held in millimetres like the major diameter; the whole distance is
    // brought to inches at once.
    double X = job.shankDiameter / 2 + job.majorDia / 2 + 5;
    if (job.inch)
        X = X / 25.4;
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

bool MergeTwoPasses(QString& resultText, const QString& pass1Text, const QString& pass2Text, const MergeJob& job,
                    const CycleCount& cycles)
{
    const auto refuse = [](const QString& why) {
        ShowMessage(QStringLiteral("The two radial passes cannot be merged: %1.").arg(why), MessageIcon::Exclamation);
        return false;
    };

    ProgramLineArray pass1;
    ProgramLineArray pass2;
    SplitProgramLines(pass1Text, pass1);
    SplitProgramLines(pass2Text, pass2);

    const DropCounts drop = MergeDropCounts(job);
    if (pass1.size() <= drop.fromPass1End)
        return refuse(QStringLiteral("pass 1 is too short"));
    if (pass2.size() <= drop.fromPass2Start)
        return refuse(QStringLiteral("pass 2 is too short"));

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
            return refuse(QStringLiteral("the tool line of pass 2 is not line %1").arg(expected + 1));
    }

    pass1.remove(pass1.size() - drop.fromPass1End, drop.fromPass1End);
    pass2.remove(0, drop.fromPass2Start);

    if (NeedsRetract(job))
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
    return job;
}

bool MergeTwoPasses(QString& resultText, const QString& pass1Text, const QString& pass2Text)
{
    return MergeTwoPasses(resultText, pass1Text, pass2Text, CurrentMergeJob(), [] { return OperationData().CYCLES(); });
}

} // namespace zq
