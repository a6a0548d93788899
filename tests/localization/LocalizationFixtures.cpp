/*
 * Supplies the shared data and helpers of the localization tests: the ten language rows, a cached
 * parse of each language's text table from the source tree, a temporary folder stocked with the
 * registry file and component libraries copied from the program folder, and a guard for the locale
 * variables. SourceTable parses a file only on its first request and hands out references into a
 * function-static map. The folder constructor copies every component file once, and
 * removeRegistryLines then rewrites the copied registry in place. ScopedLocale records each
 * variable's earlier state before changing it and restores all three in its destructor.
 */
#include "tests/localization/LocalizationFixtures.h"

#include "localization/component/ComponentRegistry.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace zq::test {

// Columns: code, pack identity, charset, language id, the GetLanguageName answer (null for
// English, which has no such member), and text 1299.
const LanguageFacts kLanguages[10] = {
    {"pol", &lang::kPolishPack, 238, 1045, "Polish", "Język polski"},
    {"eng", &lang::kEnglishPack, 0, 0, nullptr, "English"},
    {"chi", &lang::kChinesePack, 134, 2052, "Chinese", "漢語"},
    {"ita", &lang::kItalianPack, 238, 1040, "Italian", "Italiano"},
    {"jap", &lang::kJapanesePack, 128, 1041, "Japanese", "日本語"},
    {"fre", &lang::kFrenchPack, 238, 1036, "French", "Français"},
    {"ger", &lang::kGermanPack, 238, 1031, "German", "Deutsch"},
    {"spa", &lang::kSpanishPack, 238, 1034, "Spanish", "Español"},
    {"rus", &lang::kRussianPack, 204, 1049, "Russian", "Русский"},
    {"kor", &lang::kKoreanPack, 0, 1042, "Korean", "한국어"},
};

QString TablePath(const QString& code)
{
    // The code "ger" gives <source folder>/localization/strings/ZQ_ger.txt.
    return QDir(SourceFolder()).filePath(QStringLiteral("localization/strings/ZQ_%1.txt").arg(code));
}

const lang::TextTable& SourceTable(const QString& code)
{
    // Inserting into a std::map leaves earlier references valid, so a table returned before stays
    // usable while other languages are added.
    static std::map<QString, lang::TextTable> tables;
    auto found = tables.find(code);
    if (found == tables.end()) {
        QFile file(TablePath(code));
        // A file that fails to open records a failure, but its empty read is still parsed and
        // cached, so later calls do not retry.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
        found = tables.emplace(code, lang::ParseTextTable(file.readAll())).first;
    }
    return found->second;
}

namespace {

QStringList ComponentFiles()
{
    // The registry file, the manager's library, then each pack's library in creation order, each
    // library name followed by kLibrarySuffix.
    QStringList files{QString::fromLatin1(com::kRegistryFileName),
                      QString::fromLatin1(lang::kLanguageManager.library) + QLatin1String(lang::kLibrarySuffix)};
    for (const lang::ComponentIdentity* pack : lang::kPacksInCreationOrder)
        files << QString::fromLatin1(pack->library) + QLatin1String(lang::kLibrarySuffix);
    return files;
}

} // namespace

ComponentFolder::ComponentFolder()
{
    const QDir program(ProgramFolder());
    for (const QString& name : ComponentFiles()) {
        // A failed copy records a non-fatal failure naming the source file, and the remaining
        // files are still copied.
        const bool copied = QFile::copy(program.filePath(name), m_dir.filePath(name));
        EXPECT_TRUE(copied) << "cannot copy " << qPrintable(program.filePath(name));
    }
}

void ComponentFolder::removeRegistryLines(const QString& text)
{
    QFile registry(file(QString::fromLatin1(com::kRegistryFileName)));
    ASSERT_TRUE(registry.open(QIODevice::ReadOnly));
    QByteArray kept;
    // The registry is split on '\n', and lines containing the text are dropped along with empty
    // lines; each kept line gets its '\n' back. With the text "X", "a\nbX\n\nc" becomes "a\nc\n".
    for (const QByteArray& line : registry.readAll().split('\n')) {
        if (!line.contains(text.toUtf8()) && !line.isEmpty())
            kept += line + '\n';
    }
    registry.close();
    // The file is reopened with Truncate so that it ends up holding exactly the kept lines.
    ASSERT_TRUE(registry.open(QIODevice::WriteOnly | QIODevice::Truncate));
    registry.write(kept);
}

QString CopyLibrary(const QTemporaryDir& dir, const QString& library)
{
    const QString target = dir.filePath(library);
    EXPECT_TRUE(QFile::copy(QDir(ProgramFolder()).filePath(library), target)) << qPrintable(library);
    return target;
}

ScopedLocale::ScopedLocale(std::optional<QByteArray> lcAll, std::optional<QByteArray> lcMessages,
                           std::optional<QByteArray> lang)
{
    const std::pair<QByteArray, std::optional<QByteArray>> values[] = {
        {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
    for (const auto& [name, value] : values) {
        // An unset variable is recorded as nullopt and a set one as its value, even when that
        // value is empty, so the destructor can restore both states exactly.
        m_previous[name] = qEnvironmentVariableIsSet(name.constData()) ? std::optional(qgetenv(name.constData()))
                                                                        : std::nullopt;
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

ScopedLocale::~ScopedLocale()
{
    for (const auto& [name, value] : m_previous) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

void ScopedLocale::setLcAll(const QByteArray& value)
{
    // LC_ALL's earlier state is already recorded by the constructor, so the destructor undoes this
    // change as well.
    qputenv("LC_ALL", value);
}

} // namespace zq::test
