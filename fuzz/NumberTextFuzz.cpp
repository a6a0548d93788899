// Feeds arbitrary text to the number readers and cleaners, and arbitrary values and patterns to
// the formatter: none of them may crash or read out of bounds.
#include "core/NumberText.h"
#include "core/VbNumbers.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data),
                                           static_cast<qsizetype>(size));
    (void)zq::Val(text);
    double parsed = 0;
    (void)zq::TryParseLocaleNumber(text, &parsed);
    (void)zq::SanitizeNumericText(text, QStringLiteral(","), QStringLiteral("."));
    (void)zq::SanitizeNumericText(text, QStringLiteral("."), QStringLiteral(","));
    (void)zq::NormalizeNumericText(text);
    (void)zq::LocalToPeriodDecimal(text);
    (void)zq::TextToFlag(text, false);
    (void)zq::TextToWholeNumber(text, 0);
    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        const QString pattern = QString::fromLatin1(reinterpret_cast<const char*>(data) + sizeof value,
                                                    static_cast<qsizetype>(size - sizeof value));
        (void)zq::FormatNumber(value, pattern, u".");
        (void)zq::NumberText(value, u",");
    }
    return 0;
}
