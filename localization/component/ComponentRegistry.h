#pragma once
// The component registry: a small text file in the program folder that maps each class id to the
// library of that folder which serves it. One entry a line:
//   {class id} TAB program id TAB library file name TAB interface name
// Lines starting with "#" and empty lines are comments. A library is always a plain file name in
// the registry's own folder; an entry that points anywhere else is refused.
#include <QList>
#include <QString>
#include <optional>

namespace zq::com {

inline constexpr const char* kRegistryFileName = "ZQCNCGen.components";

struct ComponentEntry {
    QString classId;       // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case
    QString progId;        // "ZQ_eng.clsZQEnglish"
    QString library;       // "ZQ_eng.so"
    QString interfaceName; // "_clsZQEnglish"
};

// The registry file of a folder.
QString RegistryFilePath(const QString& folder);

// The class id in its registry spelling, or an empty text when the text is no class id.
QString NormalizeClassId(const QString& classId);

// Reads every entry of a folder's registry. A missing file is an error, as is a malformed line.
bool ReadRegistry(const QString& folder, QList<ComponentEntry>* entries, QString* error);

// The entry of one class id; nullopt with an error text when the registry or the entry is missing.
std::optional<ComponentEntry> FindComponent(const QString& folder, const QString& classId, QString* error);

// Adds the entry, replacing any entry of the same class id; creates the file when needed.
bool RegisterComponent(const QString& folder, const ComponentEntry& entry, QString* error);

// Removes the entry of the class id; a class id that is not registered is no error.
bool UnregisterComponent(const QString& folder, const QString& classId, QString* error);

} // namespace zq::com
