/*
 * Builds the windowless surroundings and the fixed jobs the Finish tests run on. FinishEnvironment
 * resets the job records, points the job at the English texts, the Fanuc controller, a period
 * decimal separator and the recording notifier, and opens a private copy of the shipped catalogue.
 * The Set...Job helpers write the thread, tooling and operation records through the same setters
 * the pages use. A test sets up one job, changes a field or two and calls FinishWizard.
 */
#include "tests/finish/FinishJobs.h"
#include "tests/support/JobReset.h"

#include "core/JobState.h"
#include "core/NumberText.h"
#include "localization/text/TextTable.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"

#include <QDir>
#include <QFile>

namespace zq::test {

namespace {

// When the environment variable is set, its value is the folder; otherwise the folder is the path
// fixed at build time.
QString Folder(const char* variable, const char* fallback)
{
    return qEnvironmentVariable(variable, QString::fromUtf8(fallback));
}

} // namespace

EnglishLanguage::EnglishLanguage()
{
    QFile file(QDir(Folder("ZQ_SOURCE_DIR", ZQ_FINISH_SOURCE_DIR)).filePath(QStringLiteral("localization/strings/ZQ_eng.txt")));
    // If the table cannot be opened, texts stays empty and every GetStringByID gives an empty
    // string, so message comparisons fail instead of the run stopping.
    if (file.open(QIODevice::ReadOnly))
        texts = lang::ParseTextTable(file.readAll()).texts;
}

FinishEnvironment::FinishEnvironment()
{
    // The reset comes first, so the settings below land on fresh records instead of being wiped.
    ResetJob();
    JobState& job = Job();
    job.LanguageManager = &language;
    SetController(QStringLiteral("Fanuc"), 0);
    SetDecimalSeparatorOverride(QStringLiteral("."));
    SetNotifier(&notifier);

    const QString shipped =
        QDir(Folder("ZQ_PROGRAM_DIR", ZQ_FINISH_PROGRAM_DIR)).filePath(QStringLiteral("ZQCNCGen.db"));
    const QString copy = m_dir.filePath(QStringLiteral("ZQCNCGen.db"));
    // The catalogue is copied into the temporary directory, so nothing writes to the shipped file.
    // If the directory or the copy fails, m_catalogue stays null and ok() is false, which the
    // tests assert first.
    if (m_dir.isValid() && QFile::copy(shipped, copy)) {
        m_catalogue = CatalogueConnection::Open(copy);
        job.CatalogueDatabase = m_catalogue.get();
    }
}

FinishEnvironment::~FinishEnvironment()
{
    // m_catalogue is declared after m_dir, so it is destroyed first and the copied file is no
    // longer held when the directory is removed.
    ReleaseJob(m_catalogue);
}

JobValues FinishJobValues()
{
    // The job state is read first, and the catalogue's facts about the chosen tool are then added
    // to the same values.
    JobValues job = ReadJobValues();
    ReadCatalogueFacts(job);
    return job;
}

void SetMetricInternalM16Job(int passes)
{
    Job().MeasurementUnits = kMetric;
    Job().ToolingUnits = kMetric;
    SetController(QStringLiteral("Fanuc"), 0);
    clsThread& thread = ThreadData();
    thread.SetEI(QStringLiteral("I"));
    thread.SetRL(QStringLiteral("R"));
    thread.SetStandard(QStringLiteral("ISO"));
    thread.SetPitch(QStringLiteral("1.5"));
    thread.SetPitchUM(QStringLiteral("mm"));
    // A major diameter of 16 with a 1.5 pitch leaves the minor at about 14.376 (16 - 10/8 x 0.75 /
    // tan 30 degrees), the value the chamfer tests work from.
    thread.SetMajorDia(16);
    thread.SetLength(20);
    clsTooling& tooling = ToolingData();
    tooling.SetHolder(QStringLiteral("ZM115-06"));
    tooling.SetInsert(QStringLiteral("ZI06-1.5ISO"));
    tooling.SetD2(11.5);
    tooling.SetL1(35);
    tooling.SetLe(4.5);
    tooling.SetNumberOfInserts(1);
    tooling.SetEffectiveInserts(1);
    tooling.SetShankDiameter(12);
    clsOperation& operation = OperationData();
    operation.SetMethod(QStringLiteral("Climb"));
    operation.SetV_CuttingSpeed(150);
    operation.SetF_FeedPerTooth(0.1);
    operation.SetApproach(30);
    operation.SetZr_ZAxisRetraction(5);
    Job().RadialPasses = passes;
    // With two passes the first cuts 70 % of the depth; any other count cuts it all in one.
    operation.SetFirstPassPercentage(passes == 2 ? 70 : 100);
    operation.SetCoordinatesType(1);  // the box is always ticked for an internal thread
}

void SetInchExternalUNJob()
{
    Job().MeasurementUnits = kInch;
    Job().ToolingUnits = kInch;
    SetController(QStringLiteral("Heidenhain-Vertical"), 4);
    clsThread& thread = ThreadData();
    thread.SetEI(QStringLiteral("E"));
    thread.SetRL(QStringLiteral("R"));
    thread.SetStandard(QStringLiteral("UN"));
    thread.SetPitch(QStringLiteral("13"));
    thread.SetPitchUM(QStringLiteral("tpi"));
    // The records hold millimetres in inch mode too: 12.7 mm is 1/2 in and 19.05 mm is 0.75 in.
    thread.SetMajorDia(12.7);
    thread.SetLength(19.05);
    clsTooling& tooling = ToolingData();
    tooling.SetHolder(QStringLiteral("ZU0450-06"));
    tooling.SetInsert(QStringLiteral("ZI06-13UN"));
    tooling.SetD2(11.43);
    tooling.SetL1(34.925);
    tooling.SetLe(3.908);
    tooling.SetNumberOfInserts(1);
    tooling.SetEffectiveInserts(1);
    tooling.SetShankDiameter(12.7);
    clsOperation& operation = OperationData();
    operation.SetMethod(QStringLiteral("Climb"));
    operation.SetV_CuttingSpeed(150);
    operation.SetF_FeedPerTooth(0.1);
    operation.SetApproach(30);
    operation.SetZr_ZAxisRetraction(5);
    Job().RadialPasses = 1;
    operation.SetFirstPassPercentage(100);
    operation.SetCoordinatesType(0);  // cleared for an external cylindrical thread
}

void SetNptInternalJob()
{
    // Starts from the M16 job's one-pass data and swaps only the thread and the tool, so the
    // operation and the controller come from there.
    SetMetricInternalM16Job(1);
    Job().TaperValue = 32;
    clsThread& thread = ThreadData();
    thread.SetStandard(QStringLiteral("NPT"));
    thread.SetPitch(QStringLiteral("14"));
    thread.SetPitchUM(QStringLiteral("tpi"));
    thread.SetNTS(QStringLiteral("1/2"));
    clsTooling& tooling = ToolingData();
    tooling.SetHolder(QStringLiteral("ZQN-160-11"));
    tooling.SetInsert(QStringLiteral("ZI11-14NPT"));
    tooling.SetD2(16);
    tooling.SetL1(40);
    tooling.SetLe(9.071);
    tooling.SetShankDiameter(16);
}

void SetCatalogueOperation(const QString& method, int passes, int coordinatesType)
{
    clsOperation& operation = OperationData();
    operation.SetMethod(method);
    operation.SetV_CuttingSpeed(150);
    // The feed per tooth follows MeasurementUnits, so the units must be set before this call:
    // 0.004 in inch mode, 0.1 otherwise.
    operation.SetF_FeedPerTooth(Job().MeasurementUnits == kInch ? 0.004 : 0.1);
    operation.SetApproach(30);
    operation.SetZr_ZAxisRetraction(5);
    operation.SetFirstPassPercentage(passes == 2 ? 70 : 100);
    Job().RadialPasses = passes;
    operation.SetCoordinatesType(coordinatesType);
}

} // namespace zq::test
