/*
 * Keeps at most one translator of Qt's own texts installed, with the locale id it was loaded for;
 * UseQtTranslation swaps it, and UseQtTranslationOf finds the id from a language manager.
 */
#include "ui/common/QtTranslations.h"

#include "core/ILanguageManager.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <exception>
#include <memory>

namespace zq {

namespace {

std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

int& InstalledLanguage()
{
    static int language = 0;
    return language;
}

} // namespace

QString QtTranslationName(int languageId)
{
    // The primary language is the low ten bits of the locale id.
    switch (languageId & 0x3ff) {
    case 0x07: return QStringLiteral("de");
    case 0x0c: return QStringLiteral("fr");
    case 0x0a: return QStringLiteral("es");
    case 0x10: return QStringLiteral("it");
    case 0x15: return QStringLiteral("pl");
    case 0x19: return QStringLiteral("ru");
    // Of the Chinese locale ids, only 0x0404 and 0x0c04 get zh_TW; 2052 (0x0804) gets zh_CN.
    case 0x04: return languageId == 0x0404 || languageId == 0x0c04 ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
    case 0x11: return QStringLiteral("ja");
    case 0x12: return QStringLiteral("ko");
    default: return QString();
    }
}

bool UseQtTranslation(int languageId)
{
    const QString name = QtTranslationName(languageId);
    std::unique_ptr<QTranslator>& installed = Installed();
    // The language already in place is kept without loading its file again.
    if (installed && InstalledLanguage() == languageId && !name.isEmpty())
        return true;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    // From here no translator is installed, so a failed load below leaves Qt's texts in English.
    InstalledLanguage() = 0;
    if (name.isEmpty())
        return true;
    auto translator = std::make_unique<QTranslator>();
    // For 1031 this loads qtbase_de from Qt's translations folder; on failure the new translator
    // is dropped.
    if (!translator->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    InstalledLanguage() = languageId;
    return true;
}

bool UseQtTranslationOf(ILanguageManager* manager)
{
    int languageId = 0;
    if (manager) {
        try {
            // A manager that does not speak the local language, or that throws, gives 0, which
            // removes any translation.
            if (manager->LocalLanguage())
                languageId = manager->GetLanguageID();
        } catch (const std::exception&) {
            languageId = 0;
        }
    }
    return UseQtTranslation(languageId);
}

} // namespace zq
