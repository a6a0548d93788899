// The chamfering coolant-through cutter through the real main window: the wizard walked with the
// widgets (tool chosen in the tool grid, the chamfer page passed through), Finish, and the
// program shown compared with the golden program of the same job, whose lines were derived by
// hand and by an independent calculator.
#include "WizardWalk.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Settings.h"
#include "model/clsOperation.h"
#include "model/clsTooling.h"
#include "ui/main/FrmTree.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/frmCNCProgram.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

QString Golden(const char* name)
{
    QFile file(QDir(SourceFolder()).filePath(QStringLiteral("tests/golden/%1.nc").arg(QLatin1String(name))));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

struct Walk {
    const char* pitch;
    const char* major;
    const char* length;
    const char* holder;
    const char* speed;
    const char* feedPerTooth;
    const char* chamferDiameter;  // nullptr: without a chamfer
    const char* chamferGap;
};

// Internal right-hand ISO metric thread, climb, the given tool, two passes at 70 %, Fanuc, the
// given cutting values; stops on the operation page before Finish.
void WalkToFinish(StartUpFixture& f, MDIForm1& main, const Walk& w)
{
    auto* wizard = Find<frmZQWizard>(&main, QStringLiteral("frmZQWizard"));
    ASSERT_NE(wizard, nullptr);
    QPushButton* next = Find<QPushButton>(wizard, QStringLiteral("cmdChangeTab(1)"));
    ASSERT_NE(next, nullptr);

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
    const int at = pitch->findText(QString::fromLatin1(w.pitch));
    ASSERT_GE(at, 0) << w.pitch;
    pitch->setCurrentIndex(at);
    TypeKeys(Find<QLineEdit>(wizard, QStringLiteral("txtD0")), QString::fromLatin1(w.major));
    TypeKeys(Find<QLineEdit>(wizard, QStringLiteral("txtLength")), QString::fromLatin1(w.length));
    QTableWidget* materials = Find<QTableWidget>(wizard, QStringLiteral("gridMaterials"));
    materials->setCurrentCell(0, 1);
    emit materials->cellClicked(0, 1);
    next->click();
    ASSERT_EQ(wizard->Tab(), 3);

    Find<QAbstractButton>(wizard, QStringLiteral("optMethod(0)"))->click();  // Climb
    next->click();
    ASSERT_EQ(wizard->Tab(), 4);

    // The tool by its holder code in the grid.
    QTableView* tools = Find<QTableView>(wizard, QStringLiteral("grdTools"));
    int row = -1;
    QStringList offered;
    for (int r = 0; r < tools->model()->rowCount(); ++r) {
        offered << tools->model()->index(r, 1).data().toString();
        if (row < 0 && offered.last() == QLatin1String(w.holder))
            row = r;
    }
    ASSERT_GE(row, 0) << w.holder << " not offered: " << offered.join(QLatin1Char(' ')).toStdString();
    tools->setCurrentIndex(tools->model()->index(row, 1));
    ASSERT_EQ(ToolingData().Holder(), QLatin1String(w.holder));
    ASSERT_EQ(wizard->Facts().toolFamily, QStringLiteral("WPK"));
    next->click();
    ASSERT_EQ(wizard->Tab(), 5);

    Find<QAbstractButton>(wizard, QStringLiteral("optTwoPasses"))->click();
    ASSERT_EQ(Find<QLineEdit>(wizard, QStringLiteral("txtFirstPassPercentage"))->text().toDouble(), 70.0);
    next->click();
    // A chamfering cutter goes by the chamfer page.
    ASSERT_EQ(wizard->Tab(), 7) << f.messages.messages.value(0).text.toStdString();
    if (w.chamferDiameter) {
        Find<QAbstractButton>(wizard, QStringLiteral("optWithChamfer"))->click();
        ASSERT_EQ(ToolingData().WPKPathType(), QStringLiteral("With Chamfer"));
        QLineEdit* dc = Find<QLineEdit>(wizard, QStringLiteral("txtChamferLargeDia"));
        ASSERT_TRUE(dc->isEnabled());
        TypeKeys(Find<QLineEdit>(wizard, QStringLiteral("txtChamferGap")), QString::fromLatin1(w.chamferGap));
        TypeKeys(dc, QString::fromLatin1(w.chamferDiameter));
        EXPECT_EQ(ToolingData().ChamferLargeDiameter(), QString::fromLatin1(w.chamferDiameter).toDouble());
        EXPECT_EQ(ToolingData().ChamferGap(), QString::fromLatin1(w.chamferGap).toDouble());
    } else {
        Find<QAbstractButton>(wizard, QStringLiteral("optWithoutChamfer"))->click();
        ASSERT_EQ(ToolingData().WPKPathType(), QStringLiteral("Without Chamfer"));
    }
    next->click();
    ASSERT_EQ(wizard->Tab(), 8) << f.messages.messages.value(0).text.toStdString();

    TypeKeys(Find<QLineEdit>(wizard, QStringLiteral("txtSpeed")), QString::fromLatin1(w.speed));
    TypeKeys(Find<QLineEdit>(wizard, QStringLiteral("txtFeed")), QString::fromLatin1(w.feedPerTooth));
    TypeKeys(Find<QLineEdit>(wizard, QStringLiteral("txtEntranceFeed")), QStringLiteral("30"));
    TypeKeys(Find<QLineEdit>(wizard, QStringLiteral("txtRetraction")), QStringLiteral("5"));
    Find<QAbstractButton>(wizard, QStringLiteral("optController(0)"))->click();
    ASSERT_EQ(Job().ControllerName, QStringLiteral("Fanuc"));
    ASSERT_EQ(next->text(), GetText(1014));
}

} // namespace

