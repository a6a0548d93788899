#pragma once
// How the program gets its language manager: the manager library of the program folder, created
// by its class id through the folder's component registry.
#include "core/ILanguageManager.h"

#include <QString>
#include <memory>
#include <stdexcept>

namespace zq {

class LanguageManagerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Creates the language manager from the program folder. Throws LanguageManagerError with a
// readable message when the manager or one of its language packs is not registered in the
// folder's component registry, its library is missing, or it cannot be created.
// The manager's GetLanguageName throws LanguageManagerError on an English system, whose pack has
// no language name.
std::unique_ptr<ILanguageManager> CreateLanguageManager(const QString& programFolder);

} // namespace zq
