#pragma once
// The system language as a Windows locale id, and the language pack each locale id chooses.
#include <QString>
#include <cstdint>

namespace zq::lang {

enum class LanguagePack { None, English, German, French, Chinese, Korean, Russian, Spanish, Italian, Polish, Japanese };

// The pack that serves the locale id, or None. An id with a sort identifier in its upper bits
// matches no pack.
LanguagePack PackForLocaleId(std::uint32_t localeId);

// Whether the locale id is one of the English ones (they choose the English pack).
bool IsEnglishLocaleId(std::uint32_t localeId);

// The Windows locale id of a POSIX locale name such as "de_DE.UTF-8" or "sr_RS@latin".
// "C", "POSIX" and an empty name are the US English default (1033); a language the table does
// not know answers 4096, the id of an unspecified custom locale, which chooses no pack.
std::uint32_t LocaleIdFromPosixName(const QString& name);

// The POSIX locale that decides the language of messages: LC_ALL, else LC_MESSAGES, else LANG
// (a variable that is set but empty counts as not set).
QString MessagesLocaleName();

// The system default locale id, read from the environment on every call.
std::uint32_t SystemDefaultLocaleId();

} // namespace zq::lang
