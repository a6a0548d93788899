#include "ui/main/ChildWindows.h"

#include "core/ILanguageManager.h"
#include "core/SummarySink.h"
#include "ui/main/DialogTwips.h"
#include "ui/main/FrmTree.h"
#include "ui/main/frmCNCProgram.h"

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
    // The data summary; the job records write their lines into it.
    auto* tree = new FrmTree;
    SetSummarySink(tree);
    QObject::connect(tree, &QObject::destroyed, [tree] {
        if (SummarySink() == tree)
            SetSummarySink(nullptr);
    });
    children.tree.widget = tree;
    children.tree.setUIStrings = [tree] { tree->SetUIStrings(); };
    children.tree.activateToolTips = [tree](bool on) { tree->ActivateToolTips(on); };
    // The wizard: 6920 x 6200 twips at load (caption 1197 "ZQ Wizard").
    children.wizard = CreateStandInWindow(QStringLiteral("frmZQWizard"), 1197, 6920, 6200);
    // The program view, hidden until a program is generated.
    auto* program = new frmCNCProgram;
    tree->SetProgramView(program);
    children.programView.widget = program;
    children.programView.setUIStrings = [program] { program->SetUIStrings(); };
    children.programView.activateToolTips = [program](bool on) { program->ActivateToolTips(on); };
    return children;
}

} // namespace zq
