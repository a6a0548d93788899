/*
 * Builds the test job grids and runs one job through the wizard's steps to a program. IsoGrid
 * enumerates sizes, sides, the five ISO controllers and both units, with a rotating combination of
 * hand, method, path and passes; HeidenhainGrid copies each Fanuc job to both spindles. Generate
 * writes the shared records from Job(), ThreadData(), ToolingData() and OperationData() in turn,
 * picks a tool, applies the chamfer step and runs FinishWizard. It then restates the thread and
 * tool in the program's unit. The path type is set again after each step that can change it, so
 * the job's own path is what Finish sees.
 */
#include "tests/interp/InterpGrid.h"

#include "core/CatalogueConnection.h"
#include "core/JobState.h"
#include "generate/finish/FinishRoad.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/finish/FinishJobs.h"
#include "ui/wizard/logic/ChamferRules.h"
#include "ui/wizard/tooling/ToolChoice.h"
#include "ui/wizard/tooling/ToolingStep.h"

#include <QRegularExpression>

#include <algorithm>
#include <exception>
#include <limits>

namespace zq::interp {

namespace {

// Divides millimetre values from the records when the job's units are Inch.
constexpr double kMmPerInch = 25.4;

// Only the ISO dialects; the Heidenhain jobs come from the Fanuc jobs in HeidenhainGrid.
const QStringList& IsoControllers()
{
    static const QStringList names = {QStringLiteral("Fanuc"), QStringLiteral("Mazatrol"), QStringLiteral("Siemens"),
                                      QStringLiteral("Mitsubishi"), QStringLiteral("Sinumeric840D")};
    return names;
}

// The position in this fuller list, Heidenhain included, is the index SetController receives; an
// unknown name gives -1.
int ControllerIndex(const QString& name)
{
    static const QStringList names = {"Fanuc", "Mazatrol", "Siemens", "Heidenhain", "Heidenhain-Vertical",
                                      "Mitsubishi", "Sinumeric840D"};
    return static_cast<int>(names.indexOf(name));
}

// The hand, method, path and pass count of the k-th combination: every one of the 16 appears
// once in each run of 16 jobs.
void Combination(int k, GridJob* job)
{
    // Folds any k, negative included, into 0..15 (k = -3 gives 13); each of the four bits then
    // sets one field, so 13 (binary 1101) is L, Climb, continuing path, two passes.
    k = ((k % 16) + 16) % 16;
    job->rl = (k & 1) ? QStringLiteral("L") : QStringLiteral("R");
    job->method = (k & 2) ? QStringLiteral("Conventional") : QStringLiteral("Climb");
    job->path = (k & 4) ? kPathContinues : kPathInterrupted;
    job->passes = (k & 8) ? 2 : 1;
}

// The helix cycles the chosen tool needs for the thread on the job's path; a count the record
// refuses counts as many.
int CyclesOf(const clsOperation& operation)
{
    // A thrown count becomes the largest int, so the conical search in Generate treats that tool
    // as needing more than two cycles.
    try {
        return operation.CYCLES();
    } catch (const std::exception&) {
        return std::numeric_limits<int>::max();
    }
}

} // namespace

// Each entry fills ThreadSize in field order: standard, pitch, unit, major, minor, nominal size,
// length, conical, sides, chamfer tool; shorter entries keep the defaults, sides "IE" and no
// chamfering tool.
const std::vector<ThreadSize>& CylindricalSizes()
{
    static const std::vector<ThreadSize> sizes = {
        {QStringLiteral("ISO"), QStringLiteral("2.5"), QStringLiteral("mm"), 20.0, 0.0, {}, 20.0, false, QStringLiteral("IE"), true},
        {QStringLiteral("ISO"), QStringLiteral("1.5"), QStringLiteral("mm"), 16.0, 0.0, {}, 16.0, false, QStringLiteral("IE"), true},
        {QStringLiteral("UN"), QStringLiteral("13"), QStringLiteral("tpi"), 12.7, 0.0, {}, 15.0, false, QStringLiteral("IE"), true},
        {QStringLiteral("UNJ"), QStringLiteral("16"), QStringLiteral("tpi"), 19.05, 0.0, {}, 19.05, false, QStringLiteral("IE"), true},
        {QStringLiteral("W"), QStringLiteral("12"), QStringLiteral("tpi"), 12.7, 0.0, {}, 15.0},
        {QStringLiteral("Pg"), QStringLiteral("1.588"), QStringLiteral("mm"), 28.3, 0.0, {}, 15.0},
        {QStringLiteral("NPS"), QStringLiteral("14"), QStringLiteral("tpi"), 26.44, 0.0, {}, 15.0},
        {QStringLiteral("TR"), QStringLiteral("4"), QStringLiteral("mm"), 20.0, 0.0, {}, 24.0},
        {QStringLiteral("OTHER"), QStringLiteral("2.5"), QStringLiteral("mm"), 20.0, 17.3, {}, 20.0},
    };
    return sizes;
}

// No major diameter or length is given, so Generate sets neither for these; the nominal size
// carries the size instead.
const std::vector<ThreadSize>& ConicalSizes()
{
    static const std::vector<ThreadSize> sizes = {
        {QStringLiteral("NPT"), QStringLiteral("14"), QStringLiteral("tpi"), 0.0, 0.0, QStringLiteral("1/2"), 0.0, true},
        {QStringLiteral("BSPT"), QStringLiteral("14"), QStringLiteral("tpi"), 0.0, 0.0, QStringLiteral("3/4"), 0.0, true},
    };
    return sizes;
}

QString GridJob::Name() const
{
    // For example ISO with a 20 mm major and a 2.5 mm pitch gives "ISO_20x2.5mm"; a conical size
    // uses its nominal size in place of the diameter.
    const QString thread = size.standard + QLatin1Char('_')
                           + (size.nts.isEmpty() ? QString::number(size.majorMM) : size.nts) + QLatin1Char('x')
                           + size.pitch + size.pitchUM;
    // The first arg fills %1 to %7, the second replaces the lowest remaining marker %8 with the
    // pass count, the third %9, so a job ends like "_Interrupted_2p_Chamfer".
    QString name = QStringLiteral("%1_%2%3_%4_%5_%6_%7_%8p%9")
                       .arg(thread, ei, rl, method, controller, units,
                            path == kPathContinues ? QStringLiteral("Continuous") : QStringLiteral("Interrupted"))
                       .arg(passes)
                       .arg(chamfer ? QStringLiteral("_Chamfer") : QString());
    // The suffix appears only when the job overrides the default of -1, so default names stay as
    // they are.
    if (coordinates >= 0)
        name += coordinates == 1 ? QStringLiteral("_Incremental") : QStringLiteral("_Absolute");
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9_]"));
    // "." becomes "p" and "/" becomes "o" before stripping, so "2.5" reads "2p5" and "1/2" reads
    // "1o2" instead of both collapsing.
    return name.replace(QLatin1Char('.'), QLatin1Char('p')).replace(QLatin1Char('/'), QLatin1Char('o')).remove(other);
}

