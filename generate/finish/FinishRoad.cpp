#include "generate/finish/FinishRoad.h"

#include "core/CatalogueConnection.h"
#include "core/CatalogueLookups.h"
#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/VbNumbers.h"
#include "core/Version.h"
#include "generate/straight/ControllerAdaptation.h"
#include "generate/straight/ProgramWriter.h"
#include "generate/straight/VerticalSpindle.h"
#include "generate/taper/TaperDispatch.h"
#include "model/CuttingTime.h"
#include "model/EntryGeometry.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "transform/Chamfer.h"
#include "transform/MergeTwoPasses.h"
#include "transform/ProgramLines.h"

namespace zq {

namespace {

bool IsConicalStandard(const QString& standard)
{
    return standard == QLatin1String("OTHER CONICAL") || standard == QLatin1String("BSPT")
        || standard == QLatin1String("NPTF") || standard == QLatin1String("NPT");
}

// Puts back what a pass changed in the thread and tooling records: the adjusted major diameter
// and the pass's diameter first (as soon as the generator is done), the cutting length last.
// Whatever is still changed when the pass ends early is put back then.
class PassRestore {
public:
    PassRestore()
        : m_thread(ThreadData()), m_tooling(ToolingData()), m_ro1Dia(m_thread.Ro1Dia()), m_le(m_tooling.Le())
    {
    }
    ~PassRestore()
    {
        try {
            RestoreDiameters();
            RestoreLe();
        } catch (...) {
            // A record that cannot recompute its diameters keeps what it has; the pass has
            // already been reported as stopped.
        }
    }
    PassRestore(const PassRestore&) = delete;
    PassRestore& operator=(const PassRestore&) = delete;

    void SaveMinorDia()
    {
        m_minorDia = m_thread.MinorDia();
        m_minorSaved = true;
    }
    // A conical internal thread: its major diameter stands in for the pass's. Setting it back
    // makes the record recompute the minor diameter, which a standard without catalogue data
    // ("OTHER CONICAL") cannot do: the minor and adjusted major diameters are put back as well.
    void SaveMajorDia()
    {
        m_majorDia = m_thread.MajorDia();
        m_conicalMinorDia = m_thread.MinorDia();
        m_majorSaved = true;
    }
    void MarkFirstPass() { m_firstPass = true; }

