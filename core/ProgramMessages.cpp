/*
 * Gives a message's text in the current language, or the English table's when that is empty.
 */
#include "core/ProgramMessages.h"

#include "core/ILanguageManager.h"
#include "localization/text/EnglishTable.h"

namespace zq {

QString Message(Msg id)
{
    const QString text = GetText(static_cast<int>(id));
    return text.isEmpty() ? lang::EnglishText(static_cast<int>(id)) : text;
}

} // namespace zq
