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
#include "core/SummarySink.h"
#include "core/VbNumbers.h"
#include "core/Version.h"
#include "generate/straight/ControllerAdaptation.h"
#include "generate/straight/ProgramWriter.h"
#include "generate/straight/VerticalSpindle.h"
#include "model/ChamferRoom.h"
#include "generate/finish/FeedSpeedCheck.h"
#include "generate/finish/JobCheck.h"
#include "generate/finish/TypedConical.h"
#include "generate/taper/TaperDispatch.h"
#include "model/CuttingLength.h"
#include "model/CuttingTime.h"
#include "model/MillableThread.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "transform/Chamfer.h"
#include "transform/Incremental.h"
#include "transform/MergeTwoPasses.h"
#include "transform/ProgramLines.h"

#include <cmath>

namespace zq {

namespace {

Refusal StopRefusal(const QString& text)
{
    return Refusal{text, MessageIcon::Exclamation, GetProductName(), 0};
}

// A program writes a number in at most 15 significant digits: the spindle speed as a whole
// number, a feed with up to three decimals. A larger value would come out with other digits
// than the summary shows, so the job is refused with the value named.
bool ProgramNumbersWritable(const JobValues& job)
{
    const CuttingData data(job, [](const SummaryLine& line) { WriteSummaryLine(line); });
    struct Written {
        int label;
        double value;
        double limit;
    };
    Written values[3];
    try {
        values[0] = {1276, data.N(), 1e15};
        values[1] = {1275, data.F2(), 1e12};
        values[2] = {1277, data.F2a(), 1e12};
    } catch (const ValueRefused&) {
        return true;  // the pass refuses what it cannot compute, with its own message
    }
    for (const Written& written : values) {
        if (!std::isfinite(written.value) || std::fabs(written.value) >= written.limit) {
            ShowMessage(Message(Msg::NumberNotWrittenWhole).arg(GetText(written.label), NumberText(written.value)),
                        MessageIcon::Critical, GetProductName());
            return false;
        }
    }
    return true;
}

// The shank the chamfer limits are worked out from: the catalogue's for its holder; for a tool
// described by hand (a holder the catalogue does not know), the shank given with it when it is a
// length. None when neither is known: then no limit can be worked out.
std::optional<double> ChamferShank(const JobValues& job)
{
    if (job.catalogueShankDiameter)
        return std::isfinite(*job.catalogueShankDiameter) ? job.catalogueShankDiameter : std::nullopt;
    if (job.holderFamily.isEmpty() && std::isfinite(job.shankDiameter) && job.shankDiameter > 0)
        return job.shankDiameter;
    return std::nullopt;
}

} // namespace

std::optional<JobValues> PassValues(const JobValues& job, bool firstPass, const SummaryLineSink& lines,
                                    std::vector<Refusal>* notices)
{
    JobValues pass = job;
    const QString& family = job.holderFamily;

    // Typed conical diameters: the pass works from the typed Do and Di, whatever the adjusted
    // major diameter holds (a job that never saw the measurements page leaves it unset).
    if (HasTypedConicalDiameters(job.standard))
        pass.ro1Dia = pass.majorDia;

    // The tool family decides which major diameter the tool path is built on.
    const bool isoOrUn = job.standard == QLatin1String("UN") || job.standard == QLatin1String("ISO");
    if ((isoOrUn && family == QLatin1String("WPT")) || family == QLatin1String("WPK") || family == QLatin1String("VX3")
        || family == QLatin1String("WP"))
        pass.ro1Dia = pass.majorDia;

    // A first pass stops short of the full profile by the share not cut. An internal conical
    // thread's major diameter follows the pass's diameter.
    if (firstPass) {
        const double p = job.firstPassPercentage;
        if (!(p > 0 && p <= 100))
            return std::nullopt;
        if (job.ei == QLatin1String("I")) {
            const double r = (pass.ro1Dia - pass.minorDia) / 2 * p / 100;
            pass.ro1Dia = pass.minorDia + 2 * r;
            if (job.taper)
                pass.majorDia = pass.ro1Dia;
        } else {
            const double r = (pass.majorDia - pass.minorDia) / 2 * p / 100;
            pass.minorDia = pass.majorDia - 2 * r;
        }
    }

    // A coolant-through tool of a cylindrical thread cuts with the length left after its entry;
    // a tool that cannot enter keeps L1.
    if (!job.taper
        && (family == QLatin1String("WPK") || family == QLatin1String("WP") || family == QLatin1String("WPT"))) {
        bool blocked = false;
        const std::optional<double> advance = CuttingData(pass, lines).EntryZAdvance(pass.d2, &blocked);
        if (blocked && notices)
            notices->push_back(Refusal{GetText(1114), MessageIcon::Critical, QString(), 1114});
        pass.le = advance ? pass.l1 - *advance : pass.l1;
    }
    return pass;
}

ControllerAdaptationInputs AdaptationInputsOf(const JobValues& job)
{
    ControllerAdaptationInputs inputs;
    inputs.ControllerName = job.controllerName;
    inputs.ControllerIndex = job.controllerIndex;
    inputs.MeasurementUnits = job.measurementUnits;
    inputs.Taper = job.taper;
    inputs.D2 = job.d2;
    return inputs;
}

void TransformPassProgram(QString& program, const JobValues& job, const TaperLoops& loops)
{
    AdaptProgramText(program, AdaptationInputsOf(job));
    MakeAllPeriods(program);
    // The conversion takes the loops of the program the pass wrote: the signed exit X of each loop
    // and whether there are two, which no line of the program states. A cylindrical thread is
    // never converted, whatever the coordinates type.
    if (IsConicalStandard(job.standard) && job.incremental)
        ConvertToIncremental(program, job.controllerIndex,
                             IncrementalJob{job.ei == QLatin1String("E"), job.measurementUnits == kInch, loops});
    if (IsVerticalSpindleController(job.controllerName))
        ConvertToHeidenhainVertical(program);
}

bool GeneratePass(PassProgram& pass, bool firstPass, const JobValues& job, const taper::TaperXValues& xBefore)
{
    QString& program = pass.program;
    pass.firstPass = firstPass;
    pass.xValues = xBefore;
    const SummaryLineSink lines = [&pass](const SummaryLine& line) { pass.summaryLines.push_back(line); };
    try {
        pass.taper = job.taper;
        const std::optional<JobValues> values = PassValues(job, firstPass, lines, &pass.notices);
        if (!values)
            return false;  // CheckFinishInputs has told the user before
        const CuttingData data(*values, lines);

        // What the generator is given, as it stands once the pass rules are applied.
        pass.majorDia = values->majorDia;
        pass.minorDia = values->minorDia;
        pass.ro1Dia = values->ro1Dia;
        pass.le = values->le;
        if (job.taper) {
            const ThreadSide side = job.ei == QLatin1String("I") ? ThreadSide::Internal : ThreadSide::External;
            const taper::TaperPassResult written = taper::GenerateTaperPass(side, data, xBefore);
            pass.cycles = written.cycles;
            pass.cuttingTime = written.cuttingTime;
            if (!written.written) {
                pass.refusal = written.refusal;
                return false;
            }
            program = written.outcome.program;
            pass.xValues = written.xValues;
            pass.loops = TaperLoops{written.outcome.twoLoops, written.outcome.exitX1, written.outcome.exitX2};
        } else {
            const StraightResult result = job.measurementUnits == kMetric ? GenerateStraightProgramMetric(program, data)
                                                                          : GenerateStraightProgramInch(program, data);
            if (result.Outcome == StraightOutcome::Refused) {
                pass.refusal = result.Refused;
                return false;
            }
            if (result.Outcome == StraightOutcome::NoBlock) {
                pass.refusal = StopRefusal(Message(Msg::NoProgramForSideHandMethod));
                return false;
            }
            pass.cuttingTime = result.CuttingTime;
            pass.cycles = result.Cycles;
        }

        TransformPassProgram(program, job, pass.loops);
        pass.startZ = GetStartZ(program);
        return true;
    } catch (const ValueRefused& e) {
        pass.refusal = StopRefusal(e.description());
    }
    return false;
}

bool CheckFinishInputs(JobValues& job)
{
    job = ReadJobValues();
    // The catalogue's facts about the tool first: the chamfer rules ask for its family.
    ReadCatalogueFacts(job);
    // Typed conical diameters and taper the measurements page would not have let through.
    if (const std::optional<Refusal> refused = CheckTypedConicalInputs(job)) {
        ShowRefusal(*refused);
        return false;
    }
    // Every value a pass uses: a finite number in its range or a known choice.
    if (const std::optional<Refusal> refused = CheckJobValues(job)) {
        ShowRefusal(*refused);
        return false;
    }
    // The path page's percentage rules (a single pass is always cut at 100 %).
    const double p = job.firstPassPercentage;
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
    if (job.taper && ExternalTaperPipeTooSmall(job.ei, job.standard, job.nts)) {
        ShowMessage(Message(Msg::TaperPipeTooSmallExternal), MessageIcon::Critical, GetProductName());
        return false;
    }
    // The tool must reach the whole thread (the tooling step lists only such tools, but a manual
    // tool, a stored job or the job runner can bring any); the tolerance is the tool list's.
    if (!(job.l1 >= job.length - 0.0127)) {
        const bool inch = job.measurementUnits == kInch;
        auto length = [inch](double mm) {
            return inch ? NumberText(mm / kMmPerInch) + QStringLiteral(" ") + GetText(1294)
                        : NumberText(mm) + QStringLiteral(" ") + GetText(1293);
        };
        ShowMessage(Message(Msg::ThreadLongerThanReach).arg(length(job.length), length(job.l1)),
                    MessageIcon::Critical, GetProductName());
        return false;
    }
    // The edge must hold one whole pitch (the operation step checks a tool described by hand; a
    // stored job or the job runner can bring any length, on any path and thread).
    if (!CuttingLengthCoversPitch(job.le, job.pitchMM)) {
        ShowMessage(GetText(1123), MessageIcon::Exclamation, GetProductName());
        return false;
    }
    // The chamfer step's rules, for a job that asks for the chamfer path.
    if (job.chamferPath) {
        // The step offers the path only on an internal thread with a chamfering tool. A holder
        // the catalogue does not know is a tool described by hand, which the user vouches for.
        const QString family = job.holderFamily.isEmpty() ? kChamferingFamily : job.holderFamily;
        if (!ChamferPathOffered(job.ei, family)) {
            ShowMessage(ChamferNotOfferedText(), MessageIcon::Critical, GetProductName());
            return false;
        }
        const double di = job.minorDia;
        if (job.chamferLargeDiameter < di) {
            ShowMessage(GetText(1074) + NumberText(di), MessageIcon::Critical, GetProductName());
            return false;
        }
        // No chamfer is larger than the largest diameter a program is written for.
        if (!(job.chamferLargeDiameter <= kLargestDiameterMM)) {
            ShowMessage(ChamferTooLargeText(kLargestDiameterMM, job.measurementUnits == kInch), MessageIcon::Critical,
                        GetProductName());
            return false;
        }
        // The gap box takes no negative gap (nor anything that is not a number).
        if (!(job.chamferGap >= 0)) {
            ShowMessage(GetText(1103), MessageIcon::Critical, GetProductName());
            return false;
        }
        // The largest gap and chamfer diameter the step works out for the tool and the thread,
        // wherever the tool's shank is known. The largest diameter follows the gap in force.
        if (const std::optional<double> shank = ChamferShank(job)) {
            const bool inch = job.measurementUnits == kInch;
            const ChamferLimits limits = ChamferLimitsOf(job.d2, *shank, job.majorDia, di, job.chamferGap);
            if (limits.largestGap && job.chamferGap > *limits.largestGap) {
                ShowMessage(ChamferGapTooLargeText(*limits.largestGap, inch), MessageIcon::Critical, GetProductName());
                return false;
            }
            if (job.chamferLargeDiameter > limits.largestDiameter) {
                ShowMessage(ChamferTooLargeText(limits.largestDiameter, inch), MessageIcon::Critical,
                            GetProductName());
                return false;
            }
        }
        if (!ChamferHasRoom(job.d2, job.chamferGap, di)) {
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

namespace {

// A whole count of minutes or seconds as a wide integer. A value no integer holds (not a number,
// or beyond the range) is written as 0 rather than converted: such a conversion is undefined.
qint64 WholeCount(double value)
{
    constexpr double kLimit = 9.0e18;
    if (!(value > -kLimit && value < kLimit))
        return 0;
    return static_cast<qint64>(value);
}

} // namespace

QString ClosingMessage(double cuttingTime, double toolDiameterMM, bool inch)
{
    // Whole minutes and seconds in wide integers: long cutting times keep their seconds right.
    const double minutes = Fix(cuttingTime);
    const double seconds = Int(cuttingTime * 60 - minutes * 60);
    const QString diameter = inch ? FormatNumber(toolDiameterMM / 25.4, u"0.0000") : NumberText(toolDiameterMM);
    return GetText(1171) + FormatNumber(cuttingTime, u"#0.0##") + QLatin1Char(' ') + GetText(1305)
        + QStringLiteral(" (") + QString::number(WholeCount(minutes)) + QLatin1Char(' ') + GetText(1306)
        + QLatin1Char(' ') + QString::number(WholeCount(seconds)) + QLatin1Char(' ') + GetText(1307)
        + QStringLiteral(").") + QLatin1Char('\r') + GetText(1326) + diameter + QLatin1Char(' ')
        + GetText(inch ? 1294 : 1293) + QStringLiteral("\r\n") + GetText(1329);
}

std::optional<Refusal> ZeroTimeWarning(double cuttingTime)
{
    if (cuttingTime != 0)
        return std::nullopt;
    return Refusal{GetText(1189), MessageIcon::Exclamation, GetProductName(), 1189};
}

QString GenerationStamp(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("ddhhmmss"));
}

FinishResult FinishWizard(IFinishView& view, const std::function<QDateTime()>& now)
{
    // The catalogue stays as it is while Finish runs: each of its facts is read once.
    const CatalogueRun catalogueRun(Job().CatalogueDatabase);
    clsOperation& operation = OperationData();
    FinishResult result;
    // The taper X values travel from pass 1 to pass 2 (a member changes only those it writes).
    taper::TaperXValues x;
    operation.SetCuttingTime(0);
    // A stop leaves the program view as it was and no time of a pass behind: the result lines
    // are empty, as a changed input leaves them, never numbers of a program not written. Its
    // message, if it has one, is shown here and only here.
    const auto stop = [&](const Refusal& why = Refusal{}) {
        operation.SetCuttingTime(0);
        ClearResultLines();
        if (!why.text.isEmpty())
            ShowRefusal(why);
        return result;
    };

    // The job, read and checked once; the catalogue's facts about its tool read once.
    JobValues jobValues;
    try {
        if (!CheckFinishInputs(jobValues))
            return stop();
    } catch (const CatalogueError& e) {
        result.catalogueUnreadable = true;
        return stop(StopRefusal(QString::fromUtf8(e.what())));
    }
    if (!ProgramNumbersWritable(jobValues))
        return stop();
    // Each pass is a value: Finish writes its summary lines and shows its notices.
    const auto generate = [&](PassProgram& pass, bool firstPass) {
        const bool generated = GeneratePass(pass, firstPass, jobValues, x);
        x = pass.xValues;
        for (const SummaryLine& line : pass.summaryLines)
            WriteSummaryLine(line);
        for (const Refusal& notice : pass.notices)
            ShowRefusal(notice);
        return generated;
    };

    QString program;
    double t1 = 0.0;
    double t2 = 0.0;
    double tc = 0.0;
    if (!jobValues.twoPasses) {
        PassProgram pass;
        if (!generate(pass, true))
            return stop(pass.refusal);
        program = pass.program;
        t1 = pass.cuttingTime;
    } else {
        PassProgram pass1;
        PassProgram pass2;
        if (!generate(pass1, true))
            return stop(pass1.refusal);
        t1 = pass1.cuttingTime;
        if (!generate(pass2, false))
            return stop(pass2.refusal);
        t2 = pass2.cuttingTime;
        try {
            // The depth that joins the passes is counted over the cycles pass 1 was written with.
            const auto cycles = [n = pass1.cycles]() -> qint32 {
                if (n <= 0)
                    throw ValueRefused(Message(Msg::CycleCountUnknown));
                return n;
            };
            Refusal why;
            if (!MergeTwoPasses(program, pass1.program, pass2.program, MergeJobOf(jobValues), cycles, &why))
                return stop(why);
        } catch (const ValueRefused& e) {
            return stop(StopRefusal(e.description()));
        }
    }
    ChamferValues chamfer;
    bool chamferAdded = false;
    if (jobValues.chamferPath) {
        const int index = jobValues.controllerIndex;
        const bool takesChamfer = jobValues.ei != QLatin1String("E") && index >= 0 && index <= 6;
        Refusal why;
        std::vector<SummaryLine> chamferLines;
        chamferAdded = AddChamfer(program, jobValues, &chamfer, &why, &chamferLines);
        for (const SummaryLine& line : chamferLines)
            WriteSummaryLine(line);
        if (!chamferAdded && takesChamfer)
            return stop(why);
    }
    // The program as it would be shown: no feed or spindle speed in it may be bare, zero or
    // negative, whichever values and stages made it.
    if (const std::optional<Refusal> unsafe = CheckProgramFeedsAndSpeeds(program))
        return stop(*unsafe);
    // The work file the conical members leave beside their programs (best effort).
    if (jobValues.taper)
        taper::WriteTaperWorkFile();
    if (chamferAdded) {
        operation.SetChamferApproachFeed(chamfer.fa);
        operation.SetChamferFeed(chamfer.fc);
        // The chamfer's time starts at the height its own path starts from.
        tc = CalculateChamferTime(jobValues.l1, jobValues.chamferLargeDiameter, jobValues.minorDia,
                                  jobValues.chamferGap, jobValues.d2, chamfer.fa, chamfer.fc, chamfer.startZ);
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
    const QString closing = ClosingMessage(total, jobValues.d2, jobValues.measurementUnits == kInch);
    if (const std::optional<Refusal> warning = ZeroTimeWarning(total))
        ShowRefusal(*warning);
    if (jobValues.holder.right(2) == QLatin1String("LH"))
        view.ShowLeftHandNotice(GetText(1219) + GetText(1126));
    ShowMessage(closing, MessageIcon::None, QString());

    result.outcome = FinishOutcome::Shown;
    result.program = program;
    return result;
}

} // namespace zq
