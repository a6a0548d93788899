// Every tool the tooling step lists is a tool Finish accepts for that thread. The program's own
// tool search runs for every conical size of the shipped catalogue (both sides, metric and inch
// tooling) and for a table of cylindrical threads; each row it offers is chosen as the tooling
// page chooses it, the path step's rule gives the path, and Finish must write a program with it.
#include "tests/finish/FinishJobs.h"

#include "core/CatalogueConnection.h"
#include "core/JobState.h"
#include "generate/finish/FinishRoad.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/logic/PathTypeRules.h"
#include "ui/wizard/tooling/ToolCatalogue.h"
#include "ui/wizard/tooling/ToolChoice.h"
#include "ui/wizard/tooling/ToolListSearch.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace zq::test {
namespace {

// Totals for a whole test: offered counts each listed row once, programs counts each hand and
// method run that gave a program (up to four a row), and refused holds one line for each row that
// failed.
struct Outcome {
    int offered = 0;
    int programs = 0;
    QStringList refused;
};

// Each test gets its own FinishEnvironment, which must be ok() before any row is tried. The search
// and Finish read the thread from ThreadData(), so a test writes the thread record before it calls
// TakeEveryRow.
class ListedToolsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(env.ok()) << "the shipped catalogue is not built"; }

    // Reads EI and Taper from the thread record, so call it only after the thread side and taper
    // are set. The last argument to SetCatalogueOperation is 1 only for an internal conical thread
    // and 0 for anything else.
    static void SetOperation(const char* hand, const char* method)
    {
        SetController(QStringLiteral("Fanuc"), 0);
        ThreadData().SetRL(QString::fromLatin1(hand));
        SetCatalogueOperation(QString::fromLatin1(method), 1,
                              ThreadData().EI() == QLatin1String("I") && ThreadData().Taper() ? 1 : 0);
    }

    // The search for the thread the records hold, then every offered row through Finish with
    // each hand and method.
    void TakeEveryRow(const QString& thread, Outcome& outcome)
    {
        // Built over the job's catalogue database, so the rows offered come from the same
        // catalogue the job is connected to.
        ConnectionToolCatalogue catalogue(*Job().CatalogueDatabase);
        ToolListSearch search(catalogue);
        const bool internal = ThreadData().EI() == QLatin1String("I");
        // The thread side picks which list is built, as on the tooling page: internal threads get
        // the internal list, everything else the external one.
        const CandidateRows list = internal ? search.BuildInternalToolList() : search.BuildExternalToolList();
        for (qsizetype r = 0; r < list.rows.size(); ++r) {
            ++outcome.offered;
            // Columns 0, 1, 2 and 8 are the cells the choice reads. Columns 5 and 7 go only into
            // the label below, where they are shown as D2 and Le.
            const ToolRowCells cells{list.rows.value(r, 0).toString(), list.rows.value(r, 1).toString(),
                                     list.rows.value(r, 2).toString(), list.rows.value(r, 8).toString()};
            // Gives a readable name for a failing row, with its 1-based position in the list, for
            // example "row 3 of 12".
            const QString tool = QStringLiteral("%1 %2/%3 (D2 %4, Le %5), row %6 of %7")
                                     .arg(cells.family, cells.holder, cells.insert, list.rows.value(r, 5).toString(),
                                          list.rows.value(r, 7).toString(), QString::number(r + 1),
                                          QString::number(list.rows.size()));
            // A row passes only if all four combinations of hand and method give a program.
            for (const auto& [hand, method] : {std::pair{"R", "Climb"}, std::pair{"R", "Conventional"},
                                               std::pair{"L", "Climb"}, std::pair{"L", "Conventional"}}) {
                // The row is chosen again for each combination, and the path step is entered again
                // after it, in the order the pages use: load the form, preset the path the choice
                // gave, then apply the rule for the tool family and thread standard.
                ToolChoice choice(catalogue);
                const ToolChoiceView view = choice.Choose(cells);
                // The path step as it is entered after the tool was chosen.
                PathTypeRules path;
                path.FormLoad();
                path.PresetPath(view.pathType);
                path.ApplyPathRule(cells.family, ThreadData().Standard());
                // Set after the path rule and just before Finish, because it also writes the hand
                // into the thread record.
                SetOperation(hand, method);
                // Cleared so that a refusal line lists only the messages of this one run.
                env.notifier.messages.clear();
                const FinishResult result = FinishWizard(env.view);
                // A run that reports Shown but has an empty program is counted as a refusal too.
                if (result.outcome == FinishOutcome::Shown && !result.program.isEmpty()) {
                    ++outcome.programs;
                    continue;
                }
                QStringList messages;
                for (const auto& m : env.notifier.messages)
                    messages << m.text;
                outcome.refused << QStringLiteral("%1 %2 %3, %4: %5")
                                       .arg(thread, QString::fromLatin1(hand), QString::fromLatin1(method), tool,
                                            messages.join(QStringLiteral(" / ")));
                // Only the first failing combination is recorded, so refused.size() counts rows,
                // not runs, and that row's later combinations are not tried.
                break;  // one line a row is enough
            }
        }
    }

    FinishEnvironment env;
};

