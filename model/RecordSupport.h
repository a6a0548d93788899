#pragma once
// Small helpers the three job records share (not part of the model's public interface).
#include "core/JobState.h"
#include "core/ProgramConstants.h"
#include "core/SummarySink.h"

#include <QString>

namespace zq::record {

inline bool InchMode()
{
    return Job().MeasurementUnits == kInch;
}

inline bool MetricMode()
{
    return Job().MeasurementUnits == kMetric;
}

// A length held in millimetres as the summary shows it: in inches in inch mode.
inline double InSummaryUnits(double millimetres)
{
    return InchMode() ? millimetres / kMmPerInch : millimetres;
}

inline void Line(int textId, const QString& information, SummaryToDo toDo, int decimals)
{
    WriteSummaryLine(SummaryKey::Text(textId), information, toDo, decimals);
}

inline void Line(const char* fixedKey, const QString& information, SummaryToDo toDo, int decimals)
{
    WriteSummaryLine(SummaryKey::Fixed(QString::fromLatin1(fixedKey)), information, toDo, decimals);
}

} // namespace zq::record
