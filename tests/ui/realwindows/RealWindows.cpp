/*
 * Implements the RealProgram harness. The constructor seeds metric units into the fixture, and
 * Start runs start-up and finds the main window's controls by object name. The walk methods then
 * drive the wizard by clicking Next and asserting the tab after each step. They nest:
 * WalkToOperation calls WalkToTooling, which ends with ClimbToTooling. Start must succeed first,
 * because every other method dereferences main, next or wizard.
 */
#include "tests/ui/realwindows/RealWindows.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Settings.h"
#include "ui/main/FrmTree.h"
#include "ui/main/ResultCommands.h"
#include "ui/main/frmCNCProgram.h"
#include "ui/wizard/WizardPage.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace zq::test {

RealProgram::RealProgram(const char* locale) : fixture(locale)
{
    // These are written before Start so that start-up reads them, and a test may overwrite them
    // before Start, as the inch cases do with UM.
    fixture.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
    fixture.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
}

RealProgram::~RealProgram() = default;

bool RealProgram::Start()
{
    session = fixture.Start();
    // A null session, a start-up that is not Running, or one without a main window all count as
    // failure, reported with the session's error text when there is a session.
    if (!session || session->outcome != StartUpOutcome::Running || !session->mainWindow) {
        ADD_FAILURE() << "start-up failed: " << (session ? session->error.toStdString() : std::string());
        return false;
    }
    main = session->mainWindow.get();
    main->show();
    Activate();
    wizard = Find<frmZQWizard>(QStringLiteral("frmZQWizard"));
    tree = Find<FrmTree>(QStringLiteral("FrmTree"));
    program = Find<frmCNCProgram>(QStringLiteral("frmCNCProgram"));
    // Found by type rather than name and left out of the result below, so a test that needs it
    // checks it for null itself.
    results = main->findChild<ResultCommands*>();
    next = Find<QPushButton>(QStringLiteral("cmdChangeTab(1)"));
    back = Find<QPushButton>(QStringLiteral("cmdChangeTab(0)"));
    return wizard && tree && program && next && back;
}

void RealProgram::Activate()
{
    main->activateWindow();
    // qWaitFor processes events until the condition holds or its default timeout ends; on timeout
    // the failure is recorded but the caller carries on.
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == main; }))
        ADD_FAILURE() << "the main window did not become active";
}

QLineEdit* RealProgram::Box(const QString& name) const
{
    return Find<QLineEdit>(name);
}

void TypeInto(QLineEdit* box, const QString& text)
{
    // Focus, select-all and insert replace the text through the editing path, so textEdited fires
    // as well as textChanged, which setText would not give.
    box->setFocus();
    box->selectAll();
    box->insert(text);
}

void RealProgram::WalkToTooling()
{
    Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
    next->click();
    // A fatal assertion here returns only from this method, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test.
    ASSERT_EQ(wizard->Tab(), 1);
    auto* standards = Find<QListWidget>(QStringLiteral("lstStandard"));
    const QList<QListWidgetItem*> iso = standards->findItems(QStringLiteral("ISO Metric"), Qt::MatchExactly);
    ASSERT_FALSE(iso.isEmpty());
    standards->setCurrentItem(iso.first());
    next->click();
    ASSERT_EQ(wizard->Tab(), 2);
    auto* pitch = Find<QComboBox>(QStringLiteral("cboPitch"));
    ASSERT_GE(pitch->findText(QStringLiteral("1.5")), 0);
    pitch->setCurrentIndex(pitch->findText(QStringLiteral("1.5")));
    TypeInto(Box(QStringLiteral("txtD0")), QStringLiteral("16"));
    TypeInto(Box(QStringLiteral("txtLength")), QStringLiteral("20"));
    ASSERT_NO_FATAL_FAILURE(ClimbToTooling());
}

void RealProgram::ClimbToTooling()
{
    next->click();
    // On failure, the first recorded message shows why Next was refused; value(0) gives an empty
    // text when there was none.
    ASSERT_EQ(wizard->Tab(), 3) << fixture.messages.messages.value(0).text.toStdString();
    Find<QAbstractButton>(QStringLiteral("optMethod(0)"))->click();
    next->click();
    ASSERT_EQ(wizard->Tab(), 4);
}

void RealProgram::WalkToOperation()
{
    ASSERT_NO_FATAL_FAILURE(WalkToTooling());
    auto* tools = Find<QTableView>(QStringLiteral("grdTools"));
    int row = -1;
    // The loop stops at the first row whose family code is "Standard", and row stays -1 when none
    // exists.
    for (int r = 0; r < tools->model()->rowCount() && row < 0; ++r)
        if (tools->model()->index(r, 0).data().toString() == QStringLiteral("Standard"))
            row = r;
    ASSERT_GE(row, 0) << "no Standard tool offered";
    // Column 1 holds the holder, the column the tests compare with the job's tool.
    tools->setCurrentIndex(tools->model()->index(row, 1));
    ASSERT_EQ(wizard->Facts().toolFamily, QStringLiteral("Standard"));
    next->click();
    ASSERT_EQ(wizard->Tab(), 5);
    Find<QAbstractButton>(QStringLiteral("optFullPass"))->click();
    next->click();
    ASSERT_EQ(wizard->Tab(), 8) << fixture.messages.messages.value(0).text.toStdString();
    ASSERT_EQ(next->text(), GetText(1014));
    // The search's please-wait window took the activation with it when it closed.
    Activate();
}

void RealProgram::Finish()
{
    // Finish is only meaningful on the operation step, where Next carries the caption checked
    // above.
    ASSERT_EQ(wizard->Tab(), 8);
    next->click();
}

} // namespace zq::test
