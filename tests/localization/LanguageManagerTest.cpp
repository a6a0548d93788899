// The language manager as the program gets it: created from (a copy of) the program folder and
// asked through its interface while the system locale is pinned.
#include "core/JobState.h"
#include "localization/LanguageManagerFactory.h"
#include "localization/component/ComponentClient.h"
#include "tests/localization/LocalizationFixtures.h"

#include <QFile>
#include <gtest/gtest.h>

namespace zq::test {
namespace {

// A text id that every table tested here holds, used to see which table answers.
constexpr int kProbe = 1013; // "&File"

QString Text(const char* code, int id)
{
    // The expected text is read straight from the named source table, not through any component.
    return SourceTable(QString::fromLatin1(code)).text(id);
}

struct LocaleCase {
    const char* name;
    // The locale string set as LC_ALL for the whole test.
    const char* locale;      // LC_ALL
    bool local;              // LocalLanguage
    bool localizable;
    const char* localName;   // GetLocalLanguageName
    int charset;
    int languageId;
    // An empty string, unlike nullptr, means GetLanguageName answers with an empty name rather
    // than throwing.
    const char* languageName; // nullptr: GetLanguageName fails
    // The source table code (eng, spa, ...) whose texts GetStringByID must return.
    const char* answersIn;    // the table GetStringByID answers from
};
void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.locale; }

class ManagerLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ManagerLocale, AnswersForTheSystemLocale)
{
    const LocaleCase& c = GetParam();
    ComponentFolder folder;
    // The locale stays pinned while the manager exists; the manager is created after it, under
    // that locale.
    ScopedLocale locale(QByteArray(c.locale));
    const std::unique_ptr<ILanguageManager> manager = CreateLanguageManager(folder.path());
    // The local-language switch is set before any query, since the texts depend on it.
    manager->SetLocalLanguage(c.local);

