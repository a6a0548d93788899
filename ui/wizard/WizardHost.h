#pragma once
// What the wizard needs of the window that hosts it (the main window): its menu items and the
// data summary's reset. With no host set the wizard works on its own: the menu reads follow the
// job state and tool tips are on.
namespace zq {

class IWizardHost {
public:
    virtual ~IWizardHost() = default;
    // Enables or disables the Local and English language menu items.
    virtual void SetLanguageMenusEnabled(bool enabled) = 0;
    // The check mark of the Inch item of the units menu.
    virtual bool InchUnitsChecked() const = 0;
    // The check mark of the ToolTips item.
    virtual bool ToolTipsChecked() const = 0;
    // The user closed the wizard with its close box: untick the wizard's Window menu item.
    virtual void WizardHiddenByUser() = 0;
    // Clears the calculated operation values and the program view (the summary's KillOperation).
    virtual void KillOperation() = 0;
};

} // namespace zq
