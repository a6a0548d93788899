// Small threads through the real main window as a new user walks them: the feed the operation
// page proposes for the small solid cutter of M4 x 0.7 in steel and the feed the program is written
// with, and the external 1/16" taper pipe size, which the measurements page refuses at once.
// With ZQ_GRAB_OPERATION_PAGE set to a file name the operation page is saved there as a picture.
#include "WizardWalk.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/ILanguageManager.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using namespace zq;
using namespace zq::test;

TEST(SmallThreadsWizard, M4InSteelIsProposedAFeedItsSmallSolidCutterCarriesAndTheProgramIsFedFromIt)
{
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

    // Internal right hand, ISO metric, M4 x 0.7, 6 long, the first material (low-carbon steel).
    ChooseStandard(wizard, next, 0, "ISO Metric");
    if (HasFatalFailure())
        return;
    QComboBox* pitch = Find<QComboBox>(wizard, QStringLiteral("cboPitch"));
    ASSERT_GE(pitch->findText(QStringLiteral("0.7")), 0);
    pitch->setCurrentIndex(pitch->findText(QStringLiteral("0.7")));
    TypeKeys(Find<QLineEdit>(wizard, QStringLiteral("txtD0")), QStringLiteral("4"));
    TypeKeys(Find<QLineEdit>(wizard, QStringLiteral("txtLength")), QStringLiteral("6"));
    QTableWidget* materials = Find<QTableWidget>(wizard, QStringLiteral("gridMaterials"));
    materials->setCurrentCell(0, 1);
    emit materials->cellClicked(0, 1);
    next->click();
    ASSERT_EQ(wizard->Tab(), 3) << stuck();
    Find<QAbstractButton>(wizard, QStringLiteral("optMethod(0)"))->click();  // Climb
    next->click();
    ASSERT_EQ(wizard->Tab(), 4) << stuck();

    // The tool the page chooses first: a small solid-carbide cutter.
    const QString family = wizard->Facts().toolFamily;
    EXPECT_TRUE(QStringList({"Solid", "Helical", "VX1", "VX3", "WP", "WPK", "WPT"}).contains(family))
        << family.toStdString() << " " << ToolingData().Holder().toStdString();
    const double d2 = ToolingData().D2();
    ASSERT_GT(d2, 0);
    ASSERT_LT(d2, ThreadData().MinorDia());

    // On to the operation page as the pages come.
    for (int step = 0; step < 4 && wizard->Tab() != 8; ++step) {
        next->click();
        ASSERT_TRUE(f.messages.messages.isEmpty()) << stuck();
    }
    ASSERT_EQ(wizard->Tab(), 8);

    // The feed the page proposes, and the range it shows, fit the cutter: at most 0.01 x D2 +
    // 0.005 mm a tooth (0.029 mm for a 2.4 mm cutter, where an insert row gave 0.066 to 0.165).
    QLineEdit* feedBox = Find<QLineEdit>(wizard, QStringLiteral("txtFeed"));
    bool ok = false;
    const double fz = feedBox->text().toDouble(&ok);
    ASSERT_TRUE(ok) << feedBox->text().toStdString();
    EXPECT_GT(fz, 0);
    EXPECT_LE(fz, 0.01 * d2 + 0.005);
    const QString label = Find<QLabel>(wizard, QStringLiteral("lblFeed"))->text();
    const QRegularExpression number(QStringLiteral("(\\d+\\.\\d+)"));
    QList<double> shown;
    for (auto it = number.globalMatch(label); it.hasNext();)
        shown << it.next().captured(1).toDouble();
    ASSERT_EQ(shown.size(), 2) << label.toStdString();
    EXPECT_EQ(shown[0], fz);
    EXPECT_GE(shown[1], shown[0]);
    EXPECT_LE(shown[1], 0.01 * d2 + 0.005);

    // With ZQ_GRAB_OPERATION_PAGE set to a file name the window is saved there as a picture.
    const QByteArray grab = qgetenv("ZQ_GRAB_OPERATION_PAGE");
    if (!grab.isEmpty()) {
        EXPECT_TRUE(main.grab().save(QString::fromLocal8Bit(grab)));
    }

    // Finish with the page's own speed and feed, Fanuc.
    const double speed = Find<QLineEdit>(wizard, QStringLiteral("txtSpeed"))->text().toDouble();
    ASSERT_GT(speed, 0);
    Find<QAbstractButton>(wizard, QStringLiteral("optController(0)"))->click();
    ASSERT_EQ(next->text(), GetText(1014));
    f.messages.messages.clear();
    next->click();
    ASSERT_TRUE(Job().ProgramGenerated) << stuck();

    // The helix is fed at the tool centre: z x fz x N at the cutting edge, times (1 - D2 / D).
    const int z = ToolingData().NumberOfInserts();  // the cutter's flutes
    ASSERT_GE(z, 1);
    const double n = speed * 1000 / (d2 * M_PI);
    const double expected = z * fz * n * (1 - d2 / ThreadData().Ro1Dia());
    const QString text = program->ProgramText();
    const QRegularExpression helix(QStringLiteral("I-[0-9.]+ J0 F([0-9.]+)"));
    const QRegularExpressionMatch m = helix.match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), expected, 0.5) << "z " << z << " fz " << fz << " N " << n;
    EXPECT_TRUE(text.contains(QStringLiteral(" S%1").arg(static_cast<int>(n))));
}

