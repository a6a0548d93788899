#include "ui/main/ChildWindows.h"

#include "core/ILanguageManager.h"
#include "ui/main/DialogTwips.h"

#include <QWidget>

namespace zq {

ChildWindow CreateStandInWindow(const QString& objectName, int captionTextId, int widthTwips,
                                int heightTwips)
{
    auto* widget = new QWidget;
    widget->setObjectName(objectName);
    widget->resize(Tw(widthTwips), Tw(heightTwips));
    ChildWindow child;
    child.widget = widget;
    child.setUIStrings = [widget, captionTextId] { widget->setWindowTitle(GetText(captionTextId)); };
    child.activateToolTips = [](bool) {};
    child.setUIStrings();
    return child;
}

ChildWindows CreateChildWindows(MDIForm1&)
{
    ChildWindows children;
    // The data summary: designed 3285 twips wide (caption 1072 "Data Summary").
    children.tree = CreateStandInWindow(QStringLiteral("FrmTree"), 1072, 3285, 5340);
    // The wizard: 6920 x 6200 twips at load (caption 1197 "ZQ Wizard").
    children.wizard = CreateStandInWindow(QStringLiteral("frmZQWizard"), 1197, 6920, 6200);
    // The program view: designed 6195 x 5385 twips (caption 1058 "CNC Program").
    children.programView = CreateStandInWindow(QStringLiteral("frmCNCProgram"), 1058, 6195, 5385);
    return children;
}

} // namespace zq
