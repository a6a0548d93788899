#pragma once
// The three child windows the main window hosts, as the main window needs them: the widget, how
// it takes the current language's texts and how its tool tips are switched. The factory is the
// one place where the real windows are plugged in.
#include <QString>

#include <functional>

class QWidget;

namespace zq {

class MDIForm1;

struct ChildWindow {
    QWidget* widget = nullptr;                      // owned by the main window once hosted
    std::function<void()> setUIStrings;             // texts (and caption) of the current language
    std::function<void(bool)> activateToolTips;     // tool tips on or off
};

struct ChildWindows {
    ChildWindow tree;         // the data summary, FrmTree
    ChildWindow wizard;       // the wizard, frmZQWizard
    ChildWindow programView;  // the CNC program view, frmCNCProgram
};

using ChildWindowFactory = std::function<ChildWindows(MDIForm1&)>;

// The program's children.
ChildWindows CreateChildWindows(MDIForm1& mainWindow);

// A stand-in window of the given object name, caption text number and size in twips: an empty
// window that holds the place of a child that is not built yet.
ChildWindow CreateStandInWindow(const QString& objectName, int captionTextId, int widthTwips,
                                int heightTwips);

} // namespace zq