GridJob GridJob::IsoTwin() const
{
    // Every field but the controller is kept, hand, method, path, passes and tool pick included,
    // so both runs choose alike.
    GridJob twin = *this;
    twin.controller = QStringLiteral("Fanuc");
    return twin;
}

std::vector<GridJob> IsoGrid()
{
    std::vector<GridJob> jobs;
    int k = 0;
    // k counts every job across the three loops, chamfer jobs included. Since 5 and 16 share no
    // factor, k*5 visits all 16 combinations in each aligned run of 16; k/16 shifts each run by
    // one. For example k = 1 gives 5 (L, Climb, continuing, one pass), k = 16 gives 81, that is 1
    // (L, Climb, interrupted, one pass).
    auto add = [&](const ThreadSize& size, const QString& ei, const QString& controller, const QString& units) {
        GridJob job;
        job.size = size;
        job.ei = ei;
        job.controller = controller;
        job.units = units;
        Combination(k * 5 + (k / 16), &job);  // a stride that walks all 16 combinations
        // toolPick grows with k, so neighbouring jobs start the candidate walk in Generate at
        // different tools.
        job.toolPick = k;
        ++k;
        jobs.push_back(job);
    };
    // Nested in this order, each size and side yields ten consecutive jobs: five controllers, each
    // in Metric then Inch.
    for (const ThreadSize& size : CylindricalSizes())
        for (const QChar ei : size.sides)
            for (const QString& controller : IsoControllers())
                for (const QString& units : {kMetric, kInch})
                    add(size, QString(ei), controller, units);
    // The chamfer path: internal threads, a chamfering tool, the interrupted path.
    for (const ThreadSize& size : CylindricalSizes()) {
        // Only sizes flagged with a chamfering tool; in CylindricalSizes those are the four with
        // "IE" and true.
        if (!size.chamferTool)
            continue;
        for (const QString& controller : IsoControllers()) {
            GridJob job;
            job.size = size;
            job.ei = QStringLiteral("I");
            job.controller = controller;
            // Units alternate with k's parity; the stride 3 also shares no factor with 16, and the
            // path is then forced to interrupted whatever bit 2 chose. toolPick stays 0.
            job.units = (k & 1) ? kInch : kMetric;
            Combination(k * 3, &job);
            job.path = kPathInterrupted;
            job.chamfer = true;
            ++k;
            jobs.push_back(job);
        }
    }
    // The conical jobs continue k after the chamfer jobs.
    for (const ThreadSize& size : ConicalSizes())
        for (const QChar ei : size.sides)
            for (const QString& controller : IsoControllers())
                for (const QString& units : {kMetric, kInch})
                    add(size, QString(ei), controller, units);
    return jobs;
}

