// The ten language packs as the manager reaches them: created by class id from a copy of the
// program folder and called by name.
#include "localization/ClassIds.h"
#include "localization/component/ComponentClient.h"
#include "localization/packs/EnglishPackInterface.h"
#include "tests/localization/LocalizationFixtures.h"

#include <gtest/gtest.h>
#include <memory>

namespace zq::test {
namespace {

class LanguagePack : public ::testing::TestWithParam<LanguageFacts> {
protected:
    void SetUp() override
    {
        QString error;
        // CreateInstance is given the private folder's path and the class id of this row's pack,
        // and m_pack takes ownership of the result; on a null result the error text is printed,
        // and the fatal failure in SetUp keeps the test body from running.
        m_pack.reset(com::CreateInstance(m_folder.path(), QString::fromLatin1(GetParam().identity->classId), &error));
        ASSERT_TRUE(m_pack) << qPrintable(error);
    }

    // Calls a member by name and returns its result; a failed call records a non-fatal failure
    // carrying the error text and still returns the untouched QVariant, which reads as an empty
    // string or zero.
    QVariant call(const char* member, const QVariantList& arguments = {})
    {
        QVariant result;
        QString error;
        EXPECT_TRUE(com::CallByName(m_pack.get(), QString::fromLatin1(member), arguments, &result, &error))
            << qPrintable(error);
        return result;
    }

    QString text(int id) { return call("GetStringByID", {id}).toString(); }
    QString code() const { return QString::fromLatin1(GetParam().code); }

    // m_folder is declared before m_pack, so members are destroyed in reverse order: the pack
    // object is deleted before the temporary folder holding its library is removed.
    ComponentFolder m_folder;
    std::unique_ptr<QObject> m_pack;
};

TEST_P(LanguagePack, IsItsOwnClass)
{
    // The class name must be the identity's className inside the zq namespace; a className "X"
    // must report "zq::X".
    EXPECT_STREQ(m_pack->metaObject()->className(),
                 (std::string("zq::") + GetParam().identity->className).c_str());
}

TEST_P(LanguagePack, AnswersItsLanguagesOwnNameFor1299)
{
    // Text 1299 holds the language's own name, given in UTF-8 in the facts row, such as "Deutsch"
    // for "ger".
    EXPECT_EQ(text(1299), QString::fromUtf8(GetParam().ownName));
}

TEST_P(LanguagePack, AnswersTheEmptyTextOutsideItsTable)
{
    // Each number lies just outside the two blocks 1001–1329 and 2001–2026 (1000, 1330, 2027) or
    // below any id (0, -1), and each must give the null QString, not an error.
    EXPECT_EQ(text(1000), QString());
    EXPECT_EQ(text(1330), QString());
    EXPECT_EQ(text(0), QString());
    EXPECT_EQ(text(-1), QString());
    EXPECT_EQ(text(2027), QString());
}

TEST_P(LanguagePack, AnswersTheConstantsOfItsLanguage)
{
    EXPECT_EQ(call("GetCharSet").toInt(), GetParam().charset);
    EXPECT_EQ(call("GetLanguageID").toInt(), GetParam().languageId);
    // A null languageName marks the English row: that pack has no GetLanguageName, so the call by
    // name must fail with the "doesn't support" message instead of answering.
    if (GetParam().languageName) {
        EXPECT_EQ(call("GetLanguageName").toString(), QString::fromLatin1(GetParam().languageName));
    } else {
        QVariant result;
        QString error;
        EXPECT_FALSE(com::CallByName(m_pack.get(), QStringLiteral("GetLanguageName"), {}, &result, &error));
        EXPECT_TRUE(error.contains(QLatin1String("doesn't support this property or method"))) << qPrintable(error);
    }
}

TEST_P(LanguagePack, CarriesEveryTextOfItsTableInside)
{
    // The library answers from the table built into it, exactly as the table file holds it.
    const lang::TextTable& table = SourceTable(code());
    // A table that read with faults would make the comparisons below fail for the wrong reason, so
    // the test stops here.
    ASSERT_TRUE(table.errors.isEmpty());
    for (const int first : {1001, 2001}) {
        // The bounds give 1001+328 = 1329 and 2001+25 = 2026, the same two blocks the table tests
        // require to be complete.
        for (int id = first; id <= first + (first == 1001 ? 328 : 25); ++id)
            EXPECT_EQ(text(id), table.text(id)) << id;
    }
}

// Each instance is named by its language code, so a run reports, for example,
// Packs/LanguagePack.IsItsOwnClass/ger.
INSTANTIATE_TEST_SUITE_P(Packs, LanguagePack, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<LanguageFacts>& info) { return std::string(info.param.code); });

TEST(FrenchPack, HasText1167)
{
    ComponentFolder folder;
    QString error;
    // The folder is declared before the pack, so the pack is deleted before the folder's copies
    // are removed.
    std::unique_ptr<QObject> pack(com::CreateInstance(folder.path(), QString::fromLatin1(lang::kFrenchPack.classId), &error));
    ASSERT_TRUE(pack) << qPrintable(error);
    QVariant result;
    ASSERT_TRUE(com::CallByName(pack.get(), QStringLiteral("GetStringByID"), {1167}, &result, &error));
    EXPECT_EQ(result.toString(), QStringLiteral("La valeur de conicité doit être supérieure à zéro."));
    ASSERT_TRUE(com::CallByName(pack.get(), QStringLiteral("GetStringByID"), {1166}, &result, &error));
    // Text 1166 is checked only for being present and not empty.
    EXPECT_FALSE(result.toString().isEmpty());
}

TEST(EnglishPack, AnswersThroughItsOwnInterface)
{
    ComponentFolder folder;
    QString error;
    std::unique_ptr<QObject> pack(com::CreateInstance(folder.path(), QString::fromLatin1(lang::kEnglishPack.classId), &error));
    ASSERT_TRUE(pack) << qPrintable(error);
    // qobject_cast gives a non-null pointer only when the object's class derives from
    // _clsZQEnglish, so these calls go through the interface directly rather than by name.
    auto* english = qobject_cast<_clsZQEnglish*>(pack.get());
    ASSERT_NE(english, nullptr);
    // The doubled ampersand comes back exactly as the table file holds it, and the blanks around "
    // Maximum: " are kept.
    EXPECT_EQ(english->GetStringByID(1039), QStringLiteral("Carbide && Cutting Speed"));
    EXPECT_EQ(english->GetStringByID(1167), QStringLiteral("Taper value should be more than zero."));
    EXPECT_EQ(english->GetStringByID(1003), QStringLiteral(" Maximum: "));
    // These match the English row of kLanguages, whose charset and language id are both 0.
    EXPECT_EQ(english->GetCharSet(), 0);
    EXPECT_EQ(english->GetLanguageID(), 0);
}

TEST(OtherPacks, DoNotCarryTheEnglishInterface)
{
    ComponentFolder folder;
    QString error;
    std::unique_ptr<QObject> pack(com::CreateInstance(folder.path(), QString::fromLatin1(lang::kGermanPack.classId), &error));
    ASSERT_TRUE(pack) << qPrintable(error);
    // The German pack does not derive from the English interface, so the cast gives null.
    EXPECT_EQ(qobject_cast<_clsZQEnglish*>(pack.get()), nullptr);
}

} // namespace
} // namespace zq::test
