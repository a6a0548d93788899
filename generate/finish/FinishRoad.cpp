#include "generate/finish/FinishRoad.h"

#include "core/CatalogueConnection.h"
#include "core/CatalogueLookups.h"
#include "core/Controllers.h"
#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/NumberText.h"
#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "core/VbNumbers.h"
#include "core/Version.h"
#include "generate/straight/ControllerAdaptation.h"
#include "generate/straight/ProgramWriter.h"
#include "generate/straight/VerticalSpindle.h"
#include "model/ChamferRoom.h"
#include "generate/finish/TypedConical.h"
#include "generate/taper/TaperDispatch.h"
#include "model/CuttingTime.h"
#include "model/EntryGeometry.h"
#include "model/MillableThread.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "transform/Chamfer.h"
#include "transform/Incremental.h"
#include "transform/MergeTwoPasses.h"
#include "transform/ProgramLines.h"

#include <memory>

namespace zq {

namespace {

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
    // makes the record recompute the minor diameter, which a thread of typed diameters ("OTHER
    // CONICAL") cannot do: its typed minor diameter is put back as well.
    void SaveMajorDia(bool typedDiameters)
    {
        m_majorDia = m_thread.MajorDia();
        m_conicalMinorDia = m_thread.MinorDia();
        m_majorSaved = true;
        m_typedDiameters = typedDiameters;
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
            if (m_typedDiameters)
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
    bool m_typedDiameters = false;
    bool m_firstPass = false;
    bool m_diametersDone = false;
    bool m_leDone = false;
};

void StopWithMessage(const QString& text)
{
    ShowMessage(text, MessageIcon::Exclamation, GetProductName());
}

} // namespace

PassStages DefaultPassStages()
{
    PassStages stages;
    // The incremental conversion takes the loops of the program the dispatcher last wrote: the
    // signed exit X of each loop and whether there are two, which no line of the program states.
    auto loops = std::make_shared<TaperLoops>();
    const auto dispatching = [loops](bool (*dispatch)(QString&, taper::TaperOutcome&)) {
        return [loops, dispatch](QString& text) {
            taper::TaperOutcome written;
            *loops = TaperLoops{};
            if (!dispatch(text, written))
                return false;
            *loops = TaperLoops{written.twoLoops, written.exitX1, written.exitX2};
            return true;
        };
    };
    stages.internalTaper = dispatching(taper::GenerateInternalTaperProgram);
    stages.externalTaper = dispatching(taper::GenerateExternalTaperProgram);
    stages.straightMetric = GenerateStraightProgramMetric;
    stages.straightInch = GenerateStraightProgramInch;
    stages.adapt = AdaptProgramToController;
    stages.makeAllPeriods = MakeAllPeriods;
    stages.incremental = [loops](QString& text, int controllerIndex) {
        ConvertToIncremental(text, controllerIndex, CurrentIncrementalJob(*loops));
    };
    stages.vertical = [](QString& text) { ConvertToHeidenhainVertical(text); };
    return stages;
}

bool GeneratePass(PassProgram& pass, bool firstPass, const FinishOptions& options, const PassStages& stages)
{
    clsThread& thread = ThreadData();
    clsTooling& tooling = ToolingData();
    QString& program = pass.program;
    pass.firstPass = firstPass;
    pass.taper = thread.Taper();
    try {
        PassRestore restore;
        const QString family = tooling.Holder().isEmpty() ? QString() : LookupHolderFamily(tooling.Holder());

        // Typed conical diameters: the pass works from the typed Do and Di, whatever the adjusted
        // major diameter holds (a job that never saw the measurements page leaves it unset).
        const QString standard = thread.Standard();
        const bool typedDiameters = HasTypedConicalDiameters(standard);
        const double typedMinorDia = thread.MinorDia();
        if (typedDiameters)
            thread.SetRo1Dia(thread.MajorDia());

        // The tool family decides which major diameter the tool path is built on.
        const bool isoOrUn = standard == QLatin1String("UN") || standard == QLatin1String("ISO");
        if ((isoOrUn && family == QLatin1String("WPT")) || family == QLatin1String("WPK")
            || family == QLatin1String("VX3") || family == QLatin1String("WP"))
            thread.SetRo1Dia(thread.MajorDia());

        // A first pass stops short of the full profile by the share not cut.
        if (firstPass) {
            restore.MarkFirstPass();
            const double p = OperationData().FirstPassPercentage();
            if (!(p > 0 && p <= 100))
                return false;  // CheckFinishInputs has told the user before
            if (thread.EI() == QLatin1String("I")) {
                const double r = (thread.Ro1Dia() - thread.MinorDia()) / 2 * p / 100;
                thread.SetRo1Dia(thread.MinorDia() + 2 * r);
                if (thread.Taper()) {
                    restore.SaveMajorDia(typedDiameters);
                    thread.SetPassRadial(1);
                    thread.SetMajorDia(thread.Ro1Dia());
                    if (typedDiameters)
                        thread.SetDiOTHERCONICAL(typedMinorDia);  // the write cleared it
                }
            } else {
                const double r = (thread.MajorDia() - thread.MinorDia()) / 2 * p / 100;
                restore.SaveMinorDia();
                thread.SetMinorDia(thread.MajorDia() - 2 * r);
            }
        }

        // What the generator is given, as it stands once the pass rules are applied.
        const auto notePassValues = [&] {
            pass.majorDia = thread.MajorDia();
            pass.minorDia = thread.MinorDia();
            pass.ro1Dia = thread.Ro1Dia();
            pass.le = tooling.Le();
        };
        // What it wrote with: read while the pass's values are still in force.
        const auto noteWritten = [&] {
            pass.cuttingTime = OperationData().CuttingTime();
            try {
                pass.cycles = OperationData().CYCLES();
            } catch (const ValueRefused&) {
                pass.cycles = 0;  // not known: a merge that needs it refuses
            }
        };
        if (thread.Taper()) {
            const auto& dispatch = thread.EI() == QLatin1String("I") ? stages.internalTaper : stages.externalTaper;
            notePassValues();
            if (!dispatch || !dispatch(program))
                return false;
            noteWritten();
        } else {
            if (family == QLatin1String("WPK") || family == QLatin1String("WP") || family == QLatin1String("WPT")) {
                const std::optional<double> coolantLe =
                    CalculateCoolantToolLe(tooling.ShankDiameter(), tooling.D2(), tooling.L1());
                tooling.SetLe(coolantLe.value_or(tooling.L1()));  // a tool that cannot enter keeps L1
            }
            const auto& generate = Job().MeasurementUnits == kMetric ? stages.straightMetric : stages.straightInch;
            notePassValues();
            const StraightResult result = generate(program);
            if (result.Outcome == StraightOutcome::Refused)
                return false;  // the generator has shown why
            if (result.Outcome == StraightOutcome::NoBlock) {
                StopWithMessage(Message(Msg::NoProgramForSideHandMethod));
                return false;
            }
            noteWritten();
        }
        restore.RestoreDiameters();

        const int controllerIndex = Job().ControllerIndex;
        if (stages.adapt)
            stages.adapt(program);
        if (stages.makeAllPeriods)
            stages.makeAllPeriods(program);
        if (IsConicalStandard(thread.Standard()) && options.incremental && stages.incremental)
            stages.incremental(program, controllerIndex);
        if (IsVerticalSpindleController(Job().ControllerName) && stages.vertical)
            stages.vertical(program);
        restore.RestoreLe();
        pass.startZ = GetStartZ(program);
        return true;
    } catch (const ValueRefused& e) {
        StopWithMessage(e.description());
    } catch (const CatalogueError& e) {
        StopWithMessage(QString::fromUtf8(e.what()));
    }
    return false;
}

bool GeneratePassProgram(QString& program, bool firstPass, const FinishOptions& options, const PassStages& stages)
{
    PassProgram pass;
    pass.program = program;
    const bool generated = GeneratePass(pass, firstPass, options, stages);
    program = pass.program;
    return generated;
}

bool CheckFinishInputs(const FinishOptions&)
{
    // Typed conical diameters and taper the measurements page would not have let through.
    if (!CheckTypedConicalInputs())
        return false;
    // The path page's percentage rules (a single pass is always cut at 100 %).
    const double p = OperationData().FirstPassPercentage();
    int refusal = 0;
    if (p < 0)
        refusal = 1119;
    else if (p > 100)
        refusal = 1118;
    else if (p == 0 || p != p)
        refusal = 1117;
    if (refusal != 0) {
        ShowMessage(GetText(refusal), MessageIcon::Critical, GetProductName());
        return false;
    }
    const clsTooling& tooling = ToolingData();
    const clsThread& thread = ThreadData();
    if (thread.Taper() && ExternalTaperPipeTooSmall(thread.EI(), thread.Standard(), thread.NTS())) {
        ShowMessage(Message(Msg::TaperPipeTooSmallExternal), MessageIcon::Critical, GetProductName());
        return false;
    }
    // The tool must reach the whole thread (the tooling step lists only such tools, but a manual
    // tool, a stored job or the job runner can bring any); the tolerance is the tool list's.
    if (!(tooling.L1() >= thread.Length() - 0.0127)) {
        const bool inch = Job().MeasurementUnits == kInch;
        auto length = [inch](double mm) {
            return inch ? NumberText(mm / kMmPerInch) + QStringLiteral(" ") + GetText(1294)
                        : NumberText(mm) + QStringLiteral(" ") + GetText(1293);
        };
        ShowMessage(Message(Msg::ThreadLongerThanReach).arg(length(thread.Length()), length(tooling.L1())),
                    MessageIcon::Critical, GetProductName());
        return false;
    }
    // The chamfer step's rules, for a thread that gets the chamfer path.
    if (tooling.WPKPathType() == QLatin1String("With Chamfer") && thread.EI() != QLatin1String("E")) {
        const double di = thread.MinorDia();
        if (tooling.ChamferLargeDiameter() < di) {
            ShowMessage(GetText(1074) + NumberText(di), MessageIcon::Critical, GetProductName());
            return false;
        }
        if (!ChamferHasRoom(tooling.D2(), tooling.ChamferGap(), di)) {
            ShowMessage(ChamferNoRoomText(di), MessageIcon::Critical, GetProductName());
            return false;
        }
    }
    return true;
}

double GetStartZ(const QString& program)
{
    // The first line holding the marker H10 (in any case), then the Z word of the line after it;
    // only that line is split off, not the whole program.
    const qsizetype marker = program.indexOf(QLatin1String("H10"), 0, Qt::CaseInsensitive);
    if (marker < 0)
        return 0.0;
    const qsizetype markerEnd = program.indexOf(QLatin1Char('\r'), marker);
    if (markerEnd < 0)
        return 0.0;
    const qsizetype nextEnd = program.indexOf(QLatin1Char('\r'), markerEnd + 1);
    ProgramLineArray next;
    SplitProgramLines(program.mid(markerEnd + 1, nextEnd < 0 ? -1 : nextEnd + 1 - (markerEnd + 1)), next);
    return next.isEmpty() ? 0.0 : GetWordValue(next.first().Text, QStringLiteral("Z"));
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
    // The catalogue stays as it is while Finish runs: each of its facts is read once.
    const CatalogueRun catalogueRun(Job().CatalogueDatabase);
    clsOperation& operation = OperationData();
    clsTooling& tooling = ToolingData();
    FinishResult result;
    operation.SetCuttingTime(0);
    // A stop leaves the program view as it was and no time of a pass behind.
    auto stop = [&] {
        operation.SetCuttingTime(0);
        return result;
    };

    if (!CheckFinishInputs(options))
        return stop();

    QString program;
    double t1 = 0.0;
    double t2 = 0.0;
    double tc = 0.0;
    if (!options.twoPasses) {
        PassProgram pass;
        if (!GeneratePass(pass, true, options, stages))
            return stop();
        program = pass.program;
        t1 = pass.cuttingTime;
    } else {
        PassProgram pass1;
        PassProgram pass2;
        if (!GeneratePass(pass1, true, options, stages))
            return stop();
        t1 = pass1.cuttingTime;
        if (!GeneratePass(pass2, false, options, stages))
            return stop();
        t2 = pass2.cuttingTime;
        try {
            // The depth that joins the passes is counted over the cycles pass 1 was written with.
            const auto cycles = [n = pass1.cycles]() -> qint32 {
                if (n <= 0)
                    throw ValueRefused(Message(Msg::CycleCountUnknown));
                return n;
            };
            if (!MergeTwoPasses(program, pass1.program, pass2.program, CurrentMergeJob(), cycles))
                return stop();  // the merge has shown why
        } catch (const ValueRefused& e) {
            StopWithMessage(e.description());
            return stop();
        }
    }

    if (tooling.WPKPathType() == QLatin1String("With Chamfer")) {
        const int index = Job().ControllerIndex;
        const bool takesChamfer = ThreadData().EI() != QLatin1String("E") && index >= 0 && index <= 6;
        ChamferValues chamfer;
        if (AddChamfer(program, index, &chamfer)) {
            // The chamfer's time starts at the height its own path starts from.
            tc = CalculateChamferTime(tooling.L1(), tooling.ChamferLargeDiameter(), ThreadData().MinorDia(),
                                      tooling.ChamferGap(), tooling.D2(), operation.ChamferApproachFeed(),
                                      operation.ChamferFeed(), chamfer.startZ);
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
