/*
 * Keeps one guarded pointer to the main window, which the shut-down closes before ending the event
 * loop; a window already destroyed reads as null.
 */
#include "ui/common/OrderlyShutDown.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace zq {

namespace {

QPointer<QWidget>& shutDownWindow()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void SetShutDownWindow(QWidget* window)
{
    shutDownWindow() = window;
}

QWidget* ShutDownWindow()
{
    return shutDownWindow();
}

void RequestOrderlyShutDown()
{
    if (QWidget* window = shutDownWindow())
        window->close();
    QCoreApplication::quit();
}

} // namespace zq
