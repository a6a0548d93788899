// The system locale: POSIX names to Windows locale ids, and the pack each id chooses.
#include "localization/manager/LocaleIds.h"
#include "tests/localization/LocalizationFixtures.h"

#include <gtest/gtest.h>

namespace zq::test {
namespace {

using lang::LanguagePack;

// One pack together with every locale id that must choose it.
struct PackRow {
    LanguagePack pack;
    std::vector<std::uint32_t> ids;
};

// Every locale id of the pack table.
const PackRow kPackRows[] = {
    {LanguagePack::English,
     {0, 1033, 2048, 2057, 3081, 4105, 5129, 6153, 7177, 8201, 9225, 10249, 11273, 12297, 13321}},
    {LanguagePack::Chinese, {1028, 2052, 3076, 4100, 5124}},
    {LanguagePack::German, {1031, 2055, 3079, 4103, 5127}},
    {LanguagePack::Spanish, {1034,  2058,  3082,  4106,  5130,  6154,  7178,  8202,  9226,  10250,
                             11274, 12298, 13322, 14346, 15370, 16394, 17418, 18442, 19466, 20490}},
    {LanguagePack::French, {1036, 2060, 3084, 4108, 5132, 6156}},
    {LanguagePack::Italian, {1040, 2064}},
    {LanguagePack::Japanese, {1041}},
    {LanguagePack::Korean, {1042, 2066}},
    {LanguagePack::Polish, {1045}},
    {LanguagePack::Russian, {1049}},
};

TEST(LocaleTable, EveryListedIdChoosesItsPack)
{
    for (const PackRow& row : kPackRows) {
        for (const std::uint32_t id : row.ids) {
            // Each listed id must choose its row's pack, and IsEnglishLocaleId must be true
            // exactly for the English row; 2057 gives true, 1031 gives false.
            EXPECT_EQ(lang::PackForLocaleId(id), row.pack) << id;
            EXPECT_EQ(lang::IsEnglishLocaleId(id), row.pack == LanguagePack::English) << id;
        }
    }
}

TEST(LocaleTable, UnlistedIdsChooseNoPack)
{
    // Dutch; the next Spanish step after 20490; German and Japanese with a sort identifier;
    // Russian of Moldova; Indian English; an unspecified custom locale.
    for (const std::uint32_t id : {1043u, 21514u, 0x10407u, 0x40411u, 2073u, 16393u, 4096u, 1044u, 0xFFFFFFFFu}) {
        EXPECT_EQ(lang::PackForLocaleId(id), LanguagePack::None) << id;
        EXPECT_FALSE(lang::IsEnglishLocaleId(id)) << id;
    }
}

struct PosixCase {
    const char* name;
    std::uint32_t id;
};
// Prints the name in quotes when a case fails, so the empty name shows as "" instead of nothing.
void PrintTo(const PosixCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }

class PosixLocaleName : public ::testing::TestWithParam<PosixCase> {};

TEST_P(PosixLocaleName, MapsToTheWindowsLocaleId)
{
    // The cases show that the codeset and modifier after the name count only in the listed forms.
    // "de_AT@euro" gives 3079 and "de_BE.UTF-8" gives 1031, while "es_ES" gives 3082 and
    // "es_ES@traditional" gives 1034. "C", "POSIX" and "" give 1033, and unknown names give 4096,
    // which the table maps to no pack.
    EXPECT_EQ(lang::LocaleIdFromPosixName(QString::fromLatin1(GetParam().name)), GetParam().id) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, PosixLocaleName,
    ::testing::Values(PosixCase{"en_US.UTF-8", 1033}, PosixCase{"en_GB.UTF-8", 2057}, PosixCase{"C", 1033},
                      PosixCase{"C.UTF-8", 1033}, PosixCase{"POSIX", 1033}, PosixCase{"", 1033},
                      PosixCase{"de_DE.UTF-8", 1031}, PosixCase{"de_AT@euro", 3079}, PosixCase{"de_BE.UTF-8", 1031},
                      PosixCase{"de", 1031}, PosixCase{"es_ES.UTF-8", 3082}, PosixCase{"es_ES@traditional", 1034},
                      PosixCase{"es_MX", 2058}, PosixCase{"es_PR.UTF-8", 20490}, PosixCase{"es_US.UTF-8", 21514},
                      PosixCase{"fr_FR.UTF-8", 1036}, PosixCase{"fr_CA.UTF-8", 3084}, PosixCase{"it_CH", 2064},
                      PosixCase{"ja_JP.eucJP", 1041}, PosixCase{"ko_KR.UTF-8", 1042}, PosixCase{"ko_KR.JOHAB", 2066},
                      PosixCase{"pl_PL.ISO-8859-2", 1045}, PosixCase{"ru_RU.KOI8-R", 1049}, PosixCase{"ru_MD", 2073},
                      PosixCase{"zh_CN.GB2312", 2052}, PosixCase{"zh_TW.Big5", 1028}, PosixCase{"zh_HK.UTF-8", 3076},
                      PosixCase{"nl_NL.UTF-8", 1043}, PosixCase{"pt_BR.UTF-8", 1046}, PosixCase{"xx_YY.UTF-8", 4096},
                      PosixCase{"tlh", 4096}),
    [](const ::testing::TestParamInfo<PosixCase>& info) { return "case" + std::to_string(info.index); });

// For each variable, nullopt means unset and an empty QByteArray means set to the empty string,
// which the cases treat as unset.
struct EnvironmentCase {
    const char* name;
    std::optional<QByteArray> lcAll;
    std::optional<QByteArray> lcMessages;
    std::optional<QByteArray> lang;
    std::uint32_t id;
};

void PrintTo(const EnvironmentCase& c, std::ostream* out) { *out << c.name; }

class SystemLocale : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(SystemLocale, ComesFromLcAllThenLcMessagesThenLang)
{
    const EnvironmentCase& c = GetParam();
    // The guard sets or unsets LC_ALL, LC_MESSAGES and LANG for this case and restores their
    // earlier state when the test ends.
    ScopedLocale locale(c.lcAll, c.lcMessages, c.lang);
    EXPECT_EQ(lang::SystemDefaultLocaleId(), c.id);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, SystemLocale,
    ::testing::Values(EnvironmentCase{"all_wins", "de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", 1031},
                      EnvironmentCase{"messages_next", std::nullopt, "fr_FR.UTF-8", "ru_RU.UTF-8", 1036},
                      EnvironmentCase{"empty_all_skipped", "", "fr_FR.UTF-8", "ru_RU.UTF-8", 1036},
                      EnvironmentCase{"lang_last", std::nullopt, std::nullopt, "ru_RU.UTF-8", 1049},
                      EnvironmentCase{"empty_messages_skipped", std::nullopt, "", "pl_PL.UTF-8", 1045},
                      EnvironmentCase{"nothing_set", std::nullopt, std::nullopt, std::nullopt, 1033}),
    [](const ::testing::TestParamInfo<EnvironmentCase>& info) { return std::string(info.param.name); });

TEST(SystemLocale, IsReadAfreshOnEveryCall)
{
    ScopedLocale locale(QByteArray("ja_JP.UTF-8"));
    EXPECT_EQ(lang::SystemDefaultLocaleId(), 1041u);
    // Only LC_ALL changes here; the guard's destructor still restores it from the value recorded
    // in the constructor.
    locale.setLcAll("it_IT.UTF-8");
    // The second answer differs from the first, so the function reads the environment on every
    // call instead of keeping its first result.
    EXPECT_EQ(lang::SystemDefaultLocaleId(), 1040u);
}

} // namespace
} // namespace zq::test
