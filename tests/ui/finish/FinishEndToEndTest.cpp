// A machinist's first program: the real program started on a copy of its folder, the wizard
// walked with the mouse's choices, Finish, then the results saved.
#include "WizardWalk.h"
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Settings.h"
#include "model/clsTooling.h"
#include "resources/Documents.h"
#include "ui/main/FrmTree.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/ResultCommands.h"
#include "ui/main/frmCNCProgram.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// A document opener that opens nothing and returns true for every URL; it is set on the commands
// before the save, so nothing is shown whatever the save asks to open.
class NoViewer final : public IDocumentOpener {
public:
    bool OpenUrl(const QUrl&) override { return true; }
};

// Selecting all first makes the insert replace whatever the field already holds, such as a page's
// default, instead of adding to it.
void Type(QLineEdit* box, const QString& text)
{
    box->selectAll();
    box->insert(text);
}

} // namespace

TEST(FinishEndToEnd, InternalIsoM16TwoPassesFanuc)
{
    StartUpFixture f;
    std::unique_ptr<ProgramSession> session = StartMetric(f);
    ASSERT_EQ(session->outcome, StartUpOutcome::Running);
    MDIForm1& main = *session->mainWindow;
    auto* wizard = Find<frmZQWizard>(&main, QStringLiteral("frmZQWizard"));
    auto* tree = Find<FrmTree>(&main, QStringLiteral("FrmTree"));
    auto* program = Find<frmCNCProgram>(&main, QStringLiteral("frmCNCProgram"));
    // All three child windows of the main window must exist before the wizard is walked.
    ASSERT_TRUE(wizard && tree && program);
    QPushButton* next = Find<QPushButton>(wizard, QStringLiteral("cmdChangeTab(1)"));
    ASSERT_NE(next, nullptr);

    // Internal right-hand, ISO metric.
    Find<QListWidget>(wizard, QStringLiteral("lstEIRL"))->setCurrentRow(0);
    next->click();
    ASSERT_EQ(wizard->Tab(), 1);
    QListWidget* standards = Find<QListWidget>(wizard, QStringLiteral("lstStandard"));
    const QList<QListWidgetItem*> iso = standards->findItems(QStringLiteral("ISO Metric"), Qt::MatchExactly);
    ASSERT_FALSE(iso.isEmpty());
    standards->setCurrentItem(iso.first());
    next->click();
    ASSERT_EQ(wizard->Tab(), 2);

    // M16 x 1.5, 20 long, the first steel of the materials.
    QComboBox* pitch = Find<QComboBox>(wizard, QStringLiteral("cboPitch"));
    ASSERT_GE(pitch->findText(QStringLiteral("1.5")), 0);
    pitch->setCurrentIndex(pitch->findText(QStringLiteral("1.5")));
    Type(Find<QLineEdit>(wizard, QStringLiteral("txtD0")), QStringLiteral("16"));
    Type(Find<QLineEdit>(wizard, QStringLiteral("txtLength")), QStringLiteral("20"));
    QTableWidget* materials = Find<QTableWidget>(wizard, QStringLiteral("gridMaterials"));
    // Row 0, column 1 must be a steel, so the material picked below is the one the comment names.
    ASSERT_TRUE(materials->item(0, 1)->text().contains(QStringLiteral("steel")));
    materials->setCurrentCell(0, 1);
    // setCurrentCell does not emit cellClicked, so the signal is sent by hand for the page to take
    // the choice as a mouse click.
    emit materials->cellClicked(0, 1);
    next->click();
    ASSERT_EQ(wizard->Tab(), 3);

    // Climb.
    Find<QAbstractButton>(wizard, QStringLiteral("optMethod(0)"))->click();
    next->click();
    ASSERT_EQ(wizard->Tab(), 4);

    // The first tool of the Standard family.
    QTableView* tools = Find<QTableView>(wizard, QStringLiteral("grdTools"));
    int row = -1;
    // The loop stops at the first row whose column 0 reads "Standard"; that row is then selected
    // through its column 1.
    for (int r = 0; r < tools->model()->rowCount() && row < 0; ++r)
        if (tools->model()->index(r, 0).data().toString() == QStringLiteral("Standard"))
            row = r;
    ASSERT_GE(row, 0) << "no Standard tool offered";
    tools->setCurrentIndex(tools->model()->index(row, 1));
    ASSERT_EQ(wizard->Facts().toolFamily, QStringLiteral("Standard"));
    // The holder is kept for the left-hand notice check after Finish.
    const QString holder = ToolingData().Holder();
    next->click();
    ASSERT_EQ(wizard->Tab(), 5);

    // Two radial passes; then on to the operation page, Fanuc.
    Find<QAbstractButton>(wizard, QStringLiteral("optTwoPasses"))->click();
    // The pages between the passes page and the operation page depend on the tool. Next is clicked
    // at most four times, stopping as soon as page 8 shows; the first message is printed if the
    // walk gets stuck.
    for (int i = 0; i < 4 && wizard->Tab() != 8; ++i)
        next->click();
    ASSERT_EQ(wizard->Tab(), 8) << f.messages.messages.value(0).text.toStdString();
    Find<QAbstractButton>(wizard, QStringLiteral("optController(0)"))->click();
    EXPECT_EQ(Job().ControllerName, QStringLiteral("Fanuc"));
    // The Next button must show the Finish caption before it is clicked.
    ASSERT_EQ(next->text(), GetText(1014));
    // Clearing the messages here makes the last message after Finish the closing one.
    f.messages.messages.clear();

    next->click();  // Finish

    // The wizard stays on its last page and offers a restart.
    EXPECT_EQ(wizard->Tab(), 8);
    EXPECT_EQ(wizard->NextCaptionState(), NextCaption::Restart);
    EXPECT_EQ(next->text(), GetText(1023));
    EXPECT_TRUE(Job().ProgramGenerated);

    // The program: complete, in the Fanuc form, lines joined by CR LF.
    const QString text = program->ProgramText();
    // Lines are split on CR LF, so a line joined with LF alone would show as one long line and
    // fail the checks below.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 6) << text.toStdString();
    EXPECT_EQ(lines.first(), QStringLiteral("%"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("O0001 (ZQINRH CLIMB"))) << lines[1].toStdString();
    // The merge closes the program with its own CR LF after the closing "%".
    QString body = text;
    if (body.endsWith(QStringLiteral("\r\n")))
        body.chop(2);
    // On failure the last twenty characters are printed in hex, so the actual line endings can be
    // seen.
    EXPECT_TRUE(body.endsWith(QStringLiteral("M30\r\n%"))) << text.right(20).toUtf8().toHex().toStdString();
    EXPECT_EQ(text.count(QStringLiteral("M30")), 1);  // two passes merged into one program
    // Exactly two "%" signs are allowed: the opening line and the closing one.
    EXPECT_EQ(text.count(QLatin1Char('%')), 2);
    EXPECT_FALSE(text.contains(QLatin1Char(',')));
    EXPECT_TRUE(text.contains(QStringLiteral("H10")));

    // Shown: the program window, its buttons and both captions with the stamp.
    QMdiSubWindow* programWindow = main.SubWindow(ChildRole::ProgramView);
    ASSERT_NE(programWindow, nullptr);
    EXPECT_TRUE(programWindow->isVisible());
    EXPECT_TRUE(program->isVisible());
    const QString stamp = Job().ProgramStamp;
    // The stamp has eight characters and appears in both window titles.
    EXPECT_EQ(stamp.size(), 8);
    EXPECT_EQ(program->windowTitle(), QStringLiteral("CNC Program ") + stamp);
    EXPECT_EQ(tree->windowTitle(), QStringLiteral("Data Summary ") + stamp);
    auto* buttons = program->findChild<QWidget*>(QStringLiteral("picActions"));
    ASSERT_NE(buttons, nullptr);
    EXPECT_TRUE(buttons->isVisibleTo(program));

    // The summary carries the cutting time; the closing message gives it too.
    const QString summary = tree->CreateText();
    const QString cuttingLine = GetText(1271) + QStringLiteral(" = ");
    const qsizetype at = summary.indexOf(cuttingLine);
    ASSERT_GE(at, 0) << summary.toStdString();
    // The value is read from after "Cutting Time = " up to the next CR and trimmed; its first word
    // must be a non-zero number.
    const QString cuttingValue = summary.mid(at + cuttingLine.size()).section(QLatin1Char('\r'), 0, 0).trimmed();
    EXPECT_FALSE(cuttingValue.isEmpty());
    EXPECT_NE(cuttingValue.section(QLatin1Char(' '), 0, 0).toDouble(), 0.0) << cuttingValue.toStdString();
    ASSERT_FALSE(f.messages.messages.isEmpty());
    const RecordedMessage& closing = f.messages.messages.last();
    EXPECT_TRUE(closing.text.startsWith(GetText(1171))) << closing.text.toStdString();
    EXPECT_TRUE(closing.text.contains(GetText(1326)));
    // The closing message must contain text 1326 and carry no icon.
    EXPECT_EQ(closing.icon, MessageIcon::None);
    // A right-hand holder: no left-hand notice.
    if (!holder.endsWith(QStringLiteral("LH"))) {
        EXPECT_FALSE(Find<QLabel>(wizard, QStringLiteral("lblComment(2)"))->isVisibleTo(wizard));
    }

    // Save writes both files into routines/.
    NoViewer viewer;
    // The save is driven through the main window's result commands, with the silent opener set
    // first.
    auto* commands = main.findChild<ResultCommands*>();
    ASSERT_NE(commands, nullptr);
    commands->SetDocumentOpener(&viewer);
    ASSERT_TRUE(commands->SaveProgramAndSummary());
    const QDir routines(ResultCommands::ResultsFolder());
    // The results folder must lie inside the test's copied program folder, so the save never
    // writes outside it.
    EXPECT_TRUE(routines.path().startsWith(f.folder.path()));
    QFile saved(routines.filePath(stamp + QStringLiteral(" CNC Program.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved program is the shown text plus one more CR LF at the end.
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), text + QStringLiteral("\r\n"));
    EXPECT_TRUE(QFile::exists(routines.filePath(stamp + QStringLiteral(" Data Summary.txt"))));
}
