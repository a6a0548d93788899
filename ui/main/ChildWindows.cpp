#include "ui/main/ChildWindows.h"

#include "core/ILanguageManager.h"
#include "core/SummarySink.h"
#include "ui/main/DialogTwips.h"
#include "ui/main/FrmTree.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/frmCNCProgram.h"
#include "ui/wizard/WizardHost.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAction>
#include <QPointer>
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

namespace {

// The main window as the wizard sees it: its language, units and tool-tip items and the data
// summary's reset. Owned by the wizard window (a child QObject), so it never outlives it.
class MainWindowWizardHost : public QObject, public IWizardHost {
public:
    MainWindowWizardHost(MDIForm1& mainWindow, FrmTree* tree, QObject* owner)
        : QObject(owner), m_main(mainWindow), m_tree(tree)
    {
    }

    void SetLanguageMenusEnabled(bool enabled) override
    {
        for (const char* name : {"mnuLocalLang", "mnuEnglishLang"})
            if (QAction* item = m_main.Item(QString::fromLatin1(name)))
                item->setEnabled(enabled);
    }
    bool InchUnitsChecked() const override { return checked("mnuOptionsUM(1)"); }
    bool ToolTipsChecked() const override { return checked("mnuToolTips"); }
    void WizardHiddenByUser() override
    {
        if (QAction* item = m_main.Item(QStringLiteral("mnuWinWizard")))
            item->setChecked(false);
    }
    void KillOperation() override
    {
        if (m_tree)
            m_tree->KillOperation();
    }

private:
    bool checked(const char* name) const
    {
        const QAction* item = m_main.Item(QString::fromLatin1(name));
        return item && item->isChecked();
    }
    MDIForm1& m_main;
    QPointer<FrmTree> m_tree;
};

} // namespace

ChildWindows CreateChildWindows(MDIForm1& mainWindow)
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
    auto* wizard = new frmZQWizard;
    wizard->SetHost(new MainWindowWizardHost(mainWindow, tree, wizard));
    wizard->resize(Tw(6920), Tw(6200));
    wizard->Load();
    children.wizard.widget = wizard;
    children.wizard.setUIStrings = [wizard] { wizard->SetUIStrings(); };
    children.wizard.activateToolTips = [wizard](bool on) { wizard->ActivateToolTips(on); };
    // The program view, hidden until a program is generated.
    auto* program = new frmCNCProgram;
    tree->SetProgramView(program);
    children.programView.widget = program;
    children.programView.setUIStrings = [program] { program->SetUIStrings(); };
    children.programView.activateToolTips = [program](bool on) { program->ActivateToolTips(on); };
    return children;
}

} // namespace zq
