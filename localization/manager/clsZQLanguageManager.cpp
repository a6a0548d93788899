// The language manager: owns the ten language packs, picks the pack of the system locale on
// every call and answers in that language or in English, as the user chose.
#include "localization/ClassIds.h"
#include "localization/component/ComponentClient.h"
#include "localization/component/ComponentServer.h"
#include "localization/manager/LanguageManagerInterface.h"
#include "localization/manager/LocaleIds.h"
#include "localization/packs/EnglishPackInterface.h"

#include <QFileInfo>
#include <QObject>
#include <QVariant>
#include <array>
#include <stdexcept>

namespace zq {

// Implements the manager interface over ten child pack objects; each query reads the system locale
// id afresh through GetLanguagePack or GetSystemLanguageId, so a change of the environment's
// locale shows on the next call.
class clsZQLanguageManager : public QObject, public _clsZQLanguageManager {
    Q_OBJECT
    Q_INTERFACES(zq::_clsZQLanguageManager)
    Q_PROPERTY(bool LocalLanguage READ LocalLanguage WRITE SetLocalLanguage)

public:
    // Creates the ten packs by their class ids from the registry of the folder this library was
    // loaded from. A pack that cannot be created makes the whole creation fail.
    static QObject* Create(QString* error);

    // When false, GetStringByID answers from the English pack even where a pack matches the
    // locale; the other getters do not read this flag.
    void SetLocalLanguage(bool local) override { m_localLanguage = local; }
    bool LocalLanguage() override { return m_localLanguage; }
    Q_INVOKABLE QString GetLocalLanguageName() override;
    Q_INVOKABLE bool IsLocalizeble() override;
    Q_INVOKABLE int GetCharset() override;
    Q_INVOKABLE QString GetStringByID(int id) override;
    Q_INVOKABLE QString GetLanguageName() override;
    Q_INVOKABLE int GetLanguageID() override;

private:
    clsZQLanguageManager() = default;

    static std::uint32_t GetSystemLanguageId() { return lang::SystemDefaultLocaleId(); }
    // Maps the system locale id to a pack identity and then to the child created with that
    // identity; nullptr when the locale matches no pack.
    QObject* GetLanguagePack() const;
    // Calls a member of a pack by name; a failing call throws with its description.
    static QVariant CallPack(QObject* pack, const char* member, const QVariantList& arguments = {});

