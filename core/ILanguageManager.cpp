/*
 * Routes text look-ups through the language manager kept in the job state.
 */
#include "core/ILanguageManager.h"

#include "core/JobState.h"

namespace zq {

QString GetText(int id)
{
    ILanguageManager* manager = Job().LanguageManager;
    return manager ? manager->GetStringByID(id) : QString();
}

} // namespace zq
