/*
 * Creates the language manager through the component loader and wraps it so the program sees it
 * only as ILanguageManager. CreateLanguageManager asks the loader for an object of the manager's
 * class id, then uses qobject_cast to check that the object carries the manager interface. It
 * hands both the owning QObject pointer and the interface pointer to LanguageManagerClient. The
 * client forwards each call to that interface; every call except LocalLanguage and
 * SetLocalLanguage turns a std::exception into LanguageManagerError.
 */
#include "localization/LanguageManagerFactory.h"

#include "localization/ClassIds.h"
#include "localization/component/ComponentClient.h"
#include "localization/manager/LanguageManagerInterface.h"

namespace zq {

namespace {

// The program's view of the manager object: every operation goes through the manager's own
// interface, in its fixed order.
class LanguageManagerClient final : public ILanguageManager {
public:
    // m_manager is the same object as m_object, seen through the manager interface. m_object owns
    // it, so the pointer stays usable as long as this client lives.
    LanguageManagerClient(std::unique_ptr<QObject> object, _clsZQLanguageManager* manager)
        : m_object(std::move(object))
        , m_manager(manager)
    {
    }

    bool LocalLanguage() const override { return m_manager->LocalLanguage(); }
    void SetLocalLanguage(bool local) override { m_manager->SetLocalLanguage(local); }
    QString GetLocalLanguageName() override { return Guard([&] { return m_manager->GetLocalLanguageName(); }); }
    bool IsLocalizeble() override { return Guard([&] { return m_manager->IsLocalizeble(); }); }
    int GetCharset() override { return Guard([&] { return m_manager->GetCharset(); }); }
    QString GetStringByID(int id) override { return Guard([&] { return m_manager->GetStringByID(id); }); }
    QString GetLanguageName() override { return Guard([&] { return m_manager->GetLanguageName(); }); }
    int GetLanguageID() override { return Guard([&] { return m_manager->GetLanguageID(); }); }

private:
    // The manager reports a failing operation as std::runtime_error; the program sees it as a
    // LanguageManagerError.
    template <typename Call>
    static auto Guard(Call call) -> decltype(call())
    {
        // LanguageManagerError is itself a std::runtime_error, so it has to be caught first and
        // rethrown as is. That keeps its exact type instead of having the second handler rebuild
        // it.
        try {
            return call();
        } catch (const LanguageManagerError&) {
            throw;
        } catch (const std::exception& error) {
            throw LanguageManagerError(error.what());
        }
    }

    std::unique_ptr<QObject> m_object;
    _clsZQLanguageManager* m_manager;
};

} // namespace

std::unique_ptr<ILanguageManager> CreateLanguageManager(const QString& programFolder)
{
    QString error;
    std::unique_ptr<QObject> object(
        com::CreateInstance(programFolder, QString::fromLatin1(lang::kLanguageManager.classId), &error));
    // A null object means a loader step failed, for example an unregistered class id or a missing
    // library; error holds that reason and is appended to the message.
    if (!object)
        throw LanguageManagerError(QStringLiteral("The language manager cannot be created. %1").arg(error).toStdString());
    // The registry only ties a class id to a library; this cast is what proves the created object
    // implements _clsZQLanguageManager. If the cast fails, object still owns the created object
    // and deletes it as the exception leaves.
    auto* manager = qobject_cast<_clsZQLanguageManager*>(object.get());
    if (!manager)
        throw LanguageManagerError(QStringLiteral("The library %1 does not carry the language manager.")
                                       .arg(QLatin1String(lang::kLanguageManager.library))
                                       .toStdString());
    return std::make_unique<LanguageManagerClient>(std::move(object), manager);
}

} // namespace zq