    void RestoreDiameters()
    {
        if (m_diametersDone)
            return;
        m_diametersDone = true;
        m_thread.SetRo1Dia(m_ro1Dia);
        if (!m_firstPass)
            return;
        if (m_minorSaved)
            m_thread.SetMinorDia(m_minorDia);
        else if (m_majorSaved) {
            m_thread.SetMajorDia(m_majorDia);  // while PassRadial is 1 the length stays
            m_thread.SetDiOTHERCONICAL(m_conicalMinorDia);
            m_thread.SetRo1Dia(m_ro1Dia);
        }
        m_thread.SetPassRadial(0);
    }
    void RestoreLe()
    {
        if (m_leDone)
            return;
        m_leDone = true;
        m_tooling.SetLe(m_le);
    }

private:
    clsThread& m_thread;
    clsTooling& m_tooling;
    double m_ro1Dia;
    double m_le;
    double m_minorDia = 0.0;
    double m_majorDia = 0.0;
    double m_conicalMinorDia = 0.0;
    bool m_minorSaved = false;
    bool m_majorSaved = false;
    bool m_firstPass = false;
    bool m_diametersDone = false;
    bool m_leDone = false;
};

void StopWithMessage(const QString& text)
{
    ShowMessage(text, MessageIcon::Exclamation, GetProductName());
}

} // namespace

QString ConicalNotAvailableText()
{
    return QStringLiteral("Programs for conical (taper) threads are not available yet. "
                          "Please choose a cylindrical thread standard.");
}

PassStages DefaultPassStages()
{
    PassStages stages;
    stages.internalTaper = taper::GenerateInternalTaperProgram;
    stages.externalTaper = taper::GenerateExternalTaperProgram;
    stages.straightMetric = GenerateStraightProgramMetric;
    stages.straightInch = GenerateStraightProgramInch;
    stages.adapt = AdaptProgramToController;
    stages.makeAllPeriods = MakeAllPeriods;
    stages.incremental = {};  // arrives with the taper generators; only conical threads reach it
    stages.vertical = [](QString& text) { ConvertToHeidenhainVertical(text); };
    return stages;
}

bool GeneratePassProgram(QString& program, bool firstPass, const FinishOptions& options, const PassStages& stages)
{
    clsThread& thread = ThreadData();
    clsTooling& tooling = ToolingData();
    try {
        PassRestore restore;
        const QString family = tooling.Holder().isEmpty() ? QString() : LookupHolderFamily(tooling.Holder());

        // The tool family decides which major diameter the tool path is built on.
        const QString standard = thread.Standard();
        const bool isoOrUn = standard == QLatin1String("UN") || standard == QLatin1String("ISO");
        if ((isoOrUn && family == QLatin1String("WPT")) || family == QLatin1String("WPK")
            || family == QLatin1String("VX3") || family == QLatin1String("WP"))
            thread.SetRo1Dia(thread.MajorDia());

        // A first pass stops short of the full profile by the share not cut.
        if (firstPass) {
            restore.MarkFirstPass();
            const double p = OperationData().FirstPassPercentage();
            if (p == 0)
                return false;
            if (thread.EI() == QLatin1String("I")) {
                const double r = (thread.Ro1Dia() - thread.MinorDia()) / 2 * p / 100;
                thread.SetRo1Dia(thread.MinorDia() + 2 * r);
                if (thread.Taper()) {
                    restore.SaveMajorDia();
                    thread.SetPassRadial(1);
                    thread.SetMajorDia(thread.Ro1Dia());
                }
            } else {
                const double r = (thread.MajorDia() - thread.MinorDia()) / 2 * p / 100;
                restore.SaveMinorDia();
                thread.SetMinorDia(thread.MajorDia() - 2 * r);
            }
        }

        if (thread.Taper()) {
            const auto& dispatch = thread.EI() == QLatin1String("I") ? stages.internalTaper : stages.externalTaper;
            if (!dispatch || !dispatch(program))
                return false;
        } else {
            if (family == QLatin1String("WPK") || family == QLatin1String("WP") || family == QLatin1String("WPT")) {
                const std::optional<double> coolantLe =
                    CalculateCoolantToolLe(tooling.ShankDiameter(), tooling.D2(), tooling.L1());
                tooling.SetLe(coolantLe.value_or(tooling.L1()));  // a tool that cannot enter keeps L1
            }
            const auto& generate = Job().MeasurementUnits == kMetric ? stages.straightMetric : stages.straightInch;
            const StraightResult result = generate(program);
            if (result.Outcome == StraightOutcome::Refused)
                return false;  // the generator has shown why
            if (result.Outcome == StraightOutcome::NoBlock) {
                StopWithMessage(QStringLiteral("No program can be written for this thread side, hand and "
                                               "milling method."));
                return false;
            }
        }
        restore.RestoreDiameters();

        const int controllerIndex = Job().ControllerIndex;
        if (stages.adapt)
            stages.adapt(program);
        if (stages.makeAllPeriods)
            stages.makeAllPeriods(program);
        if (IsConicalStandard(thread.Standard()) && options.incremental && stages.incremental)
            stages.incremental(program, controllerIndex);
        if (Job().ControllerName == QLatin1String("Heidenhain-Vertical") && stages.vertical)
            stages.vertical(program);
        restore.RestoreLe();
        return true;
    } catch (const ValueRefused& e) {
        StopWithMessage(e.description());
    } catch (const CatalogueError& e) {
        StopWithMessage(QString::fromUtf8(e.what()));
    }
    return false;
}

double GetStartZ(const QString& program)
{
    if (program.isEmpty())
        return 0.0;
    ProgramLineArray lines;
    SplitProgramLines(program, lines);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (MarkerForm(lines[n].Text).contains(QLatin1String("H10")))
            return n + 1 < lines.size() ? GetWordValue(lines[n + 1].Text, QStringLiteral("Z")) : 0.0;
    }
    return 0.0;
}

