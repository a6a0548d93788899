// zqcnc-job JOBFILE [--catalogue FILE]
// zqcnc-job --generator ARGSFILE [--state]   (one taper member or the taper dispatch: GeneratorMode.cpp)
//
// Runs the wizard's Finish on one job without a window (one or two radial passes, their merge, the
// chamfer path) and writes the program it shows, byte for byte, to standard output. It refuses
// what no wizard step would let through: Finish's own checks, and before them the choices only a
// step's list offers (a catalogue standard's pitch is one of its pitches).
//
// Exit status, with nothing on standard output unless it is 0:
//   0  the program is written.
//   1  the job is refused: Finish stopped (its message texts on standard error), or the job file
//      holds a line that is not key=value, a key the runner does not know or gives twice, a value
//      it cannot read or a choice no step offers (each named on standard error, nothing run).
//   2  a file cannot be read or written: the job file (unreadable, or larger than a few
//      megabytes), the catalogue (missing, damaged or not a catalogue, whatever the damage: one
//      message naming the file as given), or standard output (a full disk: the program written
//      in part is reported, never passed off as a program).
//
// The job file is INI text with the sections [Job], [Thread], [Tooling] and [Operation], one
// key=value a line; a key left out keeps the record's start value. Numbers use "." as the point
// and nothing else: a comma in a number is refused (it is neither a point nor a thousands
// separator here), whatever the job's DecimalSeparator. Only the thread's Pitch, the pitch text
// as the wizard shows it, is written in the job's decimal separator. ChamferPath is "With
// Chamfer" or "Without Chamfer", in any case, or empty for none; Finish refuses any other text
// with the chamfer step's message. The catalogue is the program folder's ZQCNCGen.db (ZQ_PROGRAM_DIR, else the folder beside build/bin), read from a
// private copy.
#include "core/CatalogueConnection.h"
#include "core/CatalogueLookups.h"
#include "core/ILanguageManager.h"
#include "core/JobEnums.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/NumberText.h"
#include "core/Standards.h"
#include "core/VbNumbers.h"
#include "generate/finish/FinishRoad.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/logic/ControllerOptions.h"
#include "ui/wizard/logic/PathTypeRules.h"
#include "EnglishTexts.h"
#include "GeneratorMode.h"
#include "InputFile.h"
#include "StandardOutput.h"
#include "generate/taper/TaperDispatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <limits>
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

// Reads the sections and their keys; a key given twice in one section is named in `lineProblems`
// (once), since the runner cannot tell which of its values the job means, and so is a line that is
// neither a section, a comment nor key=value (a job that runs without it would run another job).
InputFileRead ReadJobFile(const QString& path, JobFile* job, QStringList* lineProblems)
{
    QByteArray content;
    const InputFileRead read = ReadInputFile(path, &content);
    if (read != InputFileRead::Read)
        return read;
    content.replace("\r\n", "\n");
    QString section;
    const QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    for (qsizetype number = 1; number <= lines.size(); ++number) {
        const QString line = lines[number - 1].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) {
            *lineProblems << QStringLiteral("Line %1 of the job file is not a key=value line: \"%2\".")
                                 .arg(QString::number(number), line);
            continue;
        }
        const QString key = line.left(eq).trimmed();
        Section& values = (*job)[section];
        if (values.count(key)) {
            const QString problem = QStringLiteral("The key [%1] %2 is given more than once in the job file.").arg(section, key);
            if (!lineProblems->contains(problem))
                *lineProblems << problem;
        }
        values[key] = line.mid(eq + 1).trimmed();
    }
    return InputFileRead::Read;
}

