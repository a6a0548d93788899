#pragma once
// Threads that no tool of the range can mill, whatever the member or the tool: told to the user as
// soon as the thread is described, and again by Finish for a job that comes another way.
#include <QString>

namespace zq {

// An external 1/16" NPT, NPTF or BSPT thread: its root radius leaves no room for the entry arc
// that every external taper member starts with.
inline bool ExternalTaperPipeTooSmall(const QString& ei, const QString& standard, const QString& nts)
{
    return ei == QLatin1String("E")
        && (standard == QLatin1String("NPT") || standard == QLatin1String("NPTF") || standard == QLatin1String("BSPT"))
        && nts.trimmed() == QLatin1String("1/16");
}

} // namespace zq
