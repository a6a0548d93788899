/*
 * Reads, searches and rewrites a folder's component registry file. Reading splits the file into
 * lines, skips comments and blanks, and parses each remaining line into four TAB-separated fields,
 * stopping at the first bad line. Writing rebuilds the whole file from the header and the entries
 * and replaces it through QSaveFile. RegisterComponent and UnregisterComponent run their
 * read-change-write cycle inside UpdateRegistry, which holds a lock file beside the registry for
 * the whole cycle. Class ids are compared only in the spelling NormalizeClassId gives, so callers
 * may use any case or brace style QUuid parses.
 */
#include "localization/component/ComponentRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QUuid>

namespace zq::com {

namespace {

// Written at the top of every rewrite; it starts with '#', so ReadEntries skips it as a comment.
const QByteArray kHeader = "# ZQ CNC Generator component registry: class id, program id, library, interface "
                           "(TAB between them).\n";

// Rejects anything that could name a file outside the registry's folder: empty text, "." or "..",
// a separator of either kind, or an embedded NUL.
bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
}

// Exactly four fields are required, so a missing field or an extra TAB fails the line. The library
// check repeats the one in RegisterComponent, so a hand-edited file cannot point the loader
// outside the folder.
bool ParseLine(const QString& line, ComponentEntry* entry, QString* reason)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() != 4) {
        *reason = QStringLiteral("expected four fields separated by TAB");
        return false;
    }
    entry->classId = NormalizeClassId(fields[0]);
    entry->progId = fields[1];
    entry->library = fields[2];
    entry->interfaceName = fields[3];
    if (entry->classId.isEmpty()) {
        *reason = QStringLiteral("\"%1\" is no class id").arg(fields[0]);
        return false;
    }
    if (!IsPlainFileName(entry->library)) {
        *reason = QStringLiteral("the library \"%1\" is not a file of this folder").arg(entry->library);
        return false;
    }
    return true;
}

bool ReadEntries(const QString& path, QList<ComponentEntry>* entries, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The component registry %1 cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    int number = 0;
    // number counts every physical line, comments included, so the reported number matches the
    // file. The final empty piece after a trailing newline is dropped by the blank-line check.
    for (QByteArray raw : lines) {
        ++number;
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = QString::fromUtf8(raw);
        // Only a '#' in the first column marks a comment; an indented '#' line is parsed as an
        // entry.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        ComponentEntry entry;
        QString reason;
        if (!ParseLine(line, &entry, &reason)) {
            *error = QStringLiteral("The component registry %1 is damaged at line %2: %3.")
                         .arg(path)
                         .arg(number)
                         .arg(reason);
            return false;
        }
        entries->append(entry);
    }
    return true;
}

// QSaveFile writes to a temporary file and commit replaces the registry with it, so a failed write
// leaves the old file intact. Fields are joined as they stand; RegisterComponent keeps TAB and
// newline out of the program id and the interface name.
bool WriteEntries(const QString& path, const QList<ComponentEntry>& entries, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("The component registry %1 cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    QByteArray text = kHeader;
    for (const ComponentEntry& entry : entries) {
        text += QStringList{entry.classId, entry.progId, entry.library, entry.interfaceName}
                    .join(QLatin1Char('\t'))
                    .toUtf8();
        text += '\n';
    }
    file.write(text);
    if (!file.commit()) {
        *error = QStringLiteral("The component registry %1 cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// Changes the registry under a lock, so that libraries registering at the same time keep each
// other's entries.
template <typename Change>
bool UpdateRegistry(const QString& folder, QString* error, Change change)
{
    const QString path = RegistryFilePath(folder);
    QLockFile lock(path + QStringLiteral(".lock"));
    // Waits up to 10000 ms for the lock before giving up without touching the file.
    if (!lock.tryLock(10000)) {
        *error = QStringLiteral("The component registry %1 is locked by another process.").arg(path);
        return false;
    }
    QList<ComponentEntry> entries;
    // A missing registry starts as an empty list, so the first registration creates the file. A
    // damaged registry aborts before writing and keeps its contents.
    if (QFileInfo::exists(path) && !ReadEntries(path, &entries, error))
        return false;
    change(entries);
    return WriteEntries(path, entries, error);
}

} // namespace

QString RegistryFilePath(const QString& folder)
{
    return QDir(folder).filePath(QString::fromLatin1(kRegistryFileName));
}

QString NormalizeClassId(const QString& classId)
{
    // QUuid accepts the id with or without braces. Text it cannot parse gives a null id and
    // therefore an empty result, and an id written in lower case without braces comes back upper
    // case in braces.
    const QUuid id(classId.trimmed());
    if (id.isNull())
        return {};
    return id.toString(QUuid::WithBraces).toUpper();
}

bool ReadRegistry(const QString& folder, QList<ComponentEntry>* entries, QString* error)
{
    entries->clear();
    return ReadEntries(RegistryFilePath(folder), entries, error);
}

std::optional<ComponentEntry> FindComponent(const QString& folder, const QString& classId, QString* error)
{
    QList<ComponentEntry> entries;
    if (!ReadRegistry(folder, &entries, error))
        return std::nullopt;
    const QString wanted = NormalizeClassId(classId);
    for (const ComponentEntry& entry : entries) {
        // A caller id that cannot be parsed normalizes to empty and matches nothing. If the file
        // repeats a class id, the first entry wins.
        if (!wanted.isEmpty() && entry.classId == wanted)
            return entry;
    }
    *error = QStringLiteral("The class %1 is not registered in %2.").arg(classId, RegistryFilePath(folder));
    return std::nullopt;
}

bool RegisterComponent(const QString& folder, const ComponentEntry& entry, QString* error)
{
    // Validation happens before the lock is taken, so a bad entry never causes a rewrite.
    ComponentEntry normalized = entry;
    normalized.classId = NormalizeClassId(entry.classId);
    if (normalized.classId.isEmpty()) {
        *error = QStringLiteral("\"%1\" is no class id.").arg(entry.classId);
        return false;
    }
    if (!IsPlainFileName(entry.library)) {
        *error = QStringLiteral("The library \"%1\" is not a file of the folder %2.").arg(entry.library, folder);
        return false;
    }
    // These two fields are stored verbatim, and a TAB or newline in either would split the line or
    // break it when it is read back.
    for (const QString& field : {entry.progId, entry.interfaceName}) {
        if (field.contains(QLatin1Char('\t')) || field.contains(QLatin1Char('\n'))) {
            *error = QStringLiteral("\"%1\" cannot be registered.").arg(field);
            return false;
        }
    }
    // Replacing in place keeps the entry's position, and this path never adds a second entry for
    // the same class id.
    return UpdateRegistry(folder, error, [&](QList<ComponentEntry>& entries) {
        for (ComponentEntry& existing : entries) {
            if (existing.classId == normalized.classId) {
                existing = normalized;
                return;
            }
        }
        entries.append(normalized);
    });
}

bool UnregisterComponent(const QString& folder, const QString& classId, QString* error)
{
    // With no registry there is nothing to remove, so this succeeds without creating the file. An
    // unparsable id normalizes to empty and removes nothing, but the file is still rewritten.
    const QString wanted = NormalizeClassId(classId);
    if (!QFileInfo::exists(RegistryFilePath(folder)))
        return true;
    return UpdateRegistry(folder, error, [&](QList<ComponentEntry>& entries) {
        entries.removeIf([&](const ComponentEntry& entry) { return entry.classId == wanted; });
    });
}

} // namespace zq::com
