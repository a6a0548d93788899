#pragma once
// Shared pieces of the localization tests: the ten languages, a private copy of the program
// folder's components, and the system locale pinned through the environment.
#include "localization/ClassIds.h"
#include "localization/text/TextTable.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <ostream>

namespace zq::test {

struct LanguageFacts {
    const char* code;                   // "pol"
    const lang::ComponentIdentity* identity;
    int charset;
    int languageId;
    const char* languageName;           // nullptr: the pack has no GetLanguageName
    const char* ownName;                // text 1299
};

// The ten packs, with the constants and own names they must answer.
extern const LanguageFacts kLanguages[10];
inline void PrintTo(const LanguageFacts& facts, std::ostream* out) { *out << facts.code; }

// The text table of a language, as it lies in the source tree.
QString TablePath(const QString& code);
const lang::TextTable& SourceTable(const QString& code);

// A temporary program folder holding copies of the eleven libraries and the registry file.
class ComponentFolder {
public:
    ComponentFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // Drops the registry lines that mention the text.
    void removeRegistryLines(const QString& text);

private:
    QTemporaryDir m_dir;
};

// A temporary folder with a copy of one library only.
QString CopyLibrary(const QTemporaryDir& dir, const QString& library);

// Sets (or with nullopt unsets) the locale variables for the lifetime of the object.
class ScopedLocale {
public:
    explicit ScopedLocale(std::optional<QByteArray> lcAll, std::optional<QByteArray> lcMessages = std::nullopt,
                          std::optional<QByteArray> lang = std::nullopt);
    ~ScopedLocale();
    void setLcAll(const QByteArray& value);

private:
    std::map<QByteArray, std::optional<QByteArray>> m_previous;
};

} // namespace zq::test
