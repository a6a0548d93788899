// The resident memory of the program with its windows after one Finish: start-up as the program
// runs it (in a copy of the program folder, units already chosen), the main window shown, the
// wizard walked through its own controls to Finish for M16 x 1.5 internal, one radial pass, the
// first tool of the "Standard" family. Reported as the counters "rss_started_MiB" (main window
// shown) and "rss_MiB" (after Finish), from VmRSS of /proc/self/status.
//
// Offscreen unless QT_QPA_PLATFORM says otherwise; run under a real X server (xvfb-run with
// QT_QPA_PLATFORM=xcb) it measures the windows as a desktop draws them.
#include "bench/BenchSupport.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/Settings.h"
#include "ui/common/LanguageFonts.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/StartUp.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>

namespace {

using zq::bench::CopyFolder;
using zq::bench::ResidentMiB;
using zq::bench::SilentMessages;

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void Type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    box->insert(text);
}

// Walks the wizard of `main` from its first step to Finish; an empty answer when it got there.
QString WalkToFinish(zq::MDIForm1& main)
{
    auto* wizard = main.findChild<zq::frmZQWizard*>(QStringLiteral("frmZQWizard"));
    auto* next = main.findChild<QPushButton*>(QStringLiteral("cmdChangeTab(1)"));
    if (!wizard || !next)
        return QStringLiteral("no wizard");
    main.findChild<QListWidget*>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
    next->click();
    auto* standards = main.findChild<QListWidget*>(QStringLiteral("lstStandard"));
    const QList<QListWidgetItem*> iso = standards->findItems(QStringLiteral("ISO Metric"), Qt::MatchExactly);
    if (iso.isEmpty())
        return QStringLiteral("no ISO standard");
    standards->setCurrentItem(iso.first());
    next->click();
    auto* pitch = main.findChild<QComboBox*>(QStringLiteral("cboPitch"));
    pitch->setCurrentIndex(pitch->findText(QStringLiteral("1.5")));
    Type(main.findChild<QLineEdit*>(QStringLiteral("txtD0")), QStringLiteral("16"));
    Type(main.findChild<QLineEdit*>(QStringLiteral("txtLength")), QStringLiteral("20"));
    next->click();
    main.findChild<QAbstractButton*>(QStringLiteral("optMethod(0)"))->click();
    next->click();
    Settle();
    if (wizard->Tab() != 4)
        return QStringLiteral("not on the tooling step");
    auto* tools = main.findChild<QTableView*>(QStringLiteral("grdTools"));
    for (int r = 0; r < tools->model()->rowCount(); ++r) {
        if (tools->model()->index(r, 0).data().toString() == QStringLiteral("Standard")) {
            tools->setCurrentIndex(tools->model()->index(r, 1));
            break;
        }
    }
    next->click();
    main.findChild<QAbstractButton*>(QStringLiteral("optFullPass"))->click();
    next->click();
    if (wizard->Tab() != 8)
        return QStringLiteral("not on the operation step");
    next->click();  // Finish
    Settle();
    auto* program = main.findChild<QPlainTextEdit*>(QStringLiteral("txtCNCProgram"));
    if (!zq::Job().ProgramGenerated || !program || program->toPlainText().isEmpty())
        return QStringLiteral("no program");
    return QString();
}

void BM_ResidentMemoryWithWindowsAfterOneFinish(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!CopyFolder(qEnvironmentVariable("ZQ_PROGRAM_DIR", QStringLiteral(ZQ_BENCH_PROGRAM_DIR)), folder.path())) {
        state.SkipWithError("the program folder is not laid out");
        return;
    }
    QTemporaryDir runtime;
    QTemporaryDir config;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    zq::SaveSetting(zq::kAppKey, zq::kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
    zq::SaveSetting(zq::kAppKey, zq::kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
    // The release notes are a window of their own that waits for the user.
    zq::SaveSetting(zq::kAppKey, zq::kSectionOptions, QStringLiteral("WhatsNew"), QStringLiteral("False"));
    SilentMessages messages;
    zq::SetNotifier(&messages);
    double started = 0.0;
    double after = 0.0;
    for (auto _ : state) {
        zq::StartUpEnvironment environment;
        environment.programFolder = folder.path();
        environment.instanceLockPath = runtime.filePath(QStringLiteral("ZQCNCGen.lock"));
        environment.splashMilliseconds = 0;
        auto session = zq::StartUp(environment);
        if (session->outcome != zq::StartUpOutcome::Running || !session->mainWindow) {
            state.SkipWithError(("start-up failed: " + session->error.toStdString()).c_str());
            break;
        }
        session->mainWindow->show();
        Settle();
        started = ResidentMiB();
        const QString stopped = WalkToFinish(*session->mainWindow);
        if (!stopped.isEmpty()) {
            state.SkipWithError((stopped + u' ' + messages.last).toStdString().c_str());
            break;
        }
        after = ResidentMiB();
    }
    state.counters["rss_started_MiB"] = started;
    state.counters["rss_MiB"] = after;
    zq::SetNotifier(nullptr);
}

// One Finish is what is measured, so one iteration.
BENCHMARK(BM_ResidentMemoryWithWindowsAfterOneFinish)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("ZQCNCGen"));
    QApplication::setQuitOnLastWindowClosed(false);
    zq::InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
