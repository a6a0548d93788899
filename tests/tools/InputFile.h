#pragma once
// The input files of the job runner are a few lines of INI text. Whatever path it is given - a
// device that never ends (/dev/zero), a huge file - it reads no more than kMaxInputFileBytes.
#include <QByteArray>
#include <QFile>
#include <QString>

inline constexpr qint64 kMaxInputFileBytes = 4 * 1024 * 1024;

enum class InputFileRead { Read, Unreadable, TooLarge };

// Reads the whole file into `content` when it holds at most kMaxInputFileBytes.
inline InputFileRead ReadInputFile(const QString& path, QByteArray* content)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return InputFileRead::Unreadable;
    // One byte more than allowed tells a file that is too large without reading the rest of it.
    *content = file.read(kMaxInputFileBytes + 1);
    if (content->size() > kMaxInputFileBytes) {
        content->clear();
        return InputFileRead::TooLarge;
    }
    if (file.error() != QFileDevice::NoError)
        return InputFileRead::Unreadable;
    return InputFileRead::Read;
}

// The refusal of a file that is too large.
inline QString InputFileTooLargeText(const QString& path)
{
    return QStringLiteral("The file %1 is larger than %2 MB: it is not a job file and is not read.")
        .arg(path)
        .arg(kMaxInputFileBytes / (1024 * 1024));
}
