// Start-up to the shown main window: the language manager, the instance lock, the catalogue, the
// first-run questions (licence and units, answered at once) and the main window in its first
// state. The splash window's own wait is left out (it is a fixed pause, not work). Every run
// starts from fresh per-user settings, so the first-run questions are asked each time, in a copy
// of the program folder, offscreen.
#include "bench/BenchSupport.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/Settings.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/StartUp.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using zq::bench::CopyFolder;
using zq::bench::SilentMessages;

class AnsweringDialogs final : public zq::IStartUpDialogs {
public:
    void ShowSplash() override {}
    void HideSplash() override {}
    void ShowLicence() override { ++questions; }
    QString AskUnits(const QString&, const QString&, const QString&) override
    {
        ++questions;
        return QStringLiteral("Metric");
    }
    int questions = 0;
};

void BM_StartUpToMainWindow(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!CopyFolder(qEnvironmentVariable("ZQ_PROGRAM_DIR", QStringLiteral(ZQ_BENCH_PROGRAM_DIR)), folder.path())) {
        state.SkipWithError("the program folder is not laid out");
        return;
    }
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    SilentMessages messages;
    zq::SetNotifier(&messages);
    int questions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config->path().toUtf8());
        // The release notes are a window of their own that waits for the user: not part of start-up.
        zq::SaveSetting(zq::kAppKey, zq::kSectionOptions, QStringLiteral("WhatsNew"), QStringLiteral("False"));
        zq::Job() = zq::JobState{};
        AnsweringDialogs dialogs;
        zq::StartUpEnvironment environment;
        environment.programFolder = folder.path();
        environment.instanceLockPath = runtime.filePath(QStringLiteral("ZQCNCGen.lock"));
        environment.dialogs = &dialogs;
        environment.splashMilliseconds = 0;
        state.ResumeTiming();

        auto session = zq::StartUp(environment);
        const bool shown = session->outcome == zq::StartUpOutcome::Running && session->mainWindow
                           && session->mainWindow->isVisible();
        QApplication::processEvents();

        state.PauseTiming();
        questions = dialogs.questions;
        session.reset();
        QApplication::processEvents();
        config.reset();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError(("the main window was not shown: " + messages.last.toStdString()).c_str());
            break;
        }
    }
    state.counters["first_run_questions"] = questions;
    zq::SetNotifier(nullptr);
}

BENCHMARK(BM_StartUpToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
