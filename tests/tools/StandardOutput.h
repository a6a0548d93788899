#pragma once
// The program goes to standard output whole or not at all as far as the runner can tell: every
// write, the flush and the close are checked, so that a full disk or a closed device never leaves
// a program cut short behind a status of 0.
#include <QByteArray>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>

// Writes `bytes` to standard output and closes it. Returns "" when everything reached it, else the
// message for standard error.
inline QString WriteProgramToStandardOutput(const QByteArray& bytes)
{
    errno = 0;
    const size_t size = static_cast<size_t>(bytes.size());
    bool written = std::fwrite(bytes.constData(), 1, size, stdout) == size;
    written = std::fflush(stdout) == 0 && written;
    const int flushError = errno;
    written = std::fclose(stdout) == 0 && written;
    if (written)
        return QString();
    const int error = flushError != 0 ? flushError : errno;
    return QStringLiteral("The program cannot be written to standard output: %1.")
        .arg(QString::fromLocal8Bit(std::strerror(error != 0 ? error : EIO)));
}
