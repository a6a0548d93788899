#pragma once
// Helpers that keep a test away from the user's own files and settings.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace zq::test {

// Points XDG_CONFIG_HOME (the per-user settings) at a fresh temporary folder for the lifetime of
// the object, and restores the previous value afterwards.
class TempConfigHome {
public:
    TempConfigHome();
    ~TempConfigHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    std::optional<QByteArray> m_previous;
};

// Pins the decimal separator the helpers see, and restores the locale's on destruction.
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(const QString& separator);
    ~ScopedDecimalSeparator();
};

// The program folder laid out by the build (build/ZQCNCGen).
QString ProgramFolder();
// The source tree.
QString SourceFolder();

} // namespace zq::test