// The messages of the road, collected for standard error.
class CollectingNotifier : public zq::INotifier {
public:
    void ShowMessage(const QString& text, zq::MessageIcon, const QString&) override { messages << text; }
    QStringList messages;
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

// The keys of each section, as the job file format gives them.
const std::map<QString, QStringList>& KnownKeys()
{
    static const std::map<QString, QStringList> keys{
        {QStringLiteral("Job"),
         {QStringLiteral("MeasurementUnits"), QStringLiteral("ToolingUnits"), QStringLiteral("ControllerName"),
          QStringLiteral("PathType"), QStringLiteral("TaperValue"), QStringLiteral("Incremental"),
          QStringLiteral("Passes"), QStringLiteral("FirstPassPercent"), QStringLiteral("DecimalSeparator")}},
        {QStringLiteral("Thread"),
         {QStringLiteral("EI"), QStringLiteral("RL"), QStringLiteral("Standard"), QStringLiteral("Pitch"),
          QStringLiteral("PitchUM"), QStringLiteral("NTS"), QStringLiteral("MajorDia"), QStringLiteral("MinorDia"),
          QStringLiteral("Length")}},
        {QStringLiteral("Tooling"),
         {QStringLiteral("Holder"), QStringLiteral("Insert"), QStringLiteral("Carbide"), QStringLiteral("D2"),
          QStringLiteral("L1"), QStringLiteral("Le"), QStringLiteral("NumberOfInserts"),
          QStringLiteral("EffectiveInserts"), QStringLiteral("ShankDiameter"), QStringLiteral("ChamferPath"),
          QStringLiteral("ChamferDiameter"), QStringLiteral("ChamferGap")}},
        {QStringLiteral("Operation"),
         {QStringLiteral("Method"), QStringLiteral("CuttingSpeed"), QStringLiteral("FeedPerTooth"),
          QStringLiteral("Approach"), QStringLiteral("Zr"), QStringLiteral("EntranceFeed")}},
    };
    return keys;
}

// The keys whose value is a number written with "."; the two counts must be whole and fit 16 bits.
bool IsNumberKey(const QString& section, const QString& key)
{
    static const QStringList numbers{
        QStringLiteral("Job/TaperValue"), QStringLiteral("Job/Passes"), QStringLiteral("Job/FirstPassPercent"),
        QStringLiteral("Thread/MajorDia"), QStringLiteral("Thread/MinorDia"), QStringLiteral("Thread/Length"),
        QStringLiteral("Tooling/D2"), QStringLiteral("Tooling/L1"), QStringLiteral("Tooling/Le"),
        QStringLiteral("Tooling/NumberOfInserts"), QStringLiteral("Tooling/EffectiveInserts"),
        QStringLiteral("Tooling/ShankDiameter"), QStringLiteral("Tooling/ChamferDiameter"),
        QStringLiteral("Tooling/ChamferGap"), QStringLiteral("Operation/CuttingSpeed"),
        QStringLiteral("Operation/FeedPerTooth"), QStringLiteral("Operation/Approach"), QStringLiteral("Operation/Zr"),
        QStringLiteral("Operation/EntranceFeed")};
    return numbers.contains(section + QLatin1Char('/') + key);
}

bool IsCountKey(const QString& section, const QString& key)
{
    return section == QLatin1String("Tooling")
        && (key == QLatin1String("NumberOfInserts") || key == QLatin1String("EffectiveInserts"));
}

// A number of the job file: "." as the point, nothing else around it. MinorDia may be left empty.
// No group separator is taken: "0,100" is not a hundred, whatever the job's decimal separator.
bool ReadNumber(const QString& text, double* value)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    *value = c.toDouble(text, &ok);
    return ok;
}