    // Owned as children, in the order of lang::kPacksInCreationOrder.
    std::array<QObject*, 10> m_packs{};
    // The first created pack seen through the English interface; Create refuses to return a
    // manager where this is null, which the fallback in GetStringByID relies on.
    _clsZQEnglish* m_english = nullptr;
    bool m_localLanguage = false;
    com::LiveObject m_live;
};

QObject* clsZQLanguageManager::Create(QString* error)
{
    // Packs are created from the registry of the folder holding the library that contains this
    // code.
    const QString folder = QFileInfo(com::ThisLibraryPath()).absolutePath();
    auto* manager = new clsZQLanguageManager;
    for (std::size_t i = 0; i < manager->m_packs.size(); ++i) {
        const lang::ComponentIdentity& identity = *lang::kPacksInCreationOrder[i];
        QString reason;
        QObject* pack = com::CreateInstance(folder, QString::fromLatin1(identity.classId), &reason);
        if (!pack) {
            *error = QStringLiteral("The language pack %1 cannot be created. %2")
                         .arg(QLatin1String(identity.library), reason);
            // Deleting the manager also deletes, as its Qt children, the packs created so far.
            delete manager;
            return nullptr;
        }
        // Parenting ties each pack's lifetime to the manager, so m_packs needs no deletion of its
        // own.
        pack->setParent(manager);
        manager->m_packs[i] = pack;
    }
    // Slot 0 must hold an object implementing _clsZQEnglish; the cast fails and creation is
    // refused otherwise.
    manager->m_english = qobject_cast<_clsZQEnglish*>(manager->m_packs[0]);
    if (!manager->m_english) {
        *error = QStringLiteral("The library %1 does not carry the English language pack.")
                     .arg(QLatin1String(lang::kEnglishPack.library));
        delete manager;
        return nullptr;
    }
    // A created manager answers in the local language by default; the field's initial false is
    // only seen before this point.
    manager->m_localLanguage = true;
    return manager;
}

QObject* clsZQLanguageManager::GetLanguagePack() const
{
    // For example, a locale id that selects LanguagePack::German picks kGermanPack, whose position
    // in the creation order then gives the child.
    const lang::LanguagePack pack = lang::PackForLocaleId(GetSystemLanguageId());
    const lang::ComponentIdentity* identity = nullptr;
    switch (pack) {
    case lang::LanguagePack::None: return nullptr;
    case lang::LanguagePack::English: identity = &lang::kEnglishPack; break;
    case lang::LanguagePack::German: identity = &lang::kGermanPack; break;
    case lang::LanguagePack::French: identity = &lang::kFrenchPack; break;
    case lang::LanguagePack::Chinese: identity = &lang::kChinesePack; break;
    case lang::LanguagePack::Korean: identity = &lang::kKoreanPack; break;
    case lang::LanguagePack::Russian: identity = &lang::kRussianPack; break;
    case lang::LanguagePack::Spanish: identity = &lang::kSpanishPack; break;
    case lang::LanguagePack::Italian: identity = &lang::kItalianPack; break;
    case lang::LanguagePack::Polish: identity = &lang::kPolishPack; break;
    case lang::LanguagePack::Japanese: identity = &lang::kJapanesePack; break;
    }
    // Identities are compared by address, so the creation order table must point at the same
    // kXxxPack objects used in the switch.
    for (std::size_t i = 0; i < m_packs.size(); ++i) {
        if (lang::kPacksInCreationOrder[i] == identity)
            return m_packs[i];
    }
    // Reached when the chosen identity is absent from the creation order table.
    return nullptr;
}

QVariant clsZQLanguageManager::CallPack(QObject* pack, const char* member, const QVariantList& arguments)
{
    QVariant result;
    QString error;
    // Any failure CallByName reports becomes an exception carrying its description, which the
    // public getters let propagate.
    if (!com::CallByName(pack, QString::fromLatin1(member), arguments, &result, &error))
        throw std::runtime_error(error.toStdString());
    return result;
}

QString clsZQLanguageManager::GetLocalLanguageName()
{
    QObject* pack = GetLanguagePack();
    // Text 1299 of the local pack is read as the language's own name; an unmatched locale gives an
    // empty string.
    return pack ? CallPack(pack, "GetStringByID", {1299}).toString() : QString();
}

bool clsZQLanguageManager::IsLocalizeble()
{
    const std::uint32_t localeId = GetSystemLanguageId();
    // English locale ids answer false even though they select the English pack.
    if (lang::IsEnglishLocaleId(localeId))
        return false;
    return lang::PackForLocaleId(localeId) != lang::LanguagePack::None;
}

int clsZQLanguageManager::GetCharset()
{
    QObject* pack = GetLanguagePack();
    if (!pack)
        return 0;
    // The pack's member is GetCharSet; names are matched without regard to case.
    QVariant result;
    QString error;
    // Unlike CallPack, a failed call here answers 0 instead of throwing.
    if (!com::CallByName(pack, QStringLiteral("GetCharset"), {}, &result, &error))
        return 0;
    return result.toInt();
}

QString clsZQLanguageManager::GetStringByID(int id)
{
    QObject* pack = GetLanguagePack();
    // Falls back to the English pack, called directly through its interface, when no pack matches
    // the locale or the user chose English.
    if (!pack || !m_localLanguage)
        return m_english->GetStringByID(id);
    // A failed call to the local pack throws instead of falling back to English.
    return CallPack(pack, "GetStringByID", {id}).toString();
}

QString clsZQLanguageManager::GetLanguageName()
{
    QObject* pack = GetLanguagePack();
    return pack ? CallPack(pack, "GetLanguageName").toString() : QString();
}

int clsZQLanguageManager::GetLanguageID()
{
    QObject* pack = GetLanguagePack();
    // An unmatched locale answers 0.
    return pack ? CallPack(pack, "GetLanguageID").toInt() : 0;
}

} // namespace zq

// Exports the manager as a component under the manager's class id, prog id and interface name from
// the class id table.
ZQ_COMPONENT_SERVER(zq::clsZQLanguageManager, zq::lang::kLanguageManager.classId,
                    zq::lang::kLanguageManager.progId, zq::lang::kLanguageManager.interfaceName)

#include "clsZQLanguageManager.moc"