    EXPECT_EQ(manager->LocalLanguage(), c.local);
    EXPECT_EQ(manager->IsLocalizeble(), c.localizable);
    EXPECT_EQ(manager->GetLocalLanguageName(), QString::fromUtf8(c.localName));
    EXPECT_EQ(manager->GetCharset(), c.charset);
    EXPECT_EQ(manager->GetLanguageID(), c.languageId);
    if (c.languageName) {
        EXPECT_EQ(manager->GetLanguageName(), QString::fromLatin1(c.languageName));
    } else {
        EXPECT_THROW(manager->GetLanguageName(), LanguageManagerError);
    }
    // The three probe ids must equal the expected table's text and must never be empty.
    for (const int id : {kProbe, 1299, 2002}) {
        EXPECT_EQ(manager->GetStringByID(id), Text(c.answersIn, id)) << id;
        EXPECT_FALSE(manager->GetStringByID(id).isEmpty()) << id;
    }
    // Ids 1000 and 1330 give an empty string under every locale case.
    EXPECT_EQ(manager->GetStringByID(1000), QString());
    EXPECT_EQ(manager->GetStringByID(1330), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ManagerLocale,
    ::testing::Values(
        // 1033: English whatever LocalLanguage holds; the English pack has no language name.
        LocaleCase{"id1033_local", "en_US.UTF-8", true, false, "English", 0, 0, nullptr, "eng"},
        LocaleCase{"id1033_english", "en_US.UTF-8", false, false, "English", 0, 0, nullptr, "eng"},
        LocaleCase{"id2057", "en_GB.UTF-8", true, false, "English", 0, 0, nullptr, "eng"},
        // 1043: no pack at all.
        LocaleCase{"id1043", "nl_NL.UTF-8", true, false, "", 0, 0, "", "eng"},
        // 3082 and 20490 are Spanish; 21514, the next step of 1024, is no pack.
        LocaleCase{"id3082", "es_ES.UTF-8", true, true, "Español", 238, 1034, "Spanish", "spa"},
        LocaleCase{"id20490", "es_PR.UTF-8", true, true, "Español", 238, 1034, "Spanish", "spa"},
        LocaleCase{"id21514", "es_US.UTF-8", true, false, "", 0, 0, "", "eng"},
        // 1049 with the local language off: English texts, Russian facts.
        LocaleCase{"id1049_english", "ru_RU.UTF-8", false, true, "Русский", 204, 1049, "Russian", "eng"},
        LocaleCase{"id1049_local", "ru_RU.UTF-8", true, true, "Русский", 204, 1049, "Russian", "rus"},
        // 2066: Korean.
        LocaleCase{"id2066", "ko_KR.JOHAB", true, true, "한국어", 0, 1042, "Korean", "kor"},
        LocaleCase{"id1042", "ko_KR.UTF-8", true, true, "한국어", 0, 1042, "Korean", "kor"},
        LocaleCase{"id1041", "ja_JP.UTF-8", true, true, "日本語", 128, 1041, "Japanese", "jap"},
        LocaleCase{"id2052", "zh_CN.UTF-8", true, true, "漢語", 134, 2052, "Chinese", "chi"},
        LocaleCase{"id1028", "zh_TW.UTF-8", true, true, "漢語", 134, 2052, "Chinese", "chi"},
        LocaleCase{"id1031", "de_DE.UTF-8", true, true, "Deutsch", 238, 1031, "German", "ger"},
        LocaleCase{"id1036", "fr_FR.UTF-8", true, true, "Français", 238, 1036, "French", "fre"},
        LocaleCase{"id1040", "it_IT.UTF-8", true, true, "Italiano", 238, 1040, "Italian", "ita"},
        LocaleCase{"id1045", "pl_PL.UTF-8", true, true, "Język polski", 238, 1045, "Polish", "pol"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

// No SetLocalLanguage call here: a new manager has the local language on.
TEST(LanguageManager, StartsWithTheLocalLanguage)
{
    ComponentFolder folder;
    ScopedLocale locale(QByteArray("de_DE.UTF-8"));
    const std::unique_ptr<ILanguageManager> manager = CreateLanguageManager(folder.path());
    EXPECT_TRUE(manager->LocalLanguage());
    EXPECT_EQ(manager->GetStringByID(kProbe), Text("ger", kProbe));
}

// A French user who leaves a taper at 0 reads why in French, not an empty message box.
TEST(LanguageManager, FrenchExplainsAZeroTaperInFrenchAndInEnglishWhenChosen)
{
    ComponentFolder folder;
    ScopedLocale locale(QByteArray("fr_FR.UTF-8"));
    const std::unique_ptr<ILanguageManager> manager = CreateLanguageManager(folder.path());
    manager->SetLocalLanguage(true);
    // The same id gives the local text with the switch on and the English text with it off.
    EXPECT_EQ(manager->GetStringByID(1167), QStringLiteral("La valeur de conicité doit être supérieure à zéro."));
    manager->SetLocalLanguage(false);
    EXPECT_EQ(manager->GetStringByID(1167), QStringLiteral("Taper value should be more than zero."));
}

TEST(LanguageManager, EnglishShowsOneAmpersandBetweenCarbideAndCuttingSpeed)
{
    ComponentFolder folder;
    ScopedLocale locale(QByteArray("en_US.UTF-8"));
    const std::unique_ptr<ILanguageManager> manager = CreateLanguageManager(folder.path());
    // The doubled ampersand is part of the stored text and is expected as it is.
    EXPECT_EQ(manager->GetStringByID(1039), QStringLiteral("Carbide && Cutting Speed"));
}

// The manager is created once; each later call reads the locale afresh, so id, charset and texts
// follow setLcAll.
TEST(LanguageManager, FollowsALocaleChangeAtTheNextCall)
{
    ComponentFolder folder;
    ScopedLocale locale(QByteArray("it_IT.UTF-8"));
    const std::unique_ptr<ILanguageManager> manager = CreateLanguageManager(folder.path());
    EXPECT_EQ(manager->GetLanguageID(), 1040);
    EXPECT_EQ(manager->GetStringByID(kProbe), Text("ita", kProbe));
    locale.setLcAll("pl_PL.UTF-8");
    EXPECT_EQ(manager->GetLanguageID(), 1045);
    EXPECT_EQ(manager->GetCharset(), 238);
    EXPECT_EQ(manager->GetStringByID(kProbe), Text("pol", kProbe));
    locale.setLcAll("nl_NL.UTF-8");
    // An unsupported locale turns localisation off and brings back the English texts.
    EXPECT_FALSE(manager->IsLocalizeble());
    EXPECT_EQ(manager->GetStringByID(kProbe), Text("eng", kProbe));
}

TEST(LanguageManager, ServesGetTextOnceTheJobHoldsIt)
{
    ComponentFolder folder;
    ScopedLocale locale(QByteArray("ru_RU.UTF-8"));
    const std::unique_ptr<ILanguageManager> manager = CreateLanguageManager(folder.path());
    // GetText answers through the manager held by the global job. It holds a raw pointer to an
    // object this test owns.
    Job().LanguageManager = manager.get();
    EXPECT_EQ(GetText(1299), QStringLiteral("Русский"));
    manager->SetLocalLanguage(false);
    EXPECT_EQ(GetText(1003), QStringLiteral(" Maximum: "));
    // The pointer is cleared before the manager is destroyed, so no later test finds it pointing
    // to a freed object.
    Job().LanguageManager = nullptr;
}

TEST(LanguageManager, AnswersByMemberNameToo)
{
    ComponentFolder folder;
    ScopedLocale locale(QByteArray("de_AT.UTF-8"));
    QString error;
    std::unique_ptr<QObject> manager(
        com::CreateInstance(folder.path(), QString::fromLatin1(lang::kLanguageManager.classId), &error));
    ASSERT_TRUE(manager) << qPrintable(error);
    QVariant result;
    // The lower-case name still reaches GetStringByID; de_AT maps to the German pack.
    ASSERT_TRUE(com::CallByName(manager.get(), QStringLiteral("getstringbyid"), {1299}, &result, &error))
        << qPrintable(error);
    EXPECT_EQ(result.toString(), QStringLiteral("Deutsch"));
    ASSERT_TRUE(com::CallByName(manager.get(), QStringLiteral("GetLanguageID"), {}, &result, &error));
    EXPECT_EQ(result.toInt(), 1031);
    // setProperty returns true only for a declared property, so this also checks that
    // LocalLanguage is one.
    ASSERT_TRUE(manager->setProperty("LocalLanguage", false));
    ASSERT_TRUE(com::CallByName(manager.get(), QStringLiteral("GetStringByID"), {1299}, &result, &error));
    EXPECT_EQ(result.toString(), QStringLiteral("English"));
}

// ---- Creation failures ----

struct MissingCase {
    const char* name;
    // Path of a file inside the component folder to delete before creation.
    const char* library;      // the library file removed, or nullptr
    // Registry lines naming this library are removed, while the library file stays.
    const char* unregistered; // the registry lines dropped, or nullptr
    const char* message;      // pieces of the error
    // A second piece the error must contain, naming what is missing.
    const char* names;
};
void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class ManagerCreation : public ::testing::TestWithParam<MissingCase> {};

TEST_P(ManagerCreation, FailsWithAReadableError)
{
    const MissingCase& c = GetParam();
    ComponentFolder folder;
    if (c.library) {
        // The file must exist and be removed, or the case would test nothing.
        ASSERT_TRUE(QFile::remove(folder.file(QString::fromLatin1(c.library))));
    }
    if (c.unregistered)
        folder.removeRegistryLines(QString::fromLatin1(c.unregistered));
    // Creation must throw LanguageManagerError. Returning normally fails the test, and any other
    // exception also fails it.
    try {
        CreateLanguageManager(folder.path());
        FAIL() << "the manager was created";
    } catch (const LanguageManagerError& error) {
        const QString message = QString::fromUtf8(error.what());
        // Both pieces must appear: the kind of failure and the name of what failed.
        EXPECT_TRUE(message.contains(QLatin1String(c.message))) << qPrintable(message);
        EXPECT_TRUE(message.contains(QLatin1String(c.names))) << qPrintable(message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ManagerCreation,
    ::testing::Values(MissingCase{"pol_library", "ZQ_pol.so", nullptr, "is missing", "ZQ_pol"},
                      MissingCase{"eng_library", "ZQ_eng.so", nullptr, "is missing", "ZQ_eng"},
                      MissingCase{"jap_library", "ZQ_jap.so", nullptr, "is missing", "ZQ_jap"},
                      MissingCase{"ger_unregistered", nullptr, "ZQ_ger.so", "is not registered", "ZQ_ger"},
                      MissingCase{"kor_unregistered", nullptr, "ZQ_kor.so", "is not registered", "ZQ_kor"},
                      MissingCase{"manager_library", "ZQLangMngr.so", nullptr, "is missing", "ZQLangMngr"},
                      MissingCase{"manager_unregistered", nullptr, "ZQLangMngr.so", "is not registered",
                                  "language manager"},
                      MissingCase{"registry", "ZQCNCGen.components", nullptr, "cannot be read", "ZQCNCGen.components"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zq::test
