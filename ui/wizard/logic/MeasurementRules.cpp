#include "ui/wizard/logic/MeasurementRules.h"

#include "core/NumberText.h"
#include "core/ProgramConstants.h"
#include "core/VbNumbers.h"

namespace zq {

std::optional<double> TextNumber(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    double value = 0.0;
    if (!TryParseLocaleNumber(text, &value))
        return std::nullopt;
    return value;
}

double LeadingNumber(const QString& text)
{
    // Either separator is taken as the decimal point; a sign is read, as the taper's -1 needs.
    QString period = text;
    period.replace(QLatin1Char(','), QLatin1Char('.'));
    return Val(period);
}

bool IsMissingValue(const QString& text)
{
    const std::optional<double> value = TextNumber(text);
    return !value || *value == 0.0;
}

bool IsLoneSeparator(const QString& text)
{
    const QString t = text.trimmed();
    return t == QStringLiteral(".") || t == QStringLiteral(",");
}

QString LengthDisplay(double millimetres, bool metricUnits)
{
    if (metricUnits)
        return FormatNumber(millimetres, u"##0.###");
    return FormatNumber(millimetres / kMmPerInch, u"##0.####");
}

double ToMillimetres(double typed, bool metricUnits)
{
    return metricUnits ? typed : typed * kMmPerInch;
}

MeasureFamily MeasureFamilyOf(const QString& standard, bool taper)
{
    if (standard == QStringLiteral("OTHER CONICAL"))
        return MeasureFamily::OtherConical;
    if (standard == QStringLiteral("OTHER"))
        return MeasureFamily::OtherParallel;
    return taper ? MeasureFamily::Conical : MeasureFamily::Parallel;
}

MeasureLayout LayoutOf(MeasureFamily family)
{
    switch (family) {
    case MeasureFamily::OtherConical:
        return {false, false, true, QStringLiteral("Do"), 0, 1284, 1680, 1245, 2580};
    case MeasureFamily::Conical:
        return {true, true, false, QStringLiteral("N.T.S."), 1284, -1, 1245, 1800, 1680};
    case MeasureFamily::OtherParallel:
        return {false, false, true, QStringLiteral("Do"), 0, 1284, 1700, 1250, 2150};
    case MeasureFamily::Parallel:
        break;
    }
    return {true, false, false, QStringLiteral("Do"), 1284, -1, 1245, 1680, 1680};
}

bool NextRuleAllows(const NextRuleInput& in)
{
    if (!in.pitchChosen) {
        if (in.pitchListVisible)
            return false;
        return !(IsMissingValue(in.typedPitch) || IsMissingValue(in.majorDia) || IsMissingValue(in.minorDia)
                 || IsMissingValue(in.length) || in.materialRow == -1);
    }
    if (IsMissingValue(in.length) || in.materialRow == -1)
        return false;
    if (!in.conical)
        return !IsMissingValue(in.majorDia);
    return in.nominalSizeChosen;
}

} // namespace zq
