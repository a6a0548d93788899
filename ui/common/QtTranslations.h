#pragma once
// Qt's own texts (the standard buttons of message boxes, the file and print dialogs) in the
// language the program's texts are in, from the Qt translations the system installs.
#include <QString>

namespace zq {

class ILanguageManager;

// The name of Qt's translation for a Windows locale id ("de" for 1031, "zh_CN" for 2052); empty
// for English and for a language Qt has no translation of.
QString QtTranslationName(int languageId);

// Replaces the translation of Qt's own texts by the one of the language: `languageId` is the
// Windows locale id of the language the program speaks, 0 for English. False when the language
// has a translation that could not be loaded (Qt's texts then stay English).
bool UseQtTranslation(int languageId);

// The translation of the language the manager answers in now: its pack's language when it
// speaks the local language, English otherwise or without a manager.
bool UseQtTranslationOf(ILanguageManager* manager);

} // namespace zq
