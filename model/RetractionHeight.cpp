/*
 * Tells whether a typed Z retraction is still a positive height after the program's fixed-decimal
 * formatting.
 */
#include "model/RetractionHeight.h"

#include "core/ProgramConstants.h"
#include "core/VbNumbers.h"

#include <QString>

#include <cmath>

namespace zq {

bool RetractionWrittenAboveZero(double typed, bool inch, bool conical)
{
    // Zero, negative, infinite and NaN retractions are refused before any formatting.
    if (!std::isfinite(typed) || typed <= 0)
        return false;
    QString written;
    if (conical)
        written = FormatNumber(typed, u"0.0000", u".");
    else if (inch)
        written = FormatNumber(typed * kMmPerInch / kMmPerInch, u"0.0000", u".");  // held in mm, written in inches
    else
        written = FormatNumber(typed, u"0.000", u".");
    // Example: 0.0004 in a straight metric program is written as 0.000 and fails; in a conical
    // program it is written as 0.0004 and passes.
    return Val(written) > 0;
}

} // namespace zq
