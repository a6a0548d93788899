#include "generate/straight/StraightGenerators.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "generate/straight/StraightBlocks.h"
#include "model/CuttingTime.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"

namespace zq {

namespace {

// The inputs, read once in the frame's order (several reads rewrite their summary line).
StraightInputs ReadInputs(bool inch)
{
    StraightInputs in;
    clsThread& thread = ThreadData();
    in.EI = thread.EI();
    in.MajorDia = thread.MajorDia();
    in.MinorDia = thread.MinorDia();
    in.Ro1Dia = thread.Ro1Dia();
    in.PitchMM = thread.PitchMM();
    in.RL = thread.RL();
    in.Length = thread.Length();
    clsTooling& tooling = ToolingData();
    in.D2 = tooling.D2();
    in.Le = tooling.Le();
    clsOperation& operation = OperationData();
    in.CL_Clearance = operation.CL_Clearance();
    in.Method = operation.Method();
    in.CYCLES = operation.CYCLES();
    in.N_SpindleSpeed = operation.N_SpindleSpeed();
    in.F2_FeedAtToolCentre = operation.F2_FeedAtToolCentre();
    in.Zr_ZAxisRetraction = operation.Zr_ZAxisRetraction();
    in.F2_ApproachFeedAtToolCenter = operation.F2_ApproachFeedAtToolCenter();
    in.PathType = Job().PathType;
    in.IsHeidenhain = Job().IsHeidenhain;
    in.Inch = inch;
    return in;
}

MessageIcon IconOf(StraightCheck check)
{
    switch (check) {
    case StraightCheck::ClearanceTooBig:
        return MessageIcon::None;
    case StraightCheck::RadialDepthTooSmall:
        return MessageIcon::Exclamation;
    default:
        return MessageIcon::Critical;
    }
}

StraightResult Refuse(int textId, const QString& message, MessageIcon icon)
{
    StraightResult result;
    result.Outcome = StraightOutcome::Refused;
    result.TextId = textId;
    result.Message = message;
    result.Refused = Refusal{message, icon, QString(), textId};
    return result;
}

StraightResult GenerateStraightProgram(QString& text, bool inch)
{
    StraightInputs in;
    StraightGeometry g;
    double cuttingTime = 0;
    try {
        in = ReadInputs(inch);
        g = ComputeStraightGeometry(in);
        if (g.Check != StraightCheck::Passed) {
            const int id = StraightCheckTextId(g.Check);
            const QString own = g.Check == StraightCheck::EntryThroughStock ? EntryThroughStockText()
                                                                             : UnmillableText();
            return Refuse(id, id ? GetText(id) : own, IconOf(g.Check));
        }
        cuttingTime = CalculateCuttingTime(g.EntryAngleDeg, g.Re_RadiusOfTangentEntrance, g.HelixRadius,
                                           g.ToolRadius, g.EntryStartX, g.EntryStartY);
    } catch (const ValueRefused& refused) {
        // A value of the records that cannot be had: nothing is stored and nothing written.
        return Refuse(0, refused.description(), MessageIcon::Critical);
    }

    // The block writes into a copy, so the caller's text changes only when a block ran.
    ProgramLines lines(text);
    StraightResult result;
    result.CuttingTime = cuttingTime;
    result.Cycles = in.CYCLES;
    if (WriteStraightBlock(in, g, lines)) {
        text = lines.Take();
        result.Outcome = StraightOutcome::Generated;
    }
    return result;
}

} // namespace

StraightResult GenerateStraightProgramMetric(QString& text)
{
    return GenerateStraightProgram(text, false);
}

StraightResult GenerateStraightProgramInch(QString& text)
{
    return GenerateStraightProgram(text, true);
}

} // namespace zq