TEST(SmallThreadsWizard, ExternalSixteenthInchTaperPipeIsRefusedWhenItsSizeIsChosen)
{
    for (const char* standard : {"NPT", "NPTF", "British BSPT"}) {
        SCOPED_TRACE(standard);
        StartUpFixture f;
        std::unique_ptr<ProgramSession> session = StartMetric(f);
        ASSERT_EQ(session->outcome, StartUpOutcome::Running);
        MDIForm1& main = *session->mainWindow;
        auto* wizard = Find<frmZQWizard>(&main, QStringLiteral("frmZQWizard"));
        ASSERT_NE(wizard, nullptr);
        QPushButton* next = Find<QPushButton>(wizard, QStringLiteral("cmdChangeTab(1)"));
        // External right hand.
        const int external = ThreadTypeRow(wizard, true);
        ASSERT_GE(external, 0);
        ChooseStandard(wizard, next, external, standard);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(ThreadData().EI(), QStringLiteral("E"));

        QComboBox* pitch = Find<QComboBox>(wizard, QStringLiteral("cboPitch"));
        const QString pitchText = *standard == 'B' ? QStringLiteral("28") : QStringLiteral("27");  // 1/16 and 1/8
        ASSERT_GE(pitch->findText(pitchText), 0);
        pitch->setCurrentIndex(pitch->findText(pitchText));
        QComboBox* sizes = Find<QComboBox>(wizard, QStringLiteral("cboNTS"));
        ASSERT_GE(sizes->findText(QStringLiteral("1/8")), 0);
        // The user picks 1/8 first, then moves up the list to 1/16 with the arrow key.
        f.messages.messages.clear();
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("1/8")));
        EXPECT_TRUE(f.messages.messages.isEmpty());
        sizes->setFocus();
        QTest::keyClick(sizes, Qt::Key_Up);
        ASSERT_EQ(sizes->currentText(), QStringLiteral("1/16"));
        const QString clear = QStringLiteral(
            "External 1/16\" taper pipe threads cannot be milled: no entry arc fits so small a thread.");
        ASSERT_EQ(f.messages.messages.size(), 1);
        EXPECT_EQ(f.messages.messages[0].text, clear);
        EXPECT_EQ(f.messages.messages[0].icon, MessageIcon::Exclamation);

        // With a material chosen Next is offered, but the page does not go on.
        QTableWidget* materials = Find<QTableWidget>(wizard, QStringLiteral("gridMaterials"));
        materials->setCurrentCell(0, 1);
        emit materials->cellClicked(0, 1);
        f.messages.messages.clear();
        next->click();
        EXPECT_EQ(wizard->Tab(), 2);
        ASSERT_EQ(f.messages.messages.size(), 1);
        EXPECT_EQ(f.messages.messages[0].text, clear);
        EXPECT_EQ(f.messages.messages[0].icon, MessageIcon::Critical);

        // 1/8 goes on.
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("1/8")));
        f.messages.messages.clear();
        next->click();
        EXPECT_EQ(wizard->Tab(), 3) << f.messages.messages.value(0).text.toStdString();
    }
}
