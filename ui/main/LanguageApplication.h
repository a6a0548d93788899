#pragma once
// Bringing the windows into the current language: every text and tool tip again after start-up
// and after each change of language, and the fonts of the system language's character set.
#include "ui/common/LanguageFonts.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace zq {

class FrmTree;
class frmCNCProgram;

// The windows a language refresh reaches. A window that does not exist (yet) is left out.
struct LanguageTargets {
    FrmTree* tree = nullptr;
    std::function<void()> mainWindowTexts;    // the main window's menu texts
    std::function<void()> wizardTexts;        // the wizard's texts
    std::function<void(bool)> wizardToolTips; // the wizard's tool tips on or off
    frmCNCProgram* programView = nullptr;
    bool toolTipsChecked = true;              // Options > ToolTips carries its check mark
};

// In this order: the summary rebuilds its tree, the main window's menus, the wizard, the program
// view (its program is replaced by the placeholder); then the tool tips of the wizard, the
// program view and the summary, on or off as the ToolTips menu item says.
void ApplyLanguage(const LanguageTargets& targets);

} // namespace zq