QString ClosingMessage(double cuttingTime, double toolDiameterMM, bool inch)
{
    // Whole minutes and seconds in wide integers: long cutting times keep their seconds right.
    const double minutes = Fix(cuttingTime);
    const double seconds = Int(cuttingTime * 60 - minutes * 60);
    const QString diameter = inch ? FormatNumber(toolDiameterMM / 25.4, u"0.0000") : NumberText(toolDiameterMM);
    return GetText(1171) + FormatNumber(cuttingTime, u"#0.0##") + QLatin1Char(' ') + GetText(1305)
        + QStringLiteral(" (") + QString::number(static_cast<qint64>(minutes)) + QLatin1Char(' ') + GetText(1306)
        + QLatin1Char(' ') + QString::number(static_cast<qint64>(seconds)) + QLatin1Char(' ') + GetText(1307)
        + QStringLiteral(").") + QLatin1Char('\r') + GetText(1326) + diameter + QLatin1Char(' ')
        + GetText(inch ? 1294 : 1293) + QStringLiteral("\r\n") + GetText(1329);
}

QString GenerationStamp(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("ddhhmmss"));
}

FinishResult FinishWizard(IFinishView& view, const FinishOptions& options, const PassStages& stages,
                          const std::function<QDateTime()>& now)
{
    clsOperation& operation = OperationData();
    clsTooling& tooling = ToolingData();
    FinishResult result;
    operation.SetCuttingTime(0);
    // A stop leaves the program view as it was and no time of a pass behind.
    auto stop = [&] {
        operation.SetCuttingTime(0);
        return result;
    };

    QString program;
    double t1 = 0.0;
    double t2 = 0.0;
    double tc = 0.0;
    double startZ = 0.0;
    if (!options.twoPasses) {
        if (!GeneratePassProgram(program, true, options, stages))
            return stop();
        startZ = GetStartZ(program);
        t1 = operation.CuttingTime();
    } else {
        QString pass1;
        QString pass2;
        if (!GeneratePassProgram(pass1, true, options, stages))
            return stop();
        t1 = operation.CuttingTime();
        if (!GeneratePassProgram(pass2, false, options, stages))
            return stop();
        t2 = operation.CuttingTime();
        try {
            if (!MergeTwoPasses(program, pass1, pass2))
                return stop();  // the merge has shown why
        } catch (const ValueRefused& e) {
            StopWithMessage(e.description());
            return stop();
        }
        startZ = GetStartZ(program);
    }

    if (tooling.WPKPathType() == QLatin1String("With Chamfer")) {
        const int index = Job().ControllerIndex;
        const bool takesChamfer = ThreadData().EI() != QLatin1String("E") && index >= 0 && index <= 6;
        if (AddChamfer(program, index)) {
            tc = CalculateChamferTime(tooling.L1(), tooling.ChamferLargeDiameter(), ThreadData().MinorDia(),
                                      tooling.ChamferGap(), tooling.D2(), operation.ChamferApproachFeed(),
                                      operation.ChamferFeed(), startZ);
        } else if (takesChamfer) {
            return stop();  // the chamfer path was refused with a message
        }
    }

    const double total = t1 + t2 + tc;
    operation.SetCuttingTime(total);
    view.ShowProgram(program);
    Job().ProgramGenerated = true;
    view.SetNextCaption(GetText(1023));
    Job().ProgramStamp = GenerationStamp(now ? now() : QDateTime::currentDateTime());
    view.SetCaptions(QStringLiteral("Data Summary ") + Job().ProgramStamp,
                     QStringLiteral("CNC Program ") + Job().ProgramStamp);
    view.ShowActions();
    const QString closing = ClosingMessage(total, tooling.D2(), Job().MeasurementUnits == kInch);
    if (total == 0)
        ShowMessage(GetText(1189), MessageIcon::Exclamation, GetProductName());
    if (tooling.Holder().right(2) == QLatin1String("LH"))
        view.ShowLeftHandNotice(GetText(1219) + GetText(1126));
    ShowMessage(closing, MessageIcon::None, QString());

    result.outcome = FinishOutcome::Shown;
    result.program = program;
    return result;
}

} // namespace zq
