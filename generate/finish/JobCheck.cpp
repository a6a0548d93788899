#include "generate/finish/JobCheck.h"

#include "core/Controllers.h"
#include "core/ILanguageManager.h"
#include "core/JobEnums.h"
#include "core/JobState.h"
#include "core/ProgramConstants.h"
#include "core/Version.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/RetractionHeight.h"
#include "model/clsTooling.h"

#include <cmath>

namespace zq {

namespace {

bool Positive(double value)
{
    return std::isfinite(value) && value > 0;
}

bool NotNegative(double value)
{
    return std::isfinite(value) && value >= 0;
}

// "There is a problem with one of the fields:" with the field's label, as the pages say it.
Refusal FieldProblem(int labelTextId)
{
    return Refusal{GetText(1185) + QStringLiteral("\n") + GetText(labelTextId) + QStringLiteral("\n") + GetText(1143),
                   MessageIcon::Exclamation, GetProductName(), 1185};
}

Refusal Warning(int textId)
{
    return Refusal{GetText(textId), MessageIcon::Exclamation, GetProductName(), textId};
}

// The operation step's rule for an entry feed in percent.
std::optional<Refusal> CheckPercent(double value)
{
    if (!std::isfinite(value))
        return Warning(1116);
    if (value == 0)
        return Warning(1223);
    if (value < 0)
        return Warning(1224);
    if (value > 100)
        return Warning(1225);
    return std::nullopt;
}

} // namespace

std::optional<Refusal> CheckJobValues(const JobValues& job)
{
    // The choices of the first steps: units, thread type, controller, path.
    if (!UnitsOf(job.measurementUnits))
        return FieldProblem(1045);
    if ((job.ei != QLatin1String("I") && job.ei != QLatin1String("E")) || !HandOf(job.rl))
        return Warning(1145);
    if (job.controllerIndex < 0 || job.controllerIndex >= kControllerCount
        || ControllerIndexOf(job.controllerName) != job.controllerIndex)
        return FieldProblem(1060);
    if (job.pathType != kPathContinues && job.pathType != kPathInterrupted)
        return FieldProblem(1266);
    // The measurements step: pitch, Do, Di and the length, all above 0; a taper that is a number.
    // No pitch is longer than the longest length a program is written for: a typed pitch of 1e300
    // wrote helix lines of hundreds of digits.
    if (!Positive(job.pitchMM) || !Positive(job.majorDia) || !Positive(job.minorDia) || !Positive(job.length)
        || job.pitchMM > kLargestLengthMM || (job.taper && !std::isfinite(job.taperValue)))
        return FieldProblem(1140);
    if (job.taper && job.taperValue > kLargestTaperValue)
        return FieldProblem(1237);
    // The tooling step.
    if (!Positive(job.d2) || !Positive(job.le))
        return Warning(1144);
    // A tool wider than the bore cannot enter an internal thread: the rule the step applies to a
    // tool described by hand holds for every tool.
    if (job.ei == QLatin1String("I") && job.minorDia < job.d2)
        return Warning(1071);
    if (!NotNegative(job.l1) || job.l1 > kLargestLengthMM)
        return FieldProblem(1251);
    if (!NotNegative(job.shankDiameter))
        return FieldProblem(1253);
    if (job.numberOfInserts < 1)
        return FieldProblem(1248);
    if (job.effectiveInserts < 0)
        return FieldProblem(1249);
    // The chamfer step offers two choices; another text would silently mean no chamfer.
    if (!ChamferPathOf(job.chamferPathType))
        return FieldProblem(1254);
    // The operation step, in the order its Finish checks them.
    if (!MethodOf(job.method))
        return FieldProblem(1260);
    if (const auto refused = CheckPercent(job.entranceFeedPercent))
        return refused;
    if (const auto refused = CheckPercent(job.approach))
        return refused;
    if (!Positive(job.feedPerTooth))
        return Warning(1226);
    if (!Positive(job.cuttingSpeed))
        return FieldProblem(1261);
    // A retraction the program would write as zero is no retraction.
    if (!Positive(job.zr) || job.zr > kLargestRetraction
        || !RetractionWrittenAboveZero(job.zr, job.measurementUnits == kInch, job.taper))
        return FieldProblem(1264);
    return std::nullopt;
}

} // namespace zq
