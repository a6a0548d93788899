#include "model/EntryGeometry.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"

#include <cmath>

namespace zq {

namespace {
// Enough steps of 0.05 mm for any thread a machine can hold (500 km of clearance).
constexpr long kClearanceStepLimit = 10'000'000;
} // namespace

double ExternalEntryDepth(double MajorDia, double MinorDia)
{
    double dX = (MajorDia - MinorDia) / 2;
    if (dX > 1)
        dX = 1;
    else if (!(dX > 0.001))
        dX = 9999;
    return dX;
}

double TangentTerm(double Ro, double u, double rt)
{
    return (Ro - 2 * u) * 2 * rt + rt * rt - Ro * Ro + 2 * u * u;
}

double TangentEntryRadius(double Ro, double rt, double T)
{
    return (Ro + rt - CheckedRoot(T)) / 2;
}

double CheckedRoot(double value)
{
    return value < 0 ? 0.0 : std::sqrt(value);
}

double SearchInternalClearance(double Ri, double Ro, double rt, double c)
{
    if (!std::isfinite(Ri) || !std::isfinite(Ro) || !std::isfinite(rt) || !std::isfinite(c))
        throw ValueRefused(Message(Msg::DiametersNotNumbers));
    // The term equals 2(s - rt)^2 - (Ro - rt)^2 and grows as c falls, so the search ends.
    for (long step = 0;; ++step) {
        const double s = Ri - c;
        const double T = TangentTerm(Ro, s, rt);
        if (T >= 0)
            return c;
        if (step == kClearanceStepLimit)
            throw ValueRefused(Message(Msg::NoStartClearance));
        c = c - 0.05;
    }
}

void LowerRadiiToThreadBottom(double* Ro, double* Ri)
{
    const clsThread& thread = ThreadData();
    const clsOperation& operation = OperationData();
    const QString rl = thread.RL();
    const QString method = operation.Method();
    const bool bottomUp = (rl == QStringLiteral("R") && method == QStringLiteral("Climb"))
        || (rl == QStringLiteral("L") && method == QStringLiteral("Conventional"));
    if (!bottomUp)
        return;
    const double taperValue = Job().TaperValue;
    const double q = operation.Q();
    double drop = 0.0;
    if (q == 1 || q == 2) {
        const double P = thread.PitchMM();
        if (taperValue == 0)
            throw ValueRefused(Message(Msg::TaperValueZero));
        drop = q * P / taperValue;
    } else if (q == 3) {
        const double P = thread.PitchMM();
        if (taperValue == 0)
            throw ValueRefused(Message(Msg::TaperValueZero));
        drop = (1 / taperValue) * P * (operation.TEETH() + 1);
    } else {
        return;
    }
    *Ro = *Ro - drop;
    *Ri = *Ri - drop;
}

double CalculateClearanceForTool(double ToolDiameter, double OuterDiameter)
{
    const clsThread& thread = ThreadData();
    if (thread.EI() == QStringLiteral("I")) {
        double Ri = thread.MinorDia() / 2;
        const double rt = ToolDiameter / 2;
        double Ro = 0.0;
        if (thread.Taper()) {
            Ro = thread.MajorDia() / 2;
            LowerRadiiToThreadBottom(&Ro, &Ri);
        } else {
            Ro = OuterDiameter / 2;
        }
        const double c = SearchInternalClearance(Ri, Ro, rt, (thread.MinorDia() - ToolDiameter) / 2);
        return c > 1 ? 1 : c;
    }
    const double c = (thread.MajorDia() - thread.MinorDia()) * 0.8 / 2;
    return c > 1 ? 1 : c;
}

std::optional<double> CalculateEntryZAdvance(double ToolDiameter, EntryMessage message)
{
    const clsThread& thread = ThreadData();
    const QString ei = thread.EI();
    double dX = 0.0;
    if (ei == QStringLiteral("E"))
        dX = ExternalEntryDepth(thread.MajorDia(), thread.MinorDia());
    const double Ri = thread.MinorDia() / 2;
    const double Ro = thread.MajorDia() / 2;
    const double rt = ToolDiameter / 2;
    const double CL = CalculateClearanceForTool(ToolDiameter, thread.MajorDia());

    double angle = 0.0;
    if (ei == QStringLiteral("I")) {
        const double u = Ri - CL;
        const double T = TangentTerm(Ro, u, rt);
        if (static_cast<float>(T) < 0.0f) {
            if (message == EntryMessage::Show)
                ShowMessage(GetText(1114), MessageIcon::Critical);
            return std::nullopt;
        }
        const double Re = TangentEntryRadius(Ro, rt, T);
        if (Ro - Re == 0)
            return std::nullopt;
        angle = std::atan(Re / (Ro - Re));
    } else if (dX == 0) {
        // A thread that is neither internal nor external has no entry arc.
        return std::nullopt;
    }
    // The entry angle of an external thread is not settled: its advance counts as 0.
    return thread.PitchMM() * angle / kTwoPiSevenDecimals;
}

std::optional<double> CalculateCoolantToolLe(double ShankDiameter, double ToolDiameter, double L1,
                                             EntryMessage message)
{
    (void)ShankDiameter;
    const std::optional<double> advance = CalculateEntryZAdvance(ToolDiameter, message);
    if (!advance)
        return std::nullopt;
    return L1 - *advance;
}

} // namespace zq
