// 1/2-14 NPT internal, right hand, climb, Fanuc, walked as a new user walks it through the real
// main window: the thread type, the standard, the pitch and nominal size from their lists, the
// first material, the first tool the tooling page offers, the path type and operation pages as
// they come, Fanuc, Finish. The program shown must be the job runner's program for the golden job
// that holds the same values, byte for byte; that job's beginning and end were derived by hand.
// With ZQ_GRAB_PROGRAM_VIEW set to a file name the program view is saved there as a picture.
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
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

const char kJob[] = "finish-npt-half-inch-internal-climb-fanuc-wizard";

QString GoldenPath(const char* name, const char* extension)
{
    return QDir(SourceFolder()).filePath(QStringLiteral("tests/golden/%1.%2").arg(QLatin1String(name), QLatin1String(extension)));
}

QByteArray ReadGolden(const char* name, const char* extension)
{
    QFile file(GoldenPath(name, extension));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

// The job file's values as "Section/Key" -> text (comments and blank lines left out).
QMap<QString, QString> JobValues(const char* name)
{
    QMap<QString, QString> values;
    QString section;
    for (const QByteArray& raw : ReadGolden(name, "job").split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        values.insert(section + QLatin1Char('/') + line.left(eq), line.mid(eq + 1));
    }
    return values;
}

struct RunnerResult {
    bool finished = false;
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The job runner on one golden job, with the built program folder's catalogue.
RunnerResult RunJob(const char* name)
{
    QProcess process;
    process.start(QStringLiteral(ZQ_JOB_RUNNER),
                  {GoldenPath(name, "job"), QStringLiteral("--catalogue"),
                   QDir(ProgramFolder()).filePath(QStringLiteral("ZQCNCGen.db"))});
    RunnerResult result;
    result.finished = process.waitForFinished(60000);
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace

TEST(FinishEndToEnd, HalfInchNptInternalClimbFanucAsANewUserWalksItIsTheJobRunnersProgram)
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

    // Internal right hand, NPT.
    Find<QListWidget>(wizard, QStringLiteral("lstEIRL"))->setCurrentRow(0);
    next->click();
    ASSERT_EQ(wizard->Tab(), 1) << stuck();
    QListWidget* standards = Find<QListWidget>(wizard, QStringLiteral("lstStandard"));
    const QList<QListWidgetItem*> npt = standards->findItems(QStringLiteral("NPT"), Qt::MatchExactly);
    ASSERT_FALSE(npt.isEmpty());
    standards->setCurrentItem(npt.first());
    next->click();
    ASSERT_EQ(wizard->Tab(), 2) << stuck();

    // 14 threads an inch, 1/2", the first material.
    QComboBox* pitch = Find<QComboBox>(wizard, QStringLiteral("cboPitch"));
    ASSERT_GE(pitch->findText(QStringLiteral("14")), 0);
    pitch->setCurrentIndex(pitch->findText(QStringLiteral("14")));
    QComboBox* sizes = Find<QComboBox>(wizard, QStringLiteral("cboNTS"));
    ASSERT_GE(sizes->findText(QStringLiteral("1/2")), 0);
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("1/2")));
    QTableWidget* materials = Find<QTableWidget>(wizard, QStringLiteral("gridMaterials"));
    materials->setCurrentCell(0, 1);
    emit materials->cellClicked(0, 1);
    next->click();
    ASSERT_EQ(wizard->Tab(), 3) << stuck();
    EXPECT_EQ(ThreadData().MajorDia(), 21.2236);
    EXPECT_EQ(ThreadData().MinorDia(), 18.3206);

    Find<QAbstractButton>(wizard, QStringLiteral("optMethod(0)"))->click();  // Climb
    ASSERT_EQ(OperationData().Method(), QStringLiteral("Climb"));
    next->click();
    ASSERT_EQ(wizard->Tab(), 4) << stuck();

    // The first tool offered, chosen in the grid.
    QTableView* tools = Find<QTableView>(wizard, QStringLiteral("grdTools"));
    ASSERT_GT(tools->model()->rowCount(), 0);
    const QString firstHolder = tools->model()->index(0, 1).data().toString();
    tools->setCurrentIndex(tools->model()->index(0, 1));
    ASSERT_EQ(ToolingData().Holder(), firstHolder);
    next->click();
    ASSERT_EQ(wizard->Tab(), 5) << stuck();

    // Path type and passes as they come, then the operation page as it comes; Fanuc.
    for (int i = 0; i < 3 && wizard->Tab() != 8; ++i)
        next->click();
    ASSERT_EQ(wizard->Tab(), 8) << stuck();
    Find<QAbstractButton>(wizard, QStringLiteral("optController(0)"))->click();
    ASSERT_EQ(Job().ControllerName, QStringLiteral("Fanuc"));
    // The operation page ticks Incremental for an internal thread.
    EXPECT_TRUE(Find<QCheckBox>(wizard, QStringLiteral("chkIncremental"))->isChecked());
    // The tool cuts the thread in at most two cycles.
    EXPECT_GE(OperationData().CYCLES(), 1);
    EXPECT_LE(OperationData().CYCLES(), 2);
    ASSERT_EQ(next->text(), GetText(1014));

    // The golden job holds the values the wizard holds now.
    const QMap<QString, QString> job = JobValues(kJob);
    const auto text = [&](const char* key) { return job.value(QString::fromLatin1(key)); };
    const auto number = [&](const char* key) {
        bool ok = false;
        const double value = text(key).toDouble(&ok);
        EXPECT_TRUE(ok) << key;
        return value;
    };
    EXPECT_EQ(Job().MeasurementUnits, text("Job/MeasurementUnits"));
    EXPECT_EQ(Job().ToolingUnits, text("Job/ToolingUnits"));
    EXPECT_EQ(Job().ControllerName, text("Job/ControllerName"));
    EXPECT_EQ(Job().PathType, text("Job/PathType"));
    EXPECT_EQ(Job().TaperValue, number("Job/TaperValue"));
    EXPECT_EQ(OperationData().FirstPassPercentage(), 100.0);  // one pass
    EXPECT_EQ(number("Job/Passes"), 1.0);
    EXPECT_EQ(ThreadData().EI(), text("Thread/EI"));
    EXPECT_EQ(ThreadData().RL(), text("Thread/RL"));
    EXPECT_EQ(ThreadData().Standard(), text("Thread/Standard"));
    EXPECT_EQ(ThreadData().pitch(), text("Thread/Pitch"));
    EXPECT_EQ(ThreadData().PitchUM(), text("Thread/PitchUM"));
    EXPECT_EQ(ThreadData().NTS(), text("Thread/NTS"));
    EXPECT_EQ(ToolingData().Holder(), text("Tooling/Holder"));
    EXPECT_EQ(ToolingData().Insert(), text("Tooling/Insert"));
    EXPECT_EQ(ToolingData().Carbide(), text("Tooling/Carbide"));
    EXPECT_EQ(ToolingData().D2(), number("Tooling/D2"));
    EXPECT_EQ(ToolingData().L1(), number("Tooling/L1"));
    EXPECT_EQ(ToolingData().Le(), number("Tooling/Le"));
    EXPECT_EQ(ToolingData().NumberOfInserts(), number("Tooling/NumberOfInserts"));
    EXPECT_EQ(ToolingData().EffectiveInserts(), number("Tooling/EffectiveInserts"));
    EXPECT_EQ(ToolingData().ShankDiameter(), number("Tooling/ShankDiameter"));
    EXPECT_EQ(OperationData().Method(), text("Operation/Method"));
    EXPECT_EQ(OperationData().V_CuttingSpeed(), number("Operation/CuttingSpeed"));
    EXPECT_EQ(OperationData().F_FeedPerTooth(), number("Operation/FeedPerTooth"));
    EXPECT_EQ(OperationData().Approach(), number("Operation/Approach"));
    EXPECT_EQ(OperationData().Zr_ZAxisRetraction(), number("Operation/Zr"));
    EXPECT_EQ(Find<QLineEdit>(wizard, QStringLiteral("txtEntranceFeed"))->text().toDouble(),
              number("Operation/EntranceFeed"));
    if (HasFailure())
        return;

    f.messages.messages.clear();
    next->click();  // Finish
    ASSERT_TRUE(Job().ProgramGenerated) << stuck();
    const QString shown = program->ProgramText();

    // The runner writes the same bytes for the job file.
    const RunnerResult runner = RunJob(kJob);
    ASSERT_TRUE(runner.finished);
    ASSERT_EQ(runner.status, 0) << runner.err.toStdString();
    EXPECT_EQ(shown.toUtf8(), runner.out);
    // And the program begins and ends as derived by hand.
    EXPECT_TRUE(shown.toUtf8().startsWith(ReadGolden(kJob, "head"))) << shown.toStdString();
    EXPECT_TRUE(shown.toUtf8().endsWith(ReadGolden(kJob, "tail"))) << shown.toStdString();

    const QByteArray grab = qgetenv("ZQ_GRAB_PROGRAM_VIEW");
    if (!grab.isEmpty()) {
        program->show();
        program->raise();
        QApplication::processEvents();
        EXPECT_TRUE(program->grab().save(QString::fromLocal8Bit(grab))) << grab.toStdString();
        EXPECT_TRUE(main.grab().save(QString::fromLocal8Bit(grab) + QStringLiteral(".main.png")));
    }
}
