// The tool the tooling page offers first is the one a new user takes: walked through the real main
// window for taper pipe threads whose first row Finish once refused (a cutting length that could
// not cover the thread in the two cycles of a taper program), the first row goes through Finish
// with the pages' own values and gives a program.
#include "WizardWalk.h"
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/JobState.h"
#include "core/Settings.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/frmCNCProgram.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

struct PipeThread {
    bool external;
    const char* standard;  // as the standard list shows it
    const char* pitch;
    const char* size;
};

} // namespace

TEST(FirstOfferedToolWizard, TheFirstToolOfferedForATaperPipeThreadGivesAProgram)
{
    const PipeThread threads[] = {{true, "NPT", "8", "6"}, {true, "NPT", "8", "12"}, {false, "NPT", "8", "12"},
                                  {true, "British BSPT", "11", "2"}, {true, "NPTF", "11.5", "2"}};
    for (const PipeThread& t : threads) {
        SCOPED_TRACE(std::string(t.external ? "external " : "internal ") + t.standard + " " + t.size + "-" + t.pitch);
        StartUpFixture f;
        std::unique_ptr<ProgramSession> session = StartMetric(f);
        ASSERT_EQ(session->outcome, StartUpOutcome::Running);
        MDIForm1& main = *session->mainWindow;
        auto* wizard = Find<frmZQWizard>(&main, QStringLiteral("frmZQWizard"));
        ASSERT_NE(wizard, nullptr);
        QPushButton* next = Find<QPushButton>(wizard, QStringLiteral("cmdChangeTab(1)"));
        ASSERT_NE(next, nullptr);
        const auto stuck = [&] { return f.messages.messages.value(0).text.toStdString(); };

        // Right hand, internal or external, then the standard.
        const int row = ThreadTypeRow(wizard, t.external);
        ASSERT_GE(row, 0);
        ChooseStandard(wizard, next, row, t.standard);
        if (HasFatalFailure())
            return;

        // Pitch, size and the first material.
        QComboBox* pitch = Find<QComboBox>(wizard, QStringLiteral("cboPitch"));
        ASSERT_GE(pitch->findText(QString::fromLatin1(t.pitch)), 0);
        pitch->setCurrentIndex(pitch->findText(QString::fromLatin1(t.pitch)));
        QComboBox* sizes = Find<QComboBox>(wizard, QStringLiteral("cboNTS"));
        ASSERT_GE(sizes->findText(QString::fromLatin1(t.size)), 0);
        sizes->setCurrentIndex(sizes->findText(QString::fromLatin1(t.size)));
        QTableWidget* materials = Find<QTableWidget>(wizard, QStringLiteral("gridMaterials"));
        materials->setCurrentCell(0, 1);
        emit materials->cellClicked(0, 1);
        next->click();
        ASSERT_EQ(wizard->Tab(), 3) << stuck();
        Find<QAbstractButton>(wizard, QStringLiteral("optMethod(0)"))->click();  // Climb
        next->click();
        ASSERT_EQ(wizard->Tab(), 4) << stuck();

        // The tool the page chose itself: its first row.
        QTableView* tools = Find<QTableView>(wizard, QStringLiteral("grdTools"));
        ASSERT_GT(tools->model()->rowCount(), 0);
        const QString holder = tools->model()->index(0, 1).data().toString();
        const QString insert = tools->model()->index(0, 2).data().toString();
        SCOPED_TRACE((holder + QLatin1Char('/') + insert).toStdString());
        ASSERT_EQ(ToolingData().Holder(), holder);
        next->click();
        ASSERT_EQ(wizard->Tab(), 5) << stuck();

        // The later pages as they come, Fanuc, Finish.
        for (int i = 0; i < 3 && wizard->Tab() != 8; ++i)
            next->click();
        ASSERT_EQ(wizard->Tab(), 8) << stuck();
        Find<QAbstractButton>(wizard, QStringLiteral("optController(0)"))->click();
        f.messages.messages.clear();
        next->click();  // Finish
        EXPECT_TRUE(Job().ProgramGenerated) << stuck();
        auto* program = Find<frmCNCProgram>(&main, QStringLiteral("frmCNCProgram"));
        ASSERT_NE(program, nullptr);
        EXPECT_TRUE(program->ProgramText().startsWith(QStringLiteral("%\r\n"))) << stuck();
    }
}
