// The component layer: self-registration of the eleven libraries, the server functions, the
// registry file and calls by name.
#include "localization/ClassIds.h"
#include "localization/component/ComponentAbi.h"
#include "localization/component/ComponentClient.h"
#include "localization/component/ComponentRegistry.h"
#include "tests/localization/LocalizationFixtures.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>
#include <dlfcn.h>
#include <memory>

namespace zq::lang {
// gtest prints a parameter identity by its library name in failure messages.
void PrintTo(const ComponentIdentity* identity, std::ostream* out) { *out << identity->library; }
} // namespace zq::lang

namespace zq::test {
namespace {

using namespace zq::com;

// The eleven identities that each parameterised self-registration test runs over, one instance per
// library.
const lang::ComponentIdentity* const kAllComponents[] = {
    &lang::kLanguageManager, &lang::kPolishPack, &lang::kEnglishPack, &lang::kChinesePack,
    &lang::kItalianPack,     &lang::kJapanesePack, &lang::kFrenchPack, &lang::kGermanPack,
    &lang::kSpanishPack,     &lang::kRussianPack, &lang::kKoreanPack};

QString LibraryFile(const lang::ComponentIdentity& identity)
{
    // The library's file name is its base name plus the platform suffix from lang.
    return QString::fromLatin1(identity.library) + QLatin1String(lang::kLibrarySuffix);
}

template <typename Function>
Function Resolve(QLibrary& library, const char* name)
{
    // A missing export records a failure but still returns null, so the callers assert on the
    // pointer before calling it.
    auto function = reinterpret_cast<Function>(library.resolve(name));
    EXPECT_NE(function, nullptr) << name << " is not exported by " << qPrintable(library.fileName());
    return function;
}

std::optional<ComponentEntry> Entry(const QString& folder, const char* classId)
{
    QString error;
    // The error text is thrown away; absence shows as an empty optional.
    return FindComponent(folder, QString::fromLatin1(classId), &error);
}

class SelfRegistration : public ::testing::TestWithParam<const lang::ComponentIdentity*> {};

TEST_P(SelfRegistration, RegisterAddsAndUnregisterRemovesTheEntry)
{
    const lang::ComponentIdentity& identity = *GetParam();
    QTemporaryDir dir;
    // A copy is loaded from the temporary folder, and the entries checked below appear in that
    // same folder's registry.
    QLibrary library(CopyLibrary(dir, LibraryFile(identity)));
    ASSERT_TRUE(library.load()) << qPrintable(library.errorString());
    const auto registerServer = Resolve<DllRegisterServerFunction>(library, kDllRegisterServer);
    const auto unregisterServer = Resolve<DllUnregisterServerFunction>(library, kDllUnregisterServer);
    ASSERT_TRUE(registerServer && unregisterServer);

    // Another component already registered in the folder keeps its entry throughout.
    const ComponentEntry other{QStringLiteral("{00000000-1111-2222-3333-444444444444}"), QStringLiteral("Other.clsOther"),
                               QStringLiteral("Other.so"), QStringLiteral("_clsOther")};
    QString error;
    // Registers a second, unrelated component first, so the test can show that register and
    // unregister touch only their own line.
    ASSERT_TRUE(RegisterComponent(dir.path(), other, &error)) << qPrintable(error);

    // Before the server function runs, the folder has no entry for this class.
    EXPECT_FALSE(Entry(dir.path(), identity.classId));
    EXPECT_EQ(registerServer(), S_OK);
    std::optional<ComponentEntry> entry = Entry(dir.path(), identity.classId);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->library, LibraryFile(identity));
    EXPECT_EQ(entry->progId, QString::fromLatin1(identity.progId));
    EXPECT_EQ(entry->interfaceName, QString::fromLatin1(identity.interfaceName));

    EXPECT_EQ(registerServer(), S_OK); // registering twice keeps one entry
    QList<ComponentEntry> entries;
    ASSERT_TRUE(ReadRegistry(dir.path(), &entries, &error)) << qPrintable(error);
    // Two entries, the other component and this one: a second registration replaces instead of
    // adding.
    EXPECT_EQ(entries.size(), 2);

