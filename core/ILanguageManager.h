#pragma once
// The language manager as the main program calls it: every user-interface text by number in the
// local language or in English, and the facts of the system language's pack.
#include <QString>

namespace zq {

class ILanguageManager {
public:
    virtual ~ILanguageManager() = default;

    // Whether GetStringByID answers in the local language (true) or in English (false).
    virtual bool LocalLanguage() const = 0;
    virtual void SetLocalLanguage(bool local) = 0;
    // The name of the system language's pack, in that language.
    virtual QString GetLocalLanguageName() = 0;
    // Whether the system language has a pack of its own (other than English).
    virtual bool IsLocalizeble() = 0;
    // The font character set of the system language's pack.
    virtual int GetCharset() = 0;
    // The text of the number in the current language; "" for an unknown number.
    virtual QString GetStringByID(int id) = 0;
    // The English name of the system language's pack; "" when the system language has no pack.
    // Throws std::runtime_error when the pack has no name (the English pack has none).
    virtual QString GetLanguageName() = 0;
    virtual int GetLanguageID() = 0;
};

// The text of a number through the job's language manager; "" when there is none yet.
QString GetText(int id);

} // namespace zq
