#pragma once
// The thread standards' codes as the thread record holds them, and the two families every layer
// asks about: the conical standards and the special standards of special-tooling mode, whose
// pitch and diameters are typed rather than read from the catalogue.
#include <QString>

namespace zq {

inline const QString kOtherStandard = QStringLiteral("OTHER");
inline const QString kOtherConicalStandard = QStringLiteral("OTHER CONICAL");

// The conical standards: "NPT", "NPTF", "BSPT" and "OTHER CONICAL".
inline bool IsConicalStandard(const QString& standard)
{
    return standard == QLatin1String("NPT") || standard == QLatin1String("NPTF") || standard == QLatin1String("BSPT")
        || standard == kOtherConicalStandard;
}

// The special standards "OTHER" and "OTHER CONICAL".
inline bool IsOtherStandard(const QString& standard)
{
    return standard == kOtherStandard || standard == kOtherConicalStandard;
}

} // namespace zq