TEST_F(ListedToolsTest, EveryToolListedForAConicalThreadGivesAProgram)
{
    // Each size is run twice, once with metric and once with inch tooling. The sizes come in order
    // of standard, side and sort order.
    const QueryRows sizes = Job().CatalogueDatabase->Execute(QStringLiteral(
        "SELECT Standard, PitchDisp, EI, NTS FROM ConicalSizes ORDER BY Standard, EI, SortOrder"));
    // The floors here and below matter because an empty refusal list proves nothing if the query
    // or the search quietly returned almost nothing.
    ASSERT_GT(sizes.size(), 80);
    Outcome outcome;
    int searches = 0;
    for (const char* units : {"Metric", "Inch"}) {
        for (qsizetype s = 0; s < sizes.size(); ++s) {
            const QString standard = sizes.value(s, 0).toString(), pitch = sizes.value(s, 1).toString(),
                          ei = sizes.value(s, 2).toString(), nts = sizes.value(s, 3).toString();
            // The measurements step does not go on with an external 1/16" pipe thread.
            if (ei == QLatin1String("E") && nts == QLatin1String("1/16"))
                continue;
            // Tooling units follow the measurement units, and the taper is 32 for every size.
            Job().MeasurementUnits = QString::fromLatin1(units);
            Job().ToolingUnits = Job().MeasurementUnits;
            Job().TaperValue = 32;
            clsThread& thread = ThreadData();
            thread.SetEI(ei);
            thread.SetRL(QStringLiteral("R"));
            thread.SetStandard(standard);
            thread.SetPitch(pitch);
            // Every conical size is given its pitch in threads per inch.
            thread.SetPitchUM(QStringLiteral("tpi"));
            thread.SetNTS(nts);
            // Counts only sizes that got past the external 1/16 skip, summed over both unit
            // systems.
            ++searches;
            TakeEveryRow(QStringLiteral("%1 %2-%3 %4, %5 tooling").arg(standard, nts, pitch, ei, QString::fromLatin1(units)),
                         outcome);
        }
    }
    EXPECT_GT(searches, 160);
    EXPECT_GT(outcome.offered, 2000);
    EXPECT_TRUE(outcome.refused.isEmpty()) << outcome.refused.size() << " of " << outcome.offered
                                           << " offered rows refused:\n"
                                           << outcome.refused.join(QLatin1Char('\n')).toStdString();
}

// One row of the table. majorDia is in millimetres whatever units says; units sets both the
// measurement units and the tooling units.
struct CylindricalThread {
    const char* ei;
    const char* standard;
    const char* pitch;
    const char* pitchUM;
    double majorDia;  // mm
    const char* units;
};

