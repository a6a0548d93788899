#pragma once
// Reading catalogue fields the way the records and the look-ups keep them.
#include "core/VbNumbers.h"

#include <QMetaType>
#include <QVariant>

namespace zq::record {

// A field as text: numbers in the user's locale (shortest form), texts as stored, null as "".
inline QString FieldText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return NumberText(value.toDouble());
    default:
        return value.toString();
    }
}

// A field as a number; false when it is null or not a number.
inline bool FieldNumber(const QVariant& value, double* number)
{
    if (value.isNull())
        return false;
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (ok)
        *number = v;
    return ok;
}

} // namespace zq::record
