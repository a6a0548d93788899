/*
 * Turns the version macros into the numbers and texts the program shows and stores; the setting
 * text goes through GetVersionNumbers, so the two always agree.
 */
#include "core/Version.h"
#include "core/VersionNumbers.h"

namespace zq {

void GetVersionNumbers(int16_t& major, int16_t& revision)
{
    major = ZQ_VERSION_MAJOR;
    revision = ZQ_VERSION_REVISION;
}

QString GetVersionText()
{
    // The third number is always the literal 1, not taken from a macro.
    return QStringLiteral("V-%1.%2.1 [Build %3]")
        .arg(ZQ_VERSION_MAJOR)
        .arg(ZQ_VERSION_MINOR)
        .arg(ZQ_VERSION_REVISION);
}

QString GetProductTitle()
{
    return QStringLiteral(" ZQ CNC Generator.");
}

QString GetVersionSettingText()
{
    int16_t major = 0, revision = 0;
    GetVersionNumbers(major, revision);
    return QStringLiteral("%1.%2").arg(major).arg(revision);
}

QString GetProductName()
{
    return QStringLiteral("ZQ CNC Generator");
}

} // namespace zq
