#pragma once
// What several benchmarks need: the process's resident memory, a copy of the program folder to
// start from, and a notifier that keeps the last message instead of showing it.
#include "core/Notifier.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace zq::bench {

// VmRSS of /proc/self/status in MiB; 0 when it cannot be read.
inline double ResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

class SilentMessages final : public INotifier {
public:
    void ShowMessage(const QString& text, MessageIcon, const QString&) override { last = text; }
    QString last;
};

// Every file below `from` copied to the same place below `to`; false when one is not.
inline bool CopyFolder(const QString& from, const QString& to)
{
    const QDir source(from);
    if (!source.exists())
        return false;
    QDirIterator it(source.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + u'/' + source.relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(file, target))
            return false;
    }
    return true;
}

} // namespace zq::bench
