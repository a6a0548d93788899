/*
 * Holds, as constants, the identity strings of the localization manager and of each language pack,
 * along with the order in which the packs are created.
 */
#pragma once
// The fixed identities of the eleven localization components: library, class, class id and the
// name of the class's interface.

namespace zq::lang {

// In every entry here, progId is library and className joined by a dot, and interfaceName is
// className with a leading underscore.
struct ComponentIdentity {
    const char* library;       // file name without the ".so"
    const char* className;
    const char* classId;
    const char* interfaceName;
    const char* progId;
};

// Appending this to library gives the shared library's file name, for example ZQ_eng.so.
inline constexpr const char* kLibrarySuffix = ".so";

// The manager is not in the creation list below, so ten of the eleven components are packs.
inline constexpr ComponentIdentity kLanguageManager{
    "ZQLangMngr", "clsZQLanguageManager", "{FE22268A-2CD7-4E3E-B5DC-CB244ABC2E8F}", "_clsZQLanguageManager",
    "ZQLangMngr.clsZQLanguageManager"};

// Each pack constant is named after its language and appears exactly once in the creation order,
// which starts with English.
inline constexpr ComponentIdentity kEnglishPack{
    "ZQ_eng", "clsZQEnglish", "{D4C97284-E779-4CA1-AB88-F17B12A39EED}", "_clsZQEnglish", "ZQ_eng.clsZQEnglish"};
inline constexpr ComponentIdentity kGermanPack{
    "ZQ_ger", "clsZQGerman", "{A0C26431-90B2-4AB2-8C33-0D6C874AB803}", "_clsZQGerman", "ZQ_ger.clsZQGerman"};
inline constexpr ComponentIdentity kFrenchPack{
    "ZQ_fre", "clsZQFrench", "{9D288D12-8C95-40C9-A0B2-EF6F8AED1BB8}", "_clsZQFrench", "ZQ_fre.clsZQFrench"};
inline constexpr ComponentIdentity kChinesePack{
    "ZQ_chi", "clsZQChinese", "{9487E0F2-B1A0-4F61-A22B-09FFBA8555DC}", "_clsZQChinese", "ZQ_chi.clsZQChinese"};
inline constexpr ComponentIdentity kKoreanPack{
    "ZQ_kor", "clsZQKorean", "{BB480531-AC79-4125-B2CA-B5E7CB73E59E}", "_clsZQKorean", "ZQ_kor.clsZQKorean"};
inline constexpr ComponentIdentity kRussianPack{
    "ZQ_rus", "clsZQRussian", "{EAA55EF9-9BC5-422D-9891-68ECBA686260}", "_clsZQRussian", "ZQ_rus.clsZQRussian"};
inline constexpr ComponentIdentity kSpanishPack{
    "ZQ_spa", "clsZQSpanish", "{6B0E6C68-CB78-4416-9DC6-0C094CDCC105}", "_clsZQSpanish", "ZQ_spa.clsZQSpanish"};
inline constexpr ComponentIdentity kItalianPack{
    "ZQ_ita", "clsZQItalian", "{7DA3DE77-2485-4138-93BB-18F1609A5C56}", "_clsZQItalian", "ZQ_ita.clsZQItalian"};
inline constexpr ComponentIdentity kPolishPack{
    "ZQ_pol", "clsZQPolish", "{B170527A-025E-4D03-9E09-2860FB023A05}", "_clsZQPolish", "ZQ_pol.clsZQPolish"};
// Japanese is the last pack defined and the last one created.
inline constexpr ComponentIdentity kJapanesePack{
    "ZQ_jap", "clsZQJapanese", "{32601250-EA1E-43A2-B7AD-C91917B671D3}", "_clsZQJapanese", "ZQ_jap.clsZQJapanese"};

// The packs in the order the manager creates them.
inline constexpr const ComponentIdentity* kPacksInCreationOrder[] = {
    &kEnglishPack, &kGermanPack, &kFrenchPack, &kChinesePack, &kKoreanPack,
    &kRussianPack, &kSpanishPack, &kItalianPack, &kPolishPack, &kJapanesePack};

} // namespace zq::lang
