// zqcnc-job JOBFILE [--catalogue FILE]
// zqcnc-job --generator ARGSFILE [--state]   (one taper member or the taper dispatch: GeneratorMode.cpp)
//
// Runs the wizard's Finish on one job without a window (one or two radial passes, their merge, the
// chamfer path) and writes the program it shows, byte for byte, to standard output. When Finish
// stops, the message texts go to standard error and the runner ends with status 1; a job file that
// cannot be read, or that is larger than a few megabytes, ends with status 2.
//
// The job file is INI text with the sections [Job], [Thread], [Tooling] and [Operation], one
// key=value a line; a key left out keeps the record's start value. Numbers use ".", except the
// thread's Pitch, which is the pitch text in the job's decimal separator. The catalogue is the
// program folder's ZQCNCGen.db (ZQ_PROGRAM_DIR, else the folder beside build/bin), read from a
// private copy.
#include "core/CatalogueConnection.h"
#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/NumberText.h"
#include "core/VbNumbers.h"
#include "core/WizardPort.h"
#include "generate/finish/FinishRoad.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/logic/ControllerOptions.h"
#include "EnglishTexts.h"
#include "GeneratorMode.h"
#include "InputFile.h"
#include "generate/taper/TaperDispatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>

namespace {

using Section = std::map<QString, QString>;
using JobFile = std::map<QString, Section>;

void PrintError(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

InputFileRead ReadJobFile(const QString& path, JobFile* job)
{
    QByteArray content;
    const InputFileRead read = ReadInputFile(path, &content);
    if (read != InputFileRead::Read)
        return read;
    content.replace("\r\n", "\n");
    QString section;
    const QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        (*job)[section][line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    return InputFileRead::Read;
}

// The messages of the road, collected for standard error.
class CollectingNotifier : public zq::INotifier {
public:
    void ShowMessage(const QString& text, zq::MessageIcon, const QString&) override { messages << text; }
    QStringList messages;
};

// The wizard as far as the records reach it: only the entry-feed box matters here.
class JobWizard : public zq::IWizardPort {
public:
    void ClearPitchList() override {}
    void AppendPitch(const QString&) override {}
    void SetUnitBox(zq::UnitBox, const QString&, const QString&) override {}
    void SetNextEnabled(bool) override {}
    QString EntranceFeedText() override { return entranceFeed; }
    QString entranceFeed = zq::kDefaultEntranceFeedText;
};

// The windows Finish writes to: only the program matters here.
class JobView : public zq::IFinishView {
public:
    void ShowProgram(const QString& text) override { program = text; }
    void SetCaptions(const QString&, const QString&) override {}
    void ShowActions() override {}
    void SetNextCaption(const QString&) override {}
    void ShowLeftHandNotice(const QString&) override {}
    QString program;
};

// The controller's index in the operation page's table; -1 for a name it does not hold.
int ControllerIndex(const QString& name)
{
    return zq::ControllerIndexOf(name);
}

QString CatalogueFile(const QString& given)
{
    if (!given.isEmpty())
        return given;
    QString folder = qEnvironmentVariable("ZQ_PROGRAM_DIR");
    if (folder.isEmpty())
        folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../ZQCNCGen"));
    return QDir(folder).filePath(QStringLiteral("ZQCNCGen.db"));
}

class Runner {
public:
    explicit Runner(const JobFile& job) : m_job(job) {}

    bool Has(const char* section, const char* key) const
    {
        const auto s = m_job.find(QString::fromLatin1(section));
        return s != m_job.end() && s->second.count(QString::fromLatin1(key));
    }
    QString Text(const char* section, const char* key) const
    {
        const auto s = m_job.find(QString::fromLatin1(section));
        if (s == m_job.end())
            return QString();
        const auto v = s->second.find(QString::fromLatin1(key));
        return v == s->second.end() ? QString() : v->second;
    }
    // A number of the job file, always written with ".".
    double Number(const char* section, const char* key) const
    {
        return zq::Val(Text(section, key));
    }
    template <typename Setter>
    void IfNumber(const char* section, const char* key, Setter set) const
    {
        if (Has(section, key))
            set(Number(section, key));
    }
    template <typename Setter>
    void IfText(const char* section, const char* key, Setter set) const
    {
        if (Has(section, key))
            set(Text(section, key));
    }

private:
    const JobFile& m_job;
};

bool TwoPasses(const Runner& r)
{
    return r.Has("Job", "Passes") && r.Number("Job", "Passes") == 2;
}

// The Incremental box as the operation page's own rule leaves it once the controller is chosen
// (ticked for an internal thread, cleared for an external cylindrical one); an external conical
// thread keeps the user's choice, which the job gives, and so does an internal conical thread
// whose box the rule leaves enabled, when the job gives one.
bool IncrementalTicked(const Runner& r)
{
    zq::ControllerOptions controllers;
    const int index = zq::Job().ControllerIndex;
    if (index >= 0 && index < zq::kControllerCount)
        controllers.ClickController(index);
    else
        controllers.UpdateCoordinatesOption();
    const zq::clsThread& thread = zq::ThreadData();
    const bool jobTicks = r.Text("Job", "Incremental").compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    if (thread.EI() != QLatin1String("I") && thread.Taper())
        controllers.SetIncrementalTicked(jobTicks);
    else if (thread.Taper() && r.Has("Job", "Incremental") && controllers.state().incrementalEnabled)
        controllers.SetIncrementalTicked(jobTicks);
    return controllers.state().incrementalTicked;
}

// Sets the job state and writes the records in the wizard's order.
void ApplyJob(const Runner& r, JobWizard* wizard)
{
    zq::JobState& job = zq::Job();
    r.IfText("Job", "MeasurementUnits", [&](const QString& v) { job.MeasurementUnits = v; });
    r.IfText("Job", "ToolingUnits", [&](const QString& v) { job.ToolingUnits = v; });
    r.IfText("Job", "ControllerName", [&](const QString& v) { zq::SetController(v, ControllerIndex(v)); });
    r.IfText("Job", "PathType", [&](const QString& v) { job.PathType = v; });
    r.IfNumber("Job", "TaperValue", [&](double v) { job.TaperValue = v; });

    zq::clsThread& thread = zq::ThreadData();
    r.IfText("Thread", "EI", [&](const QString& v) { thread.SetEI(v); });
    r.IfText("Thread", "RL", [&](const QString& v) { thread.SetRL(v); });
    r.IfText("Thread", "Standard", [&](const QString& v) { thread.SetStandard(v); });
    r.IfText("Thread", "Pitch", [&](const QString& v) { thread.SetPitch(v); });
    r.IfText("Thread", "PitchUM", [&](const QString& v) { thread.SetPitchUM(v); });
    r.IfText("Thread", "NTS", [&](const QString& v) { thread.SetNTS(v); });
    const bool other = thread.Standard() == QLatin1String("OTHER");
    r.IfNumber("Thread", "MajorDia", [&](double v) {
        if (other)
            thread.SetDoOTHER(v);
        else
            thread.SetMajorDia(v);
    });
    if (!r.Text("Thread", "MinorDia").isEmpty()) {
        const double di = r.Number("Thread", "MinorDia");
        if (other)
            thread.SetDiOTHER(di);
        else
            thread.SetMinorDia(di);
    }
    r.IfNumber("Thread", "Length", [&](double v) { thread.SetLength(v); });

    zq::clsTooling& tooling = zq::ToolingData();
    r.IfText("Tooling", "Holder", [&](const QString& v) { tooling.SetHolder(v); });
    r.IfText("Tooling", "Insert", [&](const QString& v) { tooling.SetInsert(v); });
    r.IfText("Tooling", "Carbide", [&](const QString& v) { tooling.SetCarbide(v); });
    r.IfNumber("Tooling", "D2", [&](double v) { tooling.SetD2(v); });
    r.IfNumber("Tooling", "L1", [&](double v) { tooling.SetL1(v); });
    r.IfNumber("Tooling", "Le", [&](double v) { tooling.SetLe(v); });
    r.IfNumber("Tooling", "NumberOfInserts", [&](double v) { tooling.SetNumberOfInserts(static_cast<qint16>(v)); });
    r.IfNumber("Tooling", "EffectiveInserts", [&](double v) { tooling.SetEffectiveInserts(static_cast<qint16>(v)); });
    r.IfNumber("Tooling", "ShankDiameter", [&](double v) { tooling.SetShankDiameter(v); });
    r.IfText("Tooling", "ChamferPath", [&](const QString& v) { tooling.SetWPKPathType(v); });
    r.IfNumber("Tooling", "ChamferDiameter", [&](double v) { tooling.SetChamferLargeDiameter(v); });
    r.IfNumber("Tooling", "ChamferGap", [&](double v) { tooling.SetChamferGap(v); });

    zq::clsOperation& operation = zq::OperationData();
    r.IfText("Operation", "Method", [&](const QString& v) { operation.SetMethod(v); });
    r.IfNumber("Operation", "CuttingSpeed", [&](double v) { operation.SetV_CuttingSpeed(v); });
    r.IfNumber("Operation", "FeedPerTooth", [&](double v) { operation.SetF_FeedPerTooth(v); });
    r.IfNumber("Operation", "Approach", [&](double v) { operation.SetApproach(v); });
    r.IfNumber("Operation", "Zr", [&](double v) { operation.SetZr_ZAxisRetraction(v); });
    // The entry-feed box shows its number in the user's decimal separator.
    r.IfNumber("Operation", "EntranceFeed", [&](double v) { wizard->entranceFeed = zq::NumberText(v); });
    // One pass cuts the whole profile; two passes cut the first to the given share.
    if (!TwoPasses(r))
        operation.SetFirstPassPercentage(100);
    else
        r.IfNumber("Job", "FirstPassPercent", [&](double v) { operation.SetFirstPassPercentage(v); });
    IncrementalTicked(r);  // the rule stores the coordinates type
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (const int status = RunGeneratorModeIfAsked(args); status >= 0)
        return status;
    QString jobPath, cataloguePath;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--catalogue") && i + 1 < args.size())
            cataloguePath = args[++i];
        else
            jobPath = args[i];
    }
    JobFile jobFile;
    const InputFileRead read = ReadJobFile(jobPath, &jobFile);
    if (read == InputFileRead::TooLarge) {
        PrintError(InputFileTooLargeText(jobPath));
        return 2;
    }
    if (read != InputFileRead::Read) {
        PrintError(QStringLiteral("usage: zqcnc-job JOBFILE [--catalogue FILE]: the job file cannot be read"));
        return 2;
    }
    const Runner runner(jobFile);
    if (runner.Has("Job", "Passes") && runner.Number("Job", "Passes") != 1 && runner.Number("Job", "Passes") != 2) {
        PrintError(QStringLiteral("Passes must be 1 or 2."));
        return 2;
    }

    const QString separator = runner.Text("Job", "DecimalSeparator");
    zq::SetDecimalSeparatorOverride(separator.isEmpty() ? QStringLiteral(".") : separator);

    // The catalogue is read from a private copy, so the program folder is never changed.
    QTemporaryDir work;
    std::unique_ptr<zq::CatalogueConnection> catalogue;
    const QString catalogueFile = CatalogueFile(cataloguePath);
    const QString copy = work.filePath(QStringLiteral("ZQCNCGen.db"));
    if (!work.isValid() || !QFile::copy(catalogueFile, copy)) {
        PrintError(QStringLiteral("The catalogue %1 cannot be read.").arg(catalogueFile));
        return 2;
    }
    CollectingNotifier notifier;
    JobWizard wizard;
    EnglishTexts english;
    zq::SetNotifier(&notifier);
    zq::taper::SetTaperWorkFolder(work.path());  // the work file of conical threads stays private
    zq::SetWizardPort(&wizard);
    if (!zq::Job().LanguageManager)
        zq::Job().LanguageManager = &english;

    JobView view;
    zq::FinishResult result;
    try {
        catalogue = zq::CatalogueConnection::Open(copy);
        zq::Job().CatalogueDatabase = catalogue.get();
        ApplyJob(runner, &wizard);
        zq::FinishOptions options;
        options.twoPasses = TwoPasses(runner);
        options.incremental = IncrementalTicked(runner);
        result = zq::FinishWizard(view, options);
    } catch (const zq::CatalogueError& e) {
        PrintError(QString::fromUtf8(e.what()));
        return 1;
    } catch (const zq::ValueRefused& e) {
        PrintError(e.description());
        return 1;
    }
    zq::Job().CatalogueDatabase = nullptr;
    if (result.outcome != zq::FinishOutcome::Shown) {
        for (const QString& message : notifier.messages)
            PrintError(message);
        if (notifier.messages.isEmpty())
            PrintError(QStringLiteral("Finish stopped without a message."));
        return 1;
    }
    const QByteArray bytes = view.program.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    return 0;
}
