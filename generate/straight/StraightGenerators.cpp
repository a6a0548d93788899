/*
 * Reads the thread inputs from the cutting data, computes the straight geometry, turns a failed
 * check into a refusal, computes the cutting time and lets WriteStraightBlock fill a copy of the
 * caller's text. The metric and inch entry points differ only in the unit flag they pass. A
 * ValueRefused thrown while reading or computing becomes a critical refusal with text id 0.
 * Outcome becomes Generated only when a block wrote.
 */
#include "generate/straight/StraightGenerators.h"

#include "core/ILanguageManager.h"
#include "generate/straight/StraightBlocks.h"
#include "model/CuttingData.h"
#include "model/ValueRefused.h"

namespace zq {

namespace {

// The inputs, read once in the frame's order (several reads refresh their summary line).
StraightInputs ReadInputs(const CuttingData& data, bool inch)
{
    const JobValues& job = data.job();
    StraightInputs in;
    in.EI = job.ei;
    in.MajorDia = job.majorDia;
    in.MinorDia = job.minorDia;
    in.Ro1Dia = job.ro1Dia;
    in.PitchMM = data.PitchMM();
    in.RL = job.rl;
    in.Length = job.length;
    in.D2 = job.d2;
    in.Le = job.le;
    in.CL_Clearance = data.CL();
    in.Method = job.method;
    in.CYCLES = data.Cycles();
    in.N_SpindleSpeed = data.N();
    in.F2_FeedAtToolCentre = data.F2();
    in.Zr_ZAxisRetraction = job.zr;
    in.F2_ApproachFeedAtToolCenter = data.F2a();
    in.PathType = job.pathType;
    in.IsHeidenhain = job.isHeidenhain;
    in.Inch = inch;
    return in;
}

// A clearance that is too big gets no icon, a radial depth that is too small an exclamation, and
// any other failed check a critical icon.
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
    result.Refused = Refusal{message, icon, QString(), textId};
    return result;
}

StraightResult GenerateStraightProgram(QString& text, const CuttingData& data, bool inch)
{
    StraightInputs in;
    StraightGeometry g;
    double cuttingTime = 0;
    try {
        in = ReadInputs(data, inch);
        g = ComputeStraightGeometry(in);
        if (g.Check != StraightCheck::Passed) {
            // A check with text id 0 falls back to a text of its own: the entry-through-stock text
            // for that check, the unmillable text for any other.
            const int id = StraightCheckTextId(g.Check);
            const QString own = g.Check == StraightCheck::EntryThroughStock ? EntryThroughStockText()
                                                                             : UnmillableText();
            return Refuse(id, id ? GetText(id) : own, IconOf(g.Check));
        }
        cuttingTime = data.CuttingTime(g.EntryAngleDeg, g.Re_RadiusOfTangentEntrance, g.HelixRadius, g.ToolRadius,
                                       g.EntryStartX, g.EntryStartY);
    } catch (const ValueRefused& refused) {
        // A value of the records that cannot be had: nothing is stored and nothing written.
        return Refuse(0, refused.description(), MessageIcon::Critical);
    }

    // The block writes into a copy, so the caller's text changes only when a block ran.
    ProgramLines lines(text);
    StraightResult result;
    result.CuttingTime = cuttingTime;
    result.Cycles = in.CYCLES;
    // Cutting time and cycle count are already set, so the caller gets them even when no block
    // matches.
    if (WriteStraightBlock(in, g, lines)) {
        text = lines.Take();
        result.Outcome = StraightOutcome::Generated;
    }
    return result;
}

} // namespace

StraightResult GenerateStraightProgramMetric(QString& text, const CuttingData& data)
{
    return GenerateStraightProgram(text, data, false);
}

StraightResult GenerateStraightProgramInch(QString& text, const CuttingData& data)
{
    return GenerateStraightProgram(text, data, true);
}

} // namespace zq