    EXPECT_EQ(unregisterServer(), S_OK);
    EXPECT_FALSE(Entry(dir.path(), identity.classId));
    EXPECT_TRUE(Entry(dir.path(), "{00000000-1111-2222-3333-444444444444}"));
    // Unregistering an absent entry still returns S_OK.
    EXPECT_EQ(unregisterServer(), S_OK); // nothing left to remove is no error
}

TEST_P(SelfRegistration, HandsOutItsFactoryForItsOwnClassOnly)
{
    const lang::ComponentIdentity& identity = *GetParam();
    QTemporaryDir dir;
    QLibrary library(CopyLibrary(dir, LibraryFile(identity)));
    ASSERT_TRUE(library.load()) << qPrintable(library.errorString());
    const auto getClassObject = Resolve<DllGetClassObjectFunction>(library, kDllGetClassObject);
    ASSERT_TRUE(getClassObject);

    // The out value starts non-null so the test can see the library clear it on failure.
    void* factory = reinterpret_cast<void*>(1);
    // A class id the library does not serve is refused, and the out value is set to nullptr.
    EXPECT_EQ(getClassObject("{00000000-1111-2222-3333-444444444444}", kClassFactoryInterfaceId, &factory),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
    // Only the class factory interface id is handed out; any other interface name gives
    // E_NOINTERFACE.
    EXPECT_EQ(getClassObject(identity.classId, "IDispatch", &factory), E_NOINTERFACE);
    // A null out pointer is refused before any lookup result is written.
    EXPECT_EQ(getClassObject(identity.classId, kClassFactoryInterfaceId, nullptr), E_POINTER);
    const QByteArray lowerCase = QByteArray(identity.classId).toLower();
    // The class id is matched without regard to case: the lower-case form still yields the
    // factory.
    EXPECT_EQ(getClassObject(lowerCase.constData(), kClassFactoryInterfaceId, &factory), S_OK);
    EXPECT_NE(factory, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Libraries, SelfRegistration, ::testing::ValuesIn(kAllComponents),
                         [](const ::testing::TestParamInfo<const lang::ComponentIdentity*>& info) {
                             // Each instance is named after its library, as in the PrintTo above.
                             return std::string(info.param->library);
                         });

TEST(ComponentServer, CanUnloadOnlyWhenNoObjectIsAlive)
{
    QTemporaryDir dir;
    QLibrary library(CopyLibrary(dir, LibraryFile(lang::kPolishPack)));
    ASSERT_TRUE(library.load()) << qPrintable(library.errorString());
    const auto registerServer = Resolve<DllRegisterServerFunction>(library, kDllRegisterServer);
    const auto canUnloadNow = Resolve<DllCanUnloadNowFunction>(library, kDllCanUnloadNow);
    ASSERT_TRUE(registerServer && canUnloadNow);
    ASSERT_EQ(registerServer(), S_OK);

    // With no live object the library may be unloaded; each created object keeps it loaded until
    // the last one is gone.
    EXPECT_EQ(canUnloadNow(), S_OK);
    QString error;
    std::unique_ptr<QObject> first(CreateInstance(dir.path(), QString::fromLatin1(lang::kPolishPack.classId), &error));
    ASSERT_TRUE(first) << qPrintable(error);
    std::unique_ptr<QObject> second(CreateInstance(dir.path(), QString::fromLatin1(lang::kPolishPack.classId), &error));
    ASSERT_TRUE(second) << qPrintable(error);
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    first.reset();
    // One object is still alive, so the answer stays S_FALSE.
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    second.reset();
    EXPECT_EQ(canUnloadNow(), S_OK);
}

TEST(ComponentServer, TheBuildRegisteredAllElevenInTheProgramFolder)
{
    // Unlike the tests above, this checks the registry that ships with the built program folder,
    // not one written by the test.
    ComponentFolder folder;
    for (const lang::ComponentIdentity* identity : kAllComponents) {
        const std::optional<ComponentEntry> entry = Entry(folder.path(), identity->classId);
        ASSERT_TRUE(entry) << identity->library;
        EXPECT_EQ(entry->library, LibraryFile(*identity));
    }
}

// ---- The registry file ----

void WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // ASSERT in a void helper ends only this helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

struct RegistryFault {
    const char* name;
    // A null array means no registry file is written. "# empty\n" writes a file that holds no
    // entry.
    QByteArray registry; // nullptr-like empty: no file at all
    const char* message; // a piece of the error
};
void PrintTo(const RegistryFault& c, std::ostream* out) { *out << c.name; }

class ComponentRegistryFault : public ::testing::TestWithParam<RegistryFault> {};

TEST_P(ComponentRegistryFault, CreationFailsWithAReadableError)
{
    const RegistryFault& c = GetParam();
    QTemporaryDir dir;
    if (!c.registry.isNull())
        WriteFile(RegistryFilePath(dir.path()), c.registry);
    QString error;
    // Every case asks for the same class id, the one the registry lines below name.
    QObject* object = CreateInstance(dir.path(), QStringLiteral("{B170527A-025E-4D03-9E09-2860FB023A05}"), &error);
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(error.contains(QLatin1String(c.message))) << qPrintable(error);
}

INSTANTIATE_TEST_SUITE_P(
    Registries, ComponentRegistryFault,
    ::testing::Values(
        RegistryFault{"no_registry", QByteArray(), "cannot be read"},
        RegistryFault{"not_registered", "# empty\n", "is not registered"},
        RegistryFault{"damaged_line", "{B170527A-025E-4D03-9E09-2860FB023A05}\tZQ_pol.clsZQPolish\n", "line 1"},
        RegistryFault{"bad_class_id", "{B170527A}\tZQ_pol.clsZQPolish\tZQ_pol.so\t_clsZQPolish\n", "no class id"},
        RegistryFault{"library_outside_folder",
                      "{B170527A-025E-4D03-9E09-2860FB023A05}\tZQ_pol.clsZQPolish\t../ZQ_pol.so\t_clsZQPolish\n",
                      "not a file of this folder"},
        RegistryFault{"absolute_library",
                      "{B170527A-025E-4D03-9E09-2860FB023A05}\tZQ_pol.clsZQPolish\t/tmp/ZQ_pol.so\t_clsZQPolish\n",
                      "not a file of this folder"},
        RegistryFault{"library_missing",
                      "{B170527A-025E-4D03-9E09-2860FB023A05}\tZQ_pol.clsZQPolish\tZQ_pol.so\t_clsZQPolish\n",
                      "is missing"},
        RegistryFault{"library_not_a_library",
                      "{B170527A-025E-4D03-9E09-2860FB023A05}\tZQ_pol.clsZQPolish\tZQCNCGen.components\t_clsZQPolish\n",
                      "cannot be loaded"}),
    [](const ::testing::TestParamInfo<RegistryFault>& info) { return std::string(info.param.name); });

TEST(ComponentRegistry, RefusesEntriesThatPointOutsideTheFolder)
{
    QTemporaryDir dir;
    QString error;
    // Parent paths, absolute paths, subfolders, ".." and an empty name are all refused.
    for (const char* library : {"../ZQ_pol.so", "/usr/lib/evil.so", "sub/ZQ_pol.so", "..", ""}) {
        const ComponentEntry entry{QStringLiteral("{B170527A-025E-4D03-9E09-2860FB023A05}"), QStringLiteral("x.y"),
                                   QString::fromLatin1(library), QStringLiteral("_x")};
        EXPECT_FALSE(RegisterComponent(dir.path(), entry, &error)) << library;
    }
    // A refused entry leaves no registry file behind at all.
    EXPECT_FALSE(QFile::exists(RegistryFilePath(dir.path())));
}

TEST(ComponentRegistry, LibraryWithoutServerFunctionsIsRefused)
{
    QTemporaryDir dir;
    // Any shared library without the server functions serves here; the C library is one.
    Dl_info info{};
    // dladdr on strlen's address gives the file the C library was loaded from.
    ASSERT_NE(dladdr(dlsym(RTLD_DEFAULT, "strlen"), &info), 0);
    const QString path = dir.filePath(QStringLiteral("libc.so"));
    ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(info.dli_fname), path));
    QString error;
    // Registration accepts the library without looking inside it; only creation finds the server
    // functions missing.
    ASSERT_TRUE(RegisterComponent(dir.path(),
                                  {QStringLiteral("{B170527A-025E-4D03-9E09-2860FB023A05}"), QStringLiteral("x.y"),
                                   QStringLiteral("libc.so"), QStringLiteral("_x")},
                                  &error));
    EXPECT_EQ(CreateInstance(dir.path(), QStringLiteral("{B170527A-025E-4D03-9E09-2860FB023A05}"), &error), nullptr);
    EXPECT_TRUE(error.contains(QLatin1String("no component server"))) << qPrintable(error);
}

// ---- Calls by name ----

class Callee : public QObject {
    Q_OBJECT
public:
    // The Q_INVOKABLE methods of this class are the targets the calls by name may reach.
    Q_INVOKABLE QString Twice(const QString& text) { return text + text; }
    Q_INVOKABLE int Add(int a, int b) { return a + b; }
    Q_INVOKABLE void Touch() { ++touched; }
    int touched = 0;
};

TEST(CallByName, MatchesTheNameWithoutRegardToCase)
{
    Callee callee;
    QVariant result;
    QString error;
    // "twice" reaches Twice: names are matched without regard to case.
    ASSERT_TRUE(CallByName(&callee, QStringLiteral("twice"), {QStringLiteral("ab")}, &result, &error))
        << qPrintable(error);
    EXPECT_EQ(result.toString(), QStringLiteral("abab"));
    ASSERT_TRUE(CallByName(&callee, QStringLiteral("ADD"), {2, 40}, &result, &error)) << qPrintable(error);
    EXPECT_EQ(result.toInt(), 42);
    ASSERT_TRUE(CallByName(&callee, QStringLiteral("Touch"), {}, &result, &error)) << qPrintable(error);
    EXPECT_EQ(callee.touched, 1);
    // A void method leaves the result invalid rather than holding some default value.
    EXPECT_FALSE(result.isValid());
}

TEST(CallByName, ConvertsArgumentsToTheParameterTypes)
{
    Callee callee;
    QVariant result;
    QString error;
    // The string "1000" and the double 299.0 are both converted to int before Add runs.
    ASSERT_TRUE(CallByName(&callee, QStringLiteral("Add"), {QStringLiteral("1000"), 299.0}, &result, &error))
        << qPrintable(error);
    EXPECT_EQ(result.toInt(), 1299);
}

struct BadCall {
    const char* name;
    QVariantList arguments;
    const char* message;
};
void PrintTo(const BadCall& c, std::ostream* out) { *out << c.name; }

class CallByNameFault : public ::testing::TestWithParam<BadCall> {};

TEST_P(CallByNameFault, FailsWithAReadableError)
{
    Callee callee;
    QVariant result;
    QString error;
    // Each case must fail and leave an error containing its expected piece.
    EXPECT_FALSE(CallByName(&callee, QString::fromLatin1(GetParam().name), GetParam().arguments, &result, &error));
    EXPECT_TRUE(error.contains(QLatin1String(GetParam().message))) << qPrintable(error);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, CallByNameFault,
    ::testing::Values(BadCall{"GetLanguageName", {}, "doesn't support this property or method"},
                      BadCall{"Add", {1}, "doesn't support this property or method"},
                      BadCall{"deleteLater", {}, "doesn't support this property or method"},
                      BadCall{"Add", {QStringLiteral("x"), 1}, "Type mismatch"}),
    [](const ::testing::TestParamInfo<BadCall>& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace zq::test

#include "ComponentTest.moc"
