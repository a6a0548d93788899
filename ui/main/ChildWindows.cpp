#include "ui/main/ChildWindows.h"

#include "core/ILanguageManager.h"
#include "core/SummarySink.h"
#include "generate/finish/FinishRoad.h"
#include "ui/main/ActionPanel.h"
#include "ui/common/DialogTwips.h"
#include "ui/main/FrmTree.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/frmCNCProgram.h"
#include "ui/wizard/WizardHost.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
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

// What Finish shows, in the real windows: the program view (an MDI child, shown when a program
// arrives), the captions of the summary and the program view, the program view's buttons, and
// the wizard's Next caption and left-hand notice. Owned by the wizard window.
class ResultWindowsFinishView : public QObject, public IFinishView {
public:
    ResultWindowsFinishView(FrmTree* tree, frmCNCProgram* program, frmZQWizard* wizard)
        : QObject(wizard), m_tree(tree), m_program(program), m_wizard(wizard)
    {
    }

    void ShowProgram(const QString& program) override
    {
        if (!m_program)
            return;
        m_program->txtCNCProgram()->setPlainText(program);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(m_program->parentWidget())) {
            sub->show();
            if (sub->mdiArea())
                sub->mdiArea()->setActiveSubWindow(sub);
        }
        m_program->show();
    }
    void SetCaptions(const QString& summaryCaption, const QString& programCaption) override
    {
        if (m_tree)
            m_tree->setWindowTitle(summaryCaption);
        if (m_program)
            m_program->setWindowTitle(programCaption);
    }
    void ShowActions() override
    {
        if (!m_program)
            return;
        m_program->actions()->show();
        m_program->actions()->raise();
    }
    void SetNextCaption(const QString& caption) override
    {
        if (m_wizard)
            m_wizard->SetNextCaption(frmZQWizard::NextCaptionOf(caption));
    }
    void ShowLeftHandNotice(const QString& text) override
    {
        if (m_wizard)
            m_wizard->ShowBlinkingNotice(text);
    }

private:
    QPointer<FrmTree> m_tree;
    QPointer<frmCNCProgram> m_program;
    QPointer<frmZQWizard> m_wizard;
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
    wizard->SetFinishView(new ResultWindowsFinishView(tree, program, wizard));
    children.programView.widget = program;
    children.programView.setUIStrings = [program] { program->SetUIStrings(); };
    children.programView.activateToolTips = [program](bool on) { program->ActivateToolTips(on); };
    return children;
}

} // namespace zq
