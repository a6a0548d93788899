/*
 * Maps the user's locale name to a Windows-style locale id, and a locale id to the language pack
 * that serves it. LocaleIdFromPosixName parses a POSIX locale name and settles two special cases.
 * It then looks up language_TERRITORY and falls back to the language alone. PackForLocaleId
 * searches the pack table for the resulting id, and SystemDefaultLocaleId applies the name parsing
 * to the environment's messages locale. All lookups are linear scans of constant tables with exact
 * matching, so names are brought to a lower-case language and an upper-case territory before any
 * lookup.
 */
#include "localization/manager/LocaleIds.h"

#include <QByteArray>
#include <QtGlobal>

namespace zq::lang {

namespace {

struct LocalePack {
    std::uint32_t id;
    LanguagePack pack;
};

using enum LanguagePack;

// The locale ids that choose a pack.
constexpr LocalePack kLocalePacks[] = {
    {0x0000, English}, {0x0409, English}, {0x0800, English}, {0x0809, English}, {0x0C09, English},
    {0x1009, English}, {0x1409, English}, {0x1809, English}, {0x1C09, English}, {0x2009, English},
    {0x2409, English}, {0x2809, English}, {0x2C09, English}, {0x3009, English}, {0x3409, English},
    {0x0404, Chinese}, {0x0804, Chinese}, {0x0C04, Chinese}, {0x1004, Chinese}, {0x1404, Chinese},
    {0x0407, German},  {0x0807, German},  {0x0C07, German},  {0x1007, German},  {0x1407, German},
    {0x040A, Spanish}, {0x080A, Spanish}, {0x0C0A, Spanish}, {0x100A, Spanish}, {0x140A, Spanish},
    {0x180A, Spanish}, {0x1C0A, Spanish}, {0x200A, Spanish}, {0x240A, Spanish}, {0x280A, Spanish},
    {0x2C0A, Spanish}, {0x300A, Spanish}, {0x340A, Spanish}, {0x380A, Spanish}, {0x3C0A, Spanish},
    {0x400A, Spanish}, {0x440A, Spanish}, {0x480A, Spanish}, {0x4C0A, Spanish}, {0x500A, Spanish},
    {0x040C, French},  {0x080C, French},  {0x0C0C, French},  {0x100C, French},  {0x140C, French},
    {0x180C, French},  {0x0410, Italian}, {0x0810, Italian}, {0x0411, Japanese}, {0x0412, Korean},
    {0x0812, Korean},  {0x0415, Polish},  {0x0419, Russian},
};

struct PosixLocale {
    const char* name; // language, or language_TERRITORY, lower/upper case as POSIX writes them
    std::uint32_t id;
};

// POSIX language and territory to Windows locale id. A language alone stands for its first
// territory here.
constexpr PosixLocale kPosixLocales[] = {
    {"en", 0x0409}, {"en_US", 0x0409}, {"en_GB", 0x0809}, {"en_AU", 0x0C09}, {"en_CA", 0x1009},
    {"en_NZ", 0x1409}, {"en_IE", 0x1809}, {"en_ZA", 0x1C09}, {"en_JM", 0x2009},
    {"en_BZ", 0x2809}, {"en_TT", 0x2C09}, {"en_ZW", 0x3009}, {"en_PH", 0x3409}, {"en_IN", 0x4009},
    {"en_MY", 0x4409}, {"en_SG", 0x4809}, {"en_HK", 0x3C09},
    {"zh", 0x0804}, {"zh_CN", 0x0804}, {"zh_TW", 0x0404}, {"zh_HK", 0x0C04}, {"zh_SG", 0x1004}, {"zh_MO", 0x1404},
    {"de", 0x0407}, {"de_DE", 0x0407}, {"de_CH", 0x0807}, {"de_AT", 0x0C07}, {"de_LU", 0x1007}, {"de_LI", 0x1407},
    {"es", 0x0C0A}, {"es_ES", 0x0C0A}, {"es_MX", 0x080A}, {"es_GT", 0x100A}, {"es_CR", 0x140A},
    {"es_PA", 0x180A}, {"es_DO", 0x1C0A}, {"es_VE", 0x200A}, {"es_CO", 0x240A}, {"es_PE", 0x280A},
    {"es_AR", 0x2C0A}, {"es_EC", 0x300A}, {"es_CL", 0x340A}, {"es_UY", 0x380A}, {"es_PY", 0x3C0A},
    {"es_BO", 0x400A}, {"es_SV", 0x440A}, {"es_HN", 0x480A}, {"es_NI", 0x4C0A}, {"es_PR", 0x500A},
    {"es_US", 0x540A}, {"es_CU", 0x5C0A},
    {"fr", 0x040C}, {"fr_FR", 0x040C}, {"fr_BE", 0x080C}, {"fr_CA", 0x0C0C}, {"fr_CH", 0x100C},
    {"fr_LU", 0x140C}, {"fr_MC", 0x180C},
    {"it", 0x0410}, {"it_IT", 0x0410}, {"it_CH", 0x0810},
    {"ja", 0x0411}, {"ja_JP", 0x0411},
    {"ko", 0x0412}, {"ko_KR", 0x0412},
    {"pl", 0x0415}, {"pl_PL", 0x0415},
    {"ru", 0x0419}, {"ru_RU", 0x0419}, {"ru_MD", 0x0819},
    {"nl", 0x0413}, {"nl_NL", 0x0413}, {"nl_BE", 0x0813},
    {"pt", 0x0816}, {"pt_PT", 0x0816}, {"pt_BR", 0x0416},
    {"sv", 0x041D}, {"sv_SE", 0x041D}, {"sv_FI", 0x081D},
    {"da", 0x0406}, {"da_DK", 0x0406}, {"fi", 0x040B}, {"fi_FI", 0x040B},
    {"nb", 0x0414}, {"nb_NO", 0x0414}, {"nn", 0x0814}, {"nn_NO", 0x0814},
    {"cs", 0x0405}, {"cs_CZ", 0x0405}, {"sk", 0x041B}, {"sk_SK", 0x041B},
    {"hu", 0x040E}, {"hu_HU", 0x040E}, {"ro", 0x0418}, {"ro_RO", 0x0418},
    {"bg", 0x0402}, {"bg_BG", 0x0402}, {"hr", 0x041A}, {"hr_HR", 0x041A},
    {"sl", 0x0424}, {"sl_SI", 0x0424}, {"et", 0x0425}, {"et_EE", 0x0425},
    {"lv", 0x0426}, {"lv_LV", 0x0426}, {"lt", 0x0427}, {"lt_LT", 0x0427},
    {"el", 0x0408}, {"el_GR", 0x0408}, {"tr", 0x041F}, {"tr_TR", 0x041F},
    {"uk", 0x0422}, {"uk_UA", 0x0422}, {"he", 0x040D}, {"he_IL", 0x040D},
    {"ar", 0x0401}, {"ar_SA", 0x0401}, {"ar_EG", 0x0C01},
    {"th", 0x041E}, {"th_TH", 0x041E}, {"vi", 0x042A}, {"vi_VN", 0x042A},
    {"id", 0x0421}, {"id_ID", 0x0421}, {"hi", 0x0439}, {"hi_IN", 0x0439},
    {"ca", 0x0403}, {"ca_ES", 0x0403},
};

// Returned for an empty name and for the C and POSIX locales.
constexpr std::uint32_t kUsEnglish = 0x0409;
constexpr std::uint32_t kSpainTraditionalSort = 0x040A;
constexpr std::uint32_t kKoreanJohab = 0x0812;
// Returned when neither language_TERRITORY nor the language alone has a row in kPosixLocales.
constexpr std::uint32_t kUnspecifiedCustomLocale = 0x1000;

// Marks a failed Lookup inside this file and is never returned from it.
constexpr std::uint32_t kNotFound = 0xFFFFFFFFu;

std::uint32_t Lookup(const QString& key)
{
    for (const PosixLocale& locale : kPosixLocales) {
        if (key == QLatin1String(locale.name))
            return locale.id;
    }
    return kNotFound;
}

} // namespace

LanguagePack PackForLocaleId(std::uint32_t localeId)
{
    for (const LocalePack& row : kLocalePacks) {
        if (row.id == localeId)
            return row.pack;
    }
    return LanguagePack::None;
}

bool IsEnglishLocaleId(std::uint32_t localeId)
{
    return PackForLocaleId(localeId) == LanguagePack::English;
}

std::uint32_t LocaleIdFromPosixName(const QString& name)
{
    // language[_territory][.codeset][@modifier]
    QString rest = name.trimmed();
    QString modifier;
    // The modifier after '@' is cut off first and the codeset after '.' second, because a modifier
    // may follow the codeset. For example "de_AT.UTF-8@euro" leaves rest "de_AT", codeset "utf-8"
    // and modifier "euro".
    if (const qsizetype at = rest.indexOf(QLatin1Char('@')); at >= 0) {
        modifier = rest.mid(at + 1).toLower();
        rest.truncate(at);
    }
    QString codeset;
    if (const qsizetype dot = rest.indexOf(QLatin1Char('.')); dot >= 0) {
        codeset = rest.mid(dot + 1).toLower();
        rest.truncate(dot);
    }
    // An unset environment reaches this point as an empty name and is treated as US English.
    if (rest.isEmpty() || rest == QLatin1String("C") || rest == QLatin1String("POSIX"))
        return kUsEnglish;

    QString language = rest;
    QString territory;
    // Only the first '_' splits, so everything after it is the territory.
    if (const qsizetype underscore = rest.indexOf(QLatin1Char('_')); underscore >= 0) {
        language = rest.left(underscore);
        territory = rest.mid(underscore + 1);
    }
    language = language.toLower();
    territory = territory.toUpper();

    // Two locales are told apart only by their sort order or their character set.
    if (language == QLatin1String("es") && (territory.isEmpty() || territory == QLatin1String("ES"))
        && modifier == QLatin1String("traditional"))
        return kSpainTraditionalSort;
    // johab counts as either the codeset or the modifier, and both were lower-cased above, so
    // "ko_KR.JOHAB" matches too.
    if (language == QLatin1String("ko") && (territory.isEmpty() || territory == QLatin1String("KR"))
        && (codeset == QLatin1String("johab") || modifier == QLatin1String("johab")))
        return kKoreanJohab;

    // An unknown territory falls back to the language alone, so "fr_SN" finds no row and gets the
    // "fr" id. An unknown language gives kUnspecifiedCustomLocale whatever the territory.
    if (!territory.isEmpty()) {
        if (const std::uint32_t id = Lookup(language + QLatin1Char('_') + territory); id != kNotFound)
            return id;
    }
    if (const std::uint32_t id = Lookup(language); id != kNotFound)
        return id;
    return kUnspecifiedCustomLocale;
}

QString MessagesLocaleName()
{
    // LC_ALL takes precedence over LC_MESSAGES, which takes precedence over LANG, and an empty
    // value counts as unset. With none of them set the result is empty, which
    // LocaleIdFromPosixName turns into US English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

std::uint32_t SystemDefaultLocaleId()
{
    return LocaleIdFromPosixName(MessagesLocaleName());
}

} // namespace zq::lang
