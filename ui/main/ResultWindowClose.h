#pragma once
// The close rules the two result windows share: a close by the user only hides the window (its
// MDI frame, when it has one); the main window's unload really closes it.
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace zq {

// Really closes the window, or the MDI frame that holds it.
inline void CloseResultWindow(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

// A close event of the window: while it is not being unloaded, hides the window (or its MDI
// frame) instead and returns true, so the caller can tell the menu.
inline bool HideInsteadOfClose(QWidget* window, QCloseEvent* event, bool unloading)
{
    if (unloading)
        return false;
    event->ignore();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        sub->hide();
    else
        window->hide();
    return true;
}

} // namespace zq
