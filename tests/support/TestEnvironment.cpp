/*
 * Scoped guards that change process-wide settings for one test and undo them on destruction, plus
 * folder lookups where an environment variable overrides the build's default path.
 */
#include "tests/support/TestEnvironment.h"

#include "core/NumberText.h"

namespace zq::test {

TempConfigHome::TempConfigHome()
{
    // m_previous stays empty when the variable was unset, so the destructor unsets it rather than
    // restoring an empty value.
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
        m_previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
}

TempConfigHome::~TempConfigHome()
{
    if (m_previous)
        qputenv("XDG_CONFIG_HOME", *m_previous);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

ScopedDecimalSeparator::ScopedDecimalSeparator(const QString& separator)
{
    SetDecimalSeparatorOverride(separator);
}

ScopedDecimalSeparator::~ScopedDecimalSeparator()
{
    SetDecimalSeparatorOverride(std::nullopt);
}

QString ProgramFolder()
{
    return qEnvironmentVariable("ZQ_PROGRAM_DIR", QStringLiteral(ZQ_TEST_PROGRAM_DIR));
}

QString SourceFolder()
{
    return qEnvironmentVariable("ZQ_SOURCE_DIR", QStringLiteral(ZQ_TEST_SOURCE_DIR));
}

} // namespace zq::test