TEST(FinishEndToEnd, InternalIsoM6CoolantChamferingCutterTwoPassesFanuc)
{
    StartUpFixture f;
    std::unique_ptr<ProgramSession> session = StartMetric(f);
    ASSERT_EQ(session->outcome, StartUpOutcome::Running);
    MDIForm1& main = *session->mainWindow;
    auto* program = Find<frmCNCProgram>(&main, QStringLiteral("frmCNCProgram"));
    ASSERT_NE(program, nullptr);

    // M6 x 1, 10.3 long, WPKM040-1ISO, 100 m/min and 0.05 mm a tooth.
    WalkToFinish(f, main, Walk{"1", "6", "10.3", "WPKM040-1ISO", "100", "0.05", nullptr, nullptr});
    if (HasFatalFailure())
        return;
    EXPECT_EQ(OperationData().V_CuttingSpeed(), 100.0);
    EXPECT_EQ(OperationData().F_FeedPerTooth(), 0.05);
    f.messages.messages.clear();
    Find<QPushButton>(&main, QStringLiteral("cmdChangeTab(1)"))->click();  // Finish

    ASSERT_TRUE(Job().ProgramGenerated);
    EXPECT_EQ(program->ProgramText(), Golden("finish-fanuc-m6-coolant-tool-two-passes"));
}

TEST(FinishEndToEnd, InternalIsoM16ChamferingCutterTwoPassesWithChamferFanuc)
{
    StartUpFixture f;
    std::unique_ptr<ProgramSession> session = StartMetric(f);
    ASSERT_EQ(session->outcome, StartUpOutcome::Running);
    MDIForm1& main = *session->mainWindow;
    auto* program = Find<frmCNCProgram>(&main, QStringLiteral("frmCNCProgram"));
    ASSERT_NE(program, nullptr);

    // M16 x 1.5, 20 long, WPKM100-1.5ISO, 150 m/min and 0.1 mm a tooth, chamfer 15.5 with gap 0.01
    // (the chamfer page allows 0.018 at most with this cutter).
    WalkToFinish(f, main, Walk{"1.5", "16", "20", "WPKM100-1.5ISO", "150", "0.1", "15.5", "0.01"});
    if (HasFatalFailure())
        return;
    f.messages.messages.clear();
    Find<QPushButton>(&main, QStringLiteral("cmdChangeTab(1)"))->click();  // Finish

    ASSERT_TRUE(Job().ProgramGenerated);
    EXPECT_EQ(program->ProgramText(), Golden("finish-fanuc-m16-wpk-two-passes-chamfer"));
    // The chamfer feeds the path was written with.
    EXPECT_EQ(OperationData().ChamferApproachFeed(), 429.0);
    EXPECT_EQ(OperationData().ChamferFeed(), 436.0);

    // The closing message and the summary give the one total, the chamfer's time included, each
    // in its own pattern: the message rounds it to at most three decimals, the summary line cuts
    // it to three.
    const double total = OperationData().CuttingTime();
    ASSERT_FALSE(f.messages.messages.isEmpty());
    const QString closing = f.messages.messages.last().text;
    ASSERT_TRUE(closing.startsWith(GetText(1171))) << closing.toStdString();
    const QString shown = closing.mid(GetText(1171).size()).section(QLatin1Char(' '), 0, 0);
    EXPECT_NEAR(shown.toDouble(), total, 0.0005 + 1e-9) << shown.toStdString();
    auto* tree = Find<FrmTree>(&main, QStringLiteral("FrmTree"));
    ASSERT_NE(tree, nullptr);
    const QString summary = tree->CreateText();
    const QString line = GetText(1271) + QStringLiteral(" = ");
    const qsizetype at = summary.indexOf(line);
    ASSERT_GE(at, 0) << summary.toStdString();
    const QString written = summary.mid(at + line.size()).section(QLatin1Char(' '), 0, 0);
    EXPECT_LE(written.toDouble(), total) << written.toStdString();
    EXPECT_GT(written.toDouble(), total - 0.001) << written.toStdString();
}