std::vector<GridJob> HeidenhainGrid()
{
    std::vector<GridJob> jobs;
    for (const GridJob& iso : IsoGrid()) {
        // Each Fanuc job becomes two, one per spindle, so IsoTwin of either recovers the job it
        // came from.
        if (iso.controller != QLatin1String("Fanuc"))
            continue;
        for (const QString& controller : {QStringLiteral("Heidenhain"), QStringLiteral("Heidenhain-Vertical")}) {
            GridJob job = iso;
            job.controller = controller;
            jobs.push_back(job);
        }
    }
    return jobs;
}

GeneratedJob Generate(const GridJob& grid)
{
    GeneratedJob out;
    test::FinishEnvironment env;
    // Without the catalogue nothing is generated and shown stays false.
    if (!env.ok()) {
        out.messages << QStringLiteral("the shipped catalogue is not built");
        return out;
    }
    JobState& job = Job();
    job.MeasurementUnits = grid.units;
    job.ToolingUnits = grid.units;
    SetController(grid.controller, ControllerIndex(grid.controller));
    // Only conical jobs set a taper value; the thread's taper below is half of it, 16.
    if (grid.size.conical)
        job.TaperValue = 32;

    clsThread& thread = ThreadData();
    thread.SetEI(grid.ei);
    thread.SetRL(grid.rl);
    thread.SetStandard(grid.size.standard);
    thread.SetPitch(grid.size.pitch);
    thread.SetPitchUM(grid.size.pitchUM);
    const bool other = grid.size.standard == QLatin1String("OTHER");
    const bool otherConical = grid.size.standard == QLatin1String("OTHER CONICAL");
    if (!grid.size.nts.isEmpty())
        thread.SetNTS(grid.size.nts);
    // The OTHER standards take both diameters through their own setters; other standards take only
    // a positive major diameter, which conical sizes lack.
    if (other) {
        thread.SetDoOTHER(grid.size.majorMM);
        thread.SetDiOTHER(grid.size.minorMM);
    } else if (otherConical) {
        thread.SetDoOTHERCONICAL(grid.size.majorMM);
        thread.SetDiOTHERCONICAL(grid.size.minorMM);
    } else if (grid.size.majorMM > 0) {
        thread.SetMajorDia(grid.size.majorMM);
    }
    if (grid.size.lengthMM > 0)
        thread.SetLength(grid.size.lengthMM);

    clsTooling& tooling = ToolingData();
    ConnectionToolCatalogue tools(*job.CatalogueDatabase);
    std::optional<ChosenTool> chosen;
    // Manual tools skip the catalogue, so chosen stays empty and the chamfer step below is
    // skipped.
    if (other) {
        // The manual tool fields of the special standard.
        tooling.SetD2(12);
        tooling.SetL1(30);
        tooling.SetLe(10);
        tooling.SetNumberOfInserts(3);
        tooling.SetEffectiveInserts(3);
        tooling.SetShankDiameter(16);
        out.tool = QStringLiteral("manual D2 12 Le 10");
    } else if (otherConical) {
        // A typed tool: the cutter alone, no shank.
        tooling.SetHolder(QString());
        tooling.SetD2(grid.size.typedD2);
        tooling.SetL1(40);
        tooling.SetLe(20);
        tooling.SetNumberOfInserts(3);
        tooling.SetEffectiveInserts(3);
        tooling.SetShankDiameter(0);
        out.tool = QStringLiteral("manual D2 %1 Le 20, no shank").arg(grid.size.typedD2);
    } else {
        const ToolingEntry entry = ToolingStep(tools, nullptr).Enter(grid.size.pitch, QString(), {});
        const QueryRows& rows = entry.candidates.rows;
        std::vector<qsizetype> usable;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QString family = rows.row(r).value(0).toString();
            // Column 0 holds the family; a chamfer job keeps only "WPK" rows, any other job keeps
            // every row.
            if (!grid.chamfer || family == QLatin1String("WPK"))
                usable.push_back(r);
        }
        // Returns with shown false, adding the environment's own messages to explain the failure.
        if (entry.road != ToolingRoad::Catalogue || usable.empty()) {
            out.messages << QStringLiteral("the tooling step found no %1tool (road %2)")
                                .arg(grid.chamfer ? QStringLiteral("chamfering ") : QString())
                                .arg(static_cast<int>(entry.road));
            for (const auto& m : env.notifier.messages)
                out.messages << m.text;
            return out;
        }
        // The tooling step's candidate at the job's pick; a conical thread is cut in at most two
        // helix cycles, so there a machinist passes over the tools too short for the thread on
        // the job's path and takes the next one that is long enough.
        job.PathType = grid.path;
        OperationData().SetMethod(grid.method);
        // The walk starts at toolPick modulo the count and goes round once: with 3 usable rows and
        // toolPick 7 it tries rows 1, 2, 0.
        const size_t first = static_cast<size_t>(grid.toolPick) % usable.size();
        for (size_t n = 0; n < usable.size(); ++n) {
            const QVariantList& row = rows.row(usable[(first + n) % usable.size()]);
            ToolRowCells cells{row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                               row.value(8).toString()};
            ToolChoice(tools).Choose(cells);
            // The choice presets the tool's own path type; the job's path decides the count.
            job.PathType = grid.path;
            chosen = ChosenTool{cells.family, cells.holder, cells.insert, row.value(5).toString(), cells.flutes};
            out.tool = cells.family + QLatin1Char(' ') + cells.holder + QLatin1Char(' ') + cells.insert;
            // A cylindrical thread takes the first candidate; a conical one moves on while the
            // chosen tool needs more than two cycles.
            if (!grid.size.conical || CyclesOf(OperationData()) <= 2)
                break;
            // The last candidate also needs more cycles, so the job stops with shown false.
            if (n + 1 == usable.size()) {
                out.messages << QStringLiteral("the tooling step found no tool long enough for two cycles");
                return out;
            }
        }
    }
    // The path step: the chamfer step of a chamfering tool, else the job's path.
    job.PathType = grid.path;
    if (chosen) {
        ChamferRules chamfer(nullptr);
        chamfer.SetChosenTool(chosen);
        chamfer.SetChamferOptions();
        // A plain job selects Without explicitly; a chamfer job expects With as the default and
        // only records a message when it is not, then still runs Finish.
        if (!grid.chamfer)
            chamfer.SelectChoice(ChamferRules::Choice::Without);
        else if (chamfer.state().choice != ChamferRules::Choice::With)
            out.messages << QStringLiteral("the chamfer step offers no chamfer for this tool");
        if (grid.chamfer && !chamfer.LeaveCheck())
            out.messages << QStringLiteral("the chamfer step refuses its own default");
        if (grid.chamfer)
            job.PathType = kPathInterrupted;
    }

    clsOperation& operation = OperationData();
    operation.SetMethod(grid.method);
    operation.SetV_CuttingSpeed(150);
    operation.SetF_FeedPerTooth(0.1);
    operation.SetApproach(30);
    operation.SetZr_ZAxisRetraction(5);
    // Two passes put 70 percent in the first; one pass takes it all.
    operation.SetFirstPassPercentage(grid.passes == 2 ? 70 : 100);
    // With coordinates -1 an internal thread is incremental and an external one absolute;
    // otherwise 1 means incremental and 0 absolute.
    const bool incremental = grid.coordinates < 0 ? grid.ei == QLatin1String("I") : grid.coordinates == 1;
    operation.SetCoordinatesType(incremental ? 1 : 0);

    job.RadialPasses = grid.passes;
    const FinishResult result = FinishWizard(env.view);
    for (const auto& m : env.notifier.messages)
        out.messages << m.text;
    // Finish counts as passed only when its outcome is Shown; the messages are kept either way.
    out.shown = result.outcome == FinishOutcome::Shown;
    out.program = result.program;

    const double unit = grid.units == kInch ? kMmPerInch : 1.0;
    ThreadSetting& t = out.thread;
    t.internal = grid.ei == QLatin1String("I");
    // Millimetre values are divided by the unit, so a 2.5 mm pitch in an inch job becomes about
    // 0.0984.
    t.pitch = thread.PitchMM() / unit;
    t.taper = thread.Taper() ? job.TaperValue / 2 : 0.0;
    // The radius of the material edge: half the minor diameter for an internal thread, half the
    // major for an external one.
    t.materialRadius = (t.internal ? thread.MinorDia() : thread.MajorDia()) / 2 / unit;
    t.length = thread.Length() / unit;
    t.toolRadius = tooling.D2() / 2 / unit;
    // The cutting length is at least one pitch.
    t.toolCuttingLength = std::max(tooling.Le(), thread.PitchMM()) / unit;
    return out;
}

} // namespace zq::interp
