// The wizard's own boxes bring no program a machine should not run: a feed per tooth typed so
// small that the program's feeds round to nothing, a retraction beyond the arrows' range and one
// the program would write as zero are refused at Finish with one message each, and no program is
// shown.
#include "WizardWalk.h"
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/ProgramMessages.h"
#include "core/Settings.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/frmCNCProgram.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

struct Typed {
    const char* what;
    const char* box;  // the operation page's box typed into
    const char* text;
};

// Internal M16 x 1.5, Standard tool, Siemens 810M, one pass: walked with the mouse, then one box
// of the operation page typed before Finish.
TEST(UnsafeCuttingDataWizard, FinishRefusesWhatTheBoxesWouldWriteUnsafely)
{
    const Typed cases[] = {
        {"feed per tooth that rounds to nothing", "txtFeed", "0.0000000001"},
        {"retraction above the arrows' range", "txtRetraction", "5000"},
        // Millimetres with three decimals: the last rapid would read "Z0.000", the top of the part.
        {"retraction that the program writes as zero", "txtRetraction", "0.0004"},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.what);
        StartUpFixture f;
        std::unique_ptr<ProgramSession> session = StartMetric(f);
        ASSERT_EQ(session->outcome, StartUpOutcome::Running);
        MDIForm1& main = *session->mainWindow;
        auto* wizard = Find<frmZQWizard>(&main, QStringLiteral("frmZQWizard"));
        auto* program = Find<frmCNCProgram>(&main, QStringLiteral("frmCNCProgram"));
        ASSERT_TRUE(wizard && program);
        QPushButton* next = Find<QPushButton>(wizard, QStringLiteral("cmdChangeTab(1)"));
        ASSERT_NE(next, nullptr);
        const auto stuck = [&] { return f.messages.messages.value(0).text.toStdString(); };

        Find<QListWidget>(wizard, QStringLiteral("lstEIRL"))->setCurrentRow(0);
        next->click();
        ASSERT_EQ(wizard->Tab(), 1);
        QListWidget* standards = Find<QListWidget>(wizard, QStringLiteral("lstStandard"));
        const QList<QListWidgetItem*> iso = standards->findItems(QStringLiteral("ISO Metric"), Qt::MatchExactly);
        ASSERT_FALSE(iso.isEmpty());
        standards->setCurrentItem(iso.first());
        next->click();
        ASSERT_EQ(wizard->Tab(), 2);
        QComboBox* pitch = Find<QComboBox>(wizard, QStringLiteral("cboPitch"));
        ASSERT_GE(pitch->findText(QStringLiteral("1.5")), 0);
        pitch->setCurrentIndex(pitch->findText(QStringLiteral("1.5")));
        TypeKeys(Find<QLineEdit>(wizard, QStringLiteral("txtD0")), QStringLiteral("16"));
        TypeKeys(Find<QLineEdit>(wizard, QStringLiteral("txtLength")), QStringLiteral("20"));
        QTableWidget* materials = Find<QTableWidget>(wizard, QStringLiteral("gridMaterials"));
        materials->setCurrentCell(0, 1);
        emit materials->cellClicked(0, 1);
        next->click();
        ASSERT_EQ(wizard->Tab(), 3) << stuck();
        Find<QAbstractButton>(wizard, QStringLiteral("optMethod(0)"))->click();
        next->click();
        ASSERT_EQ(wizard->Tab(), 4) << stuck();
        QTableView* tools = Find<QTableView>(wizard, QStringLiteral("grdTools"));
        int row = -1;
        for (int r = 0; r < tools->model()->rowCount() && row < 0; ++r)
            if (tools->model()->index(r, 0).data().toString() == QStringLiteral("Standard"))
                row = r;
        ASSERT_GE(row, 0) << "no Standard tool offered";
        tools->setCurrentIndex(tools->model()->index(row, 1));
        next->click();
        ASSERT_EQ(wizard->Tab(), 5) << stuck();
        Find<QAbstractButton>(wizard, QStringLiteral("optFullPass"))->click();
        for (int i = 0; i < 4 && wizard->Tab() != 8; ++i)
            next->click();
        ASSERT_EQ(wizard->Tab(), 8) << stuck();
        Find<QAbstractButton>(wizard, QStringLiteral("optController(2)"))->click();
        ASSERT_EQ(Job().ControllerName, QStringLiteral("Siemens"));
        ASSERT_EQ(next->text(), GetText(1014));

        TypeKeys(Find<QLineEdit>(wizard, QString::fromLatin1(c.box)), QString::fromLatin1(c.text));
        f.messages.messages.clear();
        const QString before = program->ProgramText();  // the view's placeholder
        next->click();  // Finish

        EXPECT_FALSE(Job().ProgramGenerated);
        EXPECT_EQ(program->ProgramText(), before);
        EXPECT_FALSE(program->ProgramText().contains(QStringLiteral("%MPF100")));
        EXPECT_EQ(next->text(), GetText(1014));
        ASSERT_EQ(f.messages.messages.size(), 1) << stuck();
        const QString shown = f.messages.messages[0].text;
        if (QString::fromLatin1(c.box) == QStringLiteral("txtFeed")) {
            // Every feed of the Siemens program would be a bare F; the first is the entry line's.
            EXPECT_EQ(shown, Message(Msg::FeedOrSpeedNotAboveZero).arg(QStringLiteral("F"), QStringLiteral("6")));
        } else {
            EXPECT_EQ(shown, GetText(1185) + QStringLiteral("\n") + GetText(1264) + QStringLiteral("\n") + GetText(1143));
            QLineEdit* retraction = Find<QLineEdit>(wizard, QStringLiteral("txtRetraction"));
            EXPECT_EQ(retraction->window()->focusWidget(), retraction);
        }
    }
}

} // namespace
