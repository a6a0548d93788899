#include "generate/finish/TypedConical.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/Version.h"
#include "model/clsThread.h"

#include <cmath>

namespace zq {

bool HasTypedConicalDiameters(const QString& standard)
{
    return standard == QLatin1String("OTHER CONICAL");
}

TypedConicalFault CheckTypedConicalValues(const TypedConicalValues& v)
{
    const auto usable = [](double value) { return std::isfinite(value) && value > 0; };
    if (!usable(v.majorDia) || !usable(v.minorDia) || !usable(v.pitchMM))
        return TypedConicalFault::MissingValue;
    if (!(v.minorDia < v.majorDia))
        return TypedConicalFault::DiNotBelowDo;
    if (!(std::isfinite(v.taper) && v.taper > 0))
        return TypedConicalFault::TaperNotAbove0;
    return TypedConicalFault::None;
}

bool CheckTypedConicalInputs()
{
    const clsThread& thread = ThreadData();
    if (!HasTypedConicalDiameters(thread.Standard()))
        return true;
    TypedConicalValues values;
    values.majorDia = thread.MajorDia();
    values.minorDia = thread.MinorDia();
    values.taper = Job().TaperValue;
    values.pitchMM = thread.PitchMM();
    switch (CheckTypedConicalValues(values)) {
    case TypedConicalFault::None:
        return true;
    case TypedConicalFault::MissingValue:
        // The message the wizard gives for a field of the measurements page it cannot read.
        ShowMessage(GetText(1185) + QStringLiteral("\n") + GetText(1140) + QStringLiteral("\n") + GetText(1143),
                    MessageIcon::Exclamation, GetProductName());
        return false;
    case TypedConicalFault::DiNotBelowDo:
        ShowMessage(GetText(1081), MessageIcon::Critical, GetText(1110));
        return false;
    case TypedConicalFault::TaperNotAbove0:
        ShowMessage(GetText(1167), MessageIcon::Critical, GetProductName());
        return false;
    }
    return false;
}

} // namespace zq
