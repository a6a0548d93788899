#pragma once
// The English text table (strings/ZQ_eng.txt, carried by the program), used by the job runner and
// its generator mode while no language pack is loaded.
#include "core/ILanguageManager.h"
#include "localization/text/EnglishTable.h"

class EnglishTexts : public zq::ILanguageManager {
public:
    bool LocalLanguage() const override { return false; }
    void SetLocalLanguage(bool) override {}
    QString GetLocalLanguageName() override { return QStringLiteral("English"); }
    bool IsLocalizeble() override { return false; }
    int GetCharset() override { return 0; }
    QString GetStringByID(int id) override { return zq::lang::EnglishText(id); }
    QString GetLanguageName() override { return QStringLiteral("English"); }
    int GetLanguageID() override { return 1033; }
};
