#pragma once
// The two ways the taper generators write numbers: in the programs (the shared formatter, "." as
// the decimal point whatever the user's setting) and in refusal messages (plain four decimals).
#include "core/VbNumbers.h"

#include <QString>

namespace zq::taper {

// A number of a program in the given pattern ("0.0000", "0.00", "0.0", "0").
inline QString Num(double value, const char16_t* pattern = u"0.0000")
{
    return FormatNumber(value, pattern, u".");
}

// A length in a refusal message: four decimals, rounded as QString::number rounds.
inline QString MessageLength(double value)
{
    return QString::number(value, 'f', 4);
}

} // namespace zq::taper