TEST_F(ListedToolsTest, EveryToolListedForACylindricalThreadGivesAProgram)
{
    const CylindricalThread threads[] = {
        // Pitches the standard lists, but not for so small a diameter: the cutters near the
        // minor diameter.
        {"I", "ISO", "0.45", "mm", 1.6, "Metric"},
        {"I", "ISO", "0.7", "mm", 2.5, "Metric"},
        {"I", "UN", "48", "tpi", 1.6, "Metric"},
        {"I", "W", "8", "tpi", 14, "Metric"},
        {"I", "W", "3", "tpi", 30, "Metric"},
        {"I", "TR", "12", "mm", 36, "Metric"},
        // Cutters whose cutting length is one pitch.
        {"I", "UN", "11", "tpi", 15.875, "Inch"},
        {"I", "UN", "28", "tpi", 6.35, "Metric"},
        {"I", "UN", "28", "tpi", 6.35, "Inch"},
        // Common threads, both sides, both toolings.
        {"I", "ISO", "0.25", "mm", 1, "Metric"},
        {"I", "ISO", "0.5", "mm", 3, "Metric"},
        {"I", "ISO", "1", "mm", 6, "Metric"},
        {"I", "ISO", "1.5", "mm", 16, "Metric"},
        {"I", "ISO", "1.5", "mm", 16, "Inch"},
        {"I", "ISO", "3", "mm", 24, "Metric"},
        {"I", "ISO", "5", "mm", 48, "Metric"},
        {"I", "UN", "13", "tpi", 12.7, "Inch"},
        {"I", "UN", "20", "tpi", 6.35, "Inch"},
        {"I", "UNJ", "20", "tpi", 6.35, "Inch"},
        {"I", "W", "11", "tpi", 22.225, "Inch"},
        {"I", "Pg", "18", "tpi", 22.5, "Metric"},
        {"I", "NPS", "14", "tpi", 26.67, "Inch"},
        {"I", "TR", "4", "mm", 20, "Metric"},
        {"I", "ACME", "6", "tpi", 25.4, "Inch"},
        {"E", "ISO", "0.25", "mm", 1, "Metric"},
        {"E", "ISO", "0.5", "mm", 3, "Metric"},
        {"E", "ISO", "1", "mm", 6, "Metric"},
        {"E", "ISO", "1.5", "mm", 16, "Metric"},
        {"E", "ISO", "3", "mm", 24, "Inch"},
        {"E", "UN", "48", "tpi", 1.854, "Inch"},
        {"E", "UN", "13", "tpi", 12.7, "Inch"},
        {"E", "UNJ", "20", "tpi", 6.35, "Inch"},
        {"E", "W", "11", "tpi", 22.225, "Metric"},
        {"E", "TR", "4", "mm", 20, "Metric"},
    };
    Outcome outcome;
    for (const CylindricalThread& t : threads) {
        Job().MeasurementUnits = QString::fromLatin1(t.units);
        Job().ToolingUnits = Job().MeasurementUnits;
        clsThread& thread = ThreadData();
        thread.SetEI(QString::fromLatin1(t.ei));
        thread.SetRL(QStringLiteral("R"));
        thread.SetStandard(QString::fromLatin1(t.standard));
        thread.SetPitch(QString::fromLatin1(t.pitch));
        thread.SetPitchUM(QString::fromLatin1(t.pitchUM));
        // The diameter is written straight in millimetres, for inch rows too, for example 12.7 for
        // a 1/2-13 UN thread.
        thread.SetMajorDia(t.majorDia);
        // The length is one and a half major diameters, for example 24 mm for an M16.
        thread.SetLength(1.5 * t.majorDia);
        TakeEveryRow(QStringLiteral("%1 %2 %3 x %4 %5, %6 tooling")
                         .arg(QString::fromLatin1(t.ei), QString::fromLatin1(t.standard), QString::number(t.majorDia),
                              QString::fromLatin1(t.pitch), QString::fromLatin1(t.pitchUM), QString::fromLatin1(t.units)),
                     outcome);
    }
    // With the table as shown, more than 300 offered rows is needed for the empty refusal list to
    // mean anything.
    EXPECT_GT(outcome.offered, 300);
    EXPECT_TRUE(outcome.refused.isEmpty()) << outcome.refused.size() << " of " << outcome.offered
                                           << " offered rows refused:\n"
                                           << outcome.refused.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace zq::test