// The keys the runner does not know and the values it cannot read, one line each; empty for a
// job it can run.
QStringList JobFileProblems(const JobFile& job)
{
    QStringList problems;
    for (const auto& [section, values] : job) {
        const auto known = KnownKeys().find(section);
        for (const auto& [key, text] : values) {
            const QString where = QStringLiteral("[%1] %2").arg(section, key);
            if (known == KnownKeys().end() || !known->second.contains(key)) {
                problems << QStringLiteral("Unknown key %1 in the job file.").arg(where);
                continue;
            }
            if (!IsNumberKey(section, key) || (key == QLatin1String("MinorDia") && text.isEmpty()))
                continue;
            double number = 0.0;
            bool readable = ReadNumber(text, &number);
            if (readable && IsCountKey(section, key))
                readable = std::isfinite(number) && number == std::floor(number)
                    && number >= std::numeric_limits<qint16>::min() && number <= std::numeric_limits<qint16>::max();
            if (readable && key == QLatin1String("Passes"))
                readable = number == 1 || number == 2;
            if (!readable)
                problems << QStringLiteral("The value of %1 cannot be read: \"%2\".").arg(where, text);
        }
    }
    const QString separator = job.count(QStringLiteral("Job")) && job.at(QStringLiteral("Job")).count(QStringLiteral("DecimalSeparator"))
        ? job.at(QStringLiteral("Job")).at(QStringLiteral("DecimalSeparator"))
        : QStringLiteral(".");
    if (separator != QLatin1String(".") && separator != QLatin1String(","))
        problems << QStringLiteral("The value of [Job] DecimalSeparator cannot be read: \"%1\".").arg(separator);
    // The tooling units are one of the two unit systems the Options menu offers.
    if (job.count(QStringLiteral("Job")) && job.at(QStringLiteral("Job")).count(QStringLiteral("ToolingUnits"))) {
        const QString units = job.at(QStringLiteral("Job")).at(QStringLiteral("ToolingUnits"));
        if (!zq::UnitsOf(units))
            problems << QStringLiteral("The value of [Job] ToolingUnits cannot be read: \"%1\".").arg(units);
    }
    for (const char* key : {"Incremental"}) {
        const auto s = job.find(QStringLiteral("Job"));
        if (s == job.end())
            continue;
        const auto v = s->second.find(QString::fromLatin1(key));
        if (v != s->second.end() && v->second.compare(QLatin1String("True"), Qt::CaseInsensitive) != 0
            && v->second.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0)
            problems << QStringLiteral("The value of [Job] %1 cannot be read: \"%2\".").arg(QString::fromLatin1(key), v->second);
    }
    return problems;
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
    // A number of the job file, always written with "." (JobFileProblems has checked it).
    double Number(const char* section, const char* key) const
    {
        double value = 0.0;
        ReadNumber(Text(section, key), &value);
        return value;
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

// The pass options as the path step's rule writes them into the job: form load chooses one pass;
// a job of two passes then clicks "2 passes".
void ChoosePasses(const Runner& r)
{
    zq::PathTypeRules passes;
    passes.FormLoad();
    if (TwoPasses(r))
        passes.SelectPasses(zq::PassOption::Two);
}

// The coordinates type as the operation step's rule writes it into the job: the controller's
// click sets the Incremental box from the thread and the controller, then the job's choice, when
// it gives one, ticks or clears the box as a click on it does while it is enabled.
void ChooseCoordinates(const Runner& r)
{
    zq::ControllerOptions controllers;
    const int index = zq::Job().ControllerIndex;
    if (index >= 0 && index < zq::kControllerCount)
        controllers.ClickController(index);
    else
        controllers.UpdateCoordinatesOption();
    if (r.Has("Job", "Incremental") && controllers.state().incrementalEnabled)
        controllers.SetIncrementalTicked(
            r.Text("Job", "Incremental").compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
}

// The chamfer step's choice as its option button writes it into the record: the job file may name
// it in any case ("with chamfer"). Any other text goes to the record as given, for Finish to
// refuse as a choice no step offers.
QString ChamferChoice(const QString& text)
{
    for (const QString& choice : {zq::kWithChamfer, zq::kWithoutChamfer})
        if (text.compare(choice, Qt::CaseInsensitive) == 0)
            return choice;
    return text;
}

// Sets the job state and writes the records in the wizard's order.
void ApplyJob(const Runner& r)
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
            if (const std::optional<zq::Refusal> refusal = thread.SetMajorDia(v))
                zq::ShowRefusal(*refusal);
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
    // Whole counts within 16 bits (JobFileProblems has checked them).
    r.IfNumber("Tooling", "NumberOfInserts", [&](double v) { tooling.SetNumberOfInserts(static_cast<qint16>(v)); });
    r.IfNumber("Tooling", "EffectiveInserts", [&](double v) { tooling.SetEffectiveInserts(static_cast<qint16>(v)); });
    r.IfNumber("Tooling", "ShankDiameter", [&](double v) { tooling.SetShankDiameter(v); });
    r.IfText("Tooling", "ChamferPath", [&](const QString& v) { tooling.SetWPKPathType(ChamferChoice(v)); });
    r.IfNumber("Tooling", "ChamferDiameter", [&](double v) { tooling.SetChamferLargeDiameter(v); });
    r.IfNumber("Tooling", "ChamferGap", [&](double v) { tooling.SetChamferGap(v); });

    zq::clsOperation& operation = zq::OperationData();
    r.IfText("Operation", "Method", [&](const QString& v) { operation.SetMethod(v); });
    r.IfNumber("Operation", "CuttingSpeed", [&](double v) { operation.SetV_CuttingSpeed(v); });
    r.IfNumber("Operation", "FeedPerTooth", [&](double v) { operation.SetF_FeedPerTooth(v); });
    r.IfNumber("Operation", "Approach", [&](double v) { operation.SetApproach(v); });
    r.IfNumber("Operation", "Zr", [&](double v) { operation.SetZr_ZAxisRetraction(v); });
    r.IfNumber("Operation", "EntranceFeed", [&](double v) { operation.SetEntranceFeedPercent(v); });
    // One pass cuts the whole profile; two passes cut the first to the given share, as typed (a
    // share no page takes is Finish's to refuse).
    ChoosePasses(r);
    if (TwoPasses(r))
        r.IfNumber("Job", "FirstPassPercent", [&](double v) { operation.SetFirstPassPercentage(v); });
    ChooseCoordinates(r);
}

// Whether the catalogue reads from end to end: SQLite's own check walks every page, so damage in a
// table the job happens to read late is found before anything is run.
bool CatalogueIsSound(zq::CatalogueConnection& catalogue)
{
    try {
        const zq::QueryRows answer = catalogue.Execute(QStringLiteral("PRAGMA quick_check"));
        return answer.size() == 1 && answer.value(0, qsizetype{0}).toString() == QLatin1String("ok")
            && !catalogue.StoredQueryNames().isEmpty();
    } catch (const zq::CatalogueError&) {
        return false;
    }
}

// The pitch step offers a catalogue standard's own pitches only (the special standards take a
// typed pitch): a refusal naming the job file's pitch when it is not one of them; "" otherwise.
// The list writes its pitches as the catalogue holds them, with a period; a job written with the
// comma may give the same pitch with its comma. Throws CatalogueError when the catalogue cannot
// answer.
QString PitchNotOffered(const Runner& r, zq::CatalogueConnection* catalogue)
{
    const QString standard = zq::ThreadData().Standard();
    if (!r.Has("Thread", "Pitch") || zq::IsOtherStandard(standard))
        return QString();
    const QString pitch = r.Text("Thread", "Pitch");
    QString periodPitch = pitch;
    if (r.Text("Job", "DecimalSeparator") == QLatin1String(","))
        periodPitch.replace(QLatin1Char(','), QLatin1Char('.'));
    const QStringList offered = zq::StandardPitchList(catalogue, standard, false);
    if (offered.contains(pitch) || offered.contains(periodPitch))
        return QString();
    return QStringLiteral("The value of [Thread] Pitch is not a pitch of the standard %1: \"%2\".")
        .arg(standard, pitch);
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
    QStringList lineProblems;
    const InputFileRead read = ReadJobFile(jobPath, &jobFile, &lineProblems);
    if (read == InputFileRead::TooLarge) {
        PrintError(InputFileTooLargeText(jobPath));
        return 2;
    }
    if (read != InputFileRead::Read) {
        PrintError(QStringLiteral("usage: zqcnc-job JOBFILE [--catalogue FILE]: the job file cannot be read"));
        return 2;
    }
    if (const QStringList problems = lineProblems + JobFileProblems(jobFile); !problems.isEmpty()) {
        for (const QString& problem : problems)
            PrintError(problem);
        return 1;
    }
    const Runner runner(jobFile);

    const QString separator = runner.Text("Job", "DecimalSeparator");
    zq::SetDecimalSeparatorOverride(separator.isEmpty() ? QStringLiteral(".") : separator);

    // The catalogue is read from a private copy, so the program folder is never changed. It is
    // named as the user gave it, never as the copy.
    QTemporaryDir work;
    std::unique_ptr<zq::CatalogueConnection> catalogue;
    const QString catalogueFile = CatalogueFile(cataloguePath);
    const QString copy = work.filePath(QStringLiteral("ZQCNCGen.db"));
    if (!work.isValid() || !QFile::copy(catalogueFile, copy)) {
        PrintError(QStringLiteral("The catalogue \"%1\" cannot be read.").arg(catalogueFile));
        return 2;
    }
    const auto catalogueUnreadable = [&catalogueFile] {
        PrintError(QStringLiteral("The catalogue \"%1\" cannot be read: it is damaged or not a catalogue.")
                       .arg(catalogueFile));
        return 2;
    };
    try {
        catalogue = zq::CatalogueConnection::Open(copy);
    } catch (const zq::CatalogueError&) {
        return catalogueUnreadable();
    }
    if (!CatalogueIsSound(*catalogue))
        return catalogueUnreadable();

    CollectingNotifier notifier;
    EnglishTexts english;
    zq::SetNotifier(&notifier);
    zq::taper::SetTaperWorkFolder(work.path());  // the work file of conical threads stays private
    if (!zq::Job().LanguageManager)
        zq::Job().LanguageManager = &english;

    JobView view;
    zq::FinishResult result;
    try {
        zq::Job().CatalogueDatabase = catalogue.get();
        ApplyJob(runner);
        if (const QString problem = PitchNotOffered(runner, catalogue.get()); !problem.isEmpty()) {
            PrintError(problem);
            return 1;
        }
        result = zq::FinishWizard(view);
    } catch (const zq::CatalogueError&) {
        return catalogueUnreadable();
    } catch (const zq::ValueRefused& e) {
        PrintError(e.description());
        return 1;
    }
    zq::Job().CatalogueDatabase = nullptr;
    if (result.catalogueUnreadable)
        return catalogueUnreadable();
    if (result.outcome != zq::FinishOutcome::Shown) {
        for (const QString& message : notifier.messages)
            PrintError(message);
        if (notifier.messages.isEmpty())
            PrintError(QStringLiteral("Finish stopped without a message."));
        return 1;
    }
    if (const QString failed = WriteProgramToStandardOutput(view.program.toUtf8()); !failed.isEmpty()) {
        PrintError(failed);
        return 2;
    }
    return 0;
}
