#include "generate/straight/ProgramWriter.h"

#include "core/ProgramConstants.h"
#include "core/VbNumbers.h"

namespace zq {

QString ProgramNumbers::Length(double mm) const
{
    if (m_unit == ProgramUnit::Metric)
        return FormatNumber(mm, u"#####0.000");
    // Both inch dialects write four decimals: the helix, the arcs and the steps between cycles
    // are incremental, and with three decimals their roundings add up to a wrong lead.
    return FormatNumber(mm / kMmPerInch, u"######0.0000");
}

QString ProgramNumbers::Feed(double mmPerMinute) const
{
    if (m_unit == ProgramUnit::Metric)
        return FormatNumber(mmPerMinute, u"######");
    return FormatNumber(mmPerMinute / kMmPerInch, u"####0.00");
}

QString ProgramNumbers::SpeedPattern() const
{
    return m_unit == ProgramUnit::Inch && m_dialect == ProgramDialect::Iso ? QStringLiteral("#######")
                                                                           : QStringLiteral("######");
}

QString ProgramNumbers::WholeSpindleSpeed(double rpm) const
{
    return FormatNumber(Int(rpm), SpeedPattern());
}

QString ProgramNumbers::RoundedSpindleSpeed(double rpm) const
{
    return FormatNumber(rpm, SpeedPattern());
}

QString ProgramNumbers::Cycles(qint32 cycles) const
{
    return FormatNumber(cycles, m_unit == ProgramUnit::Inch && m_dialect == ProgramDialect::Iso
                                    ? u"###"
                                    : u"##");
}

void MakeAllPeriods(QString& program)
{
    program.replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace zq
