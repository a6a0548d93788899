// Every conical thread of the shipped catalogue through Finish: each nominal size of NPT, NPTF and
// BSPT, internal and external, in metric and inch measurement units, both hands, both milling
// methods, an ISO and a conversational controller, one pass and two. The thread comes from the
// catalogue as the nominal-size list gives it, the tool is the one of longest cutting length that
// the product's own tool search offers (chosen as the tooling page chooses it), and every job must
// give a program.
#include "tests/finish/FinishJobs.h"

#include "core/CatalogueConnection.h"
#include "core/JobState.h"
#include "generate/finish/FinishRoad.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/tooling/ToolCatalogue.h"
#include "ui/wizard/tooling/ToolChoice.h"
#include "ui/wizard/tooling/ToolListSearch.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace zq::test {
namespace {

struct CatalogueThread {
    QString standard, pitch, ei, nts;
};

// The smallest external size of each standard has no tangential entry arc: the arc starts 1 mm
// outside the major radius at 45 degrees, and the root radius (about 3.1 to 3.4 mm) lies inside
// (major radius + 1 mm) x cos 45 degrees, so the arc's radius would be negative. Whatever the
// tool, these are refused with one clear message before any member runs.
bool TooSmallForTheExternalEntryArc(const CatalogueThread& t)
{
    return t.ei == QLatin1String("E") && t.nts == QLatin1String("1/16");
}

class ConicalCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(env.ok()) << "the shipped catalogue is not built"; }

    std::vector<CatalogueThread> ConicalThreads()
    {
        const QueryRows rows = Job().CatalogueDatabase->Execute(QStringLiteral(
            "SELECT Standard, PitchDisp, EI, NTS FROM ConicalSizes ORDER BY Standard, EI, SortOrder"));
        std::vector<CatalogueThread> threads;
        for (qsizetype r = 0; r < rows.size(); ++r)
            threads.push_back({rows.value(r, 0).toString(), rows.value(r, 1).toString(), rows.value(r, 2).toString(),
                               rows.value(r, 3).toString()});
        return threads;
    }

    // The thread as the measurements page leaves it: standard, the catalogue's pitch and unit,
    // the nominal size (which reads the diameters and the length).
    static void SetThread(const CatalogueThread& t, const char* hand)
    {
        Job().TaperValue = 32;
        clsThread& thread = ThreadData();
        thread.SetEI(t.ei);
        thread.SetRL(QString::fromLatin1(hand));
        thread.SetStandard(t.standard);
        thread.SetPitch(t.pitch);
        thread.SetPitchUM(QStringLiteral("tpi"));
        thread.SetNTS(t.nts);
    }

    // Of the tools the search offers, the one with the longest cutting length (the first of
    // those), chosen as the tooling page does; false when none is offered.
    bool ChooseLongestTool(QString* pathType)
    {
        ConnectionToolCatalogue catalogue(*Job().CatalogueDatabase);
        ToolListSearch search(catalogue);
        const CandidateRows list =
            ThreadData().EI() == QLatin1String("I") ? search.BuildInternalToolList() : search.BuildExternalToolList();
        if (list.rows.size() == 0)
            return false;
        qsizetype best = 0;
        for (qsizetype r = 1; r < list.rows.size(); ++r)
            if (list.rows.value(r, 7).toDouble() > list.rows.value(best, 7).toDouble())
                best = r;
        ToolChoice choice(catalogue);
        const ToolRowCells cells{list.rows.value(best, 0).toString(), list.rows.value(best, 1).toString(),
                                 list.rows.value(best, 2).toString(), list.rows.value(best, 8).toString()};
        *pathType = choice.Choose(cells).pathType;
        return true;
    }

    FinishEnvironment env;
};

TEST_F(ConicalCatalogueTest, EveryCatalogueThreadGivesAProgram)
{
    const std::vector<CatalogueThread> threads = ConicalThreads();
    ASSERT_GT(threads.size(), 80u);
    struct Controller {
        const char* name;
        int index;
    };
    const Controller controllers[] = {{"Fanuc", 0}, {"Heidenhain", 3}};
    QStringList refused;
    int programs = 0;
    int tooSmall = 0;
    for (const char* units : {"Metric", "Inch"}) {
        for (const CatalogueThread& t : threads) {
            Job().MeasurementUnits = QString::fromLatin1(units);
            Job().ToolingUnits = Job().MeasurementUnits;
            SetThread(t, "R");
            QString pathType;
            const QString thread = QStringLiteral("%1 %2 %3-%4 %5").arg(t.standard, t.ei, t.nts, t.pitch,
                                                                         QString::fromLatin1(units));
            if (!ChooseLongestTool(&pathType)) {
                refused << thread + QStringLiteral(": no tool offered");
                continue;
            }
            const QString tool = ToolingData().Holder() + QLatin1Char('/') + ToolingData().Insert();
            for (const char* hand : {"R", "L"}) {
                ThreadData().SetRL(QString::fromLatin1(hand));
                for (const char* method : {"Climb", "Conventional"}) {
                    for (const Controller& controller : controllers) {
                        for (int passes : {1, 2}) {
                            Job().PathType = pathType;
                            SetController(QString::fromLatin1(controller.name), controller.index);
                            // The operation page ticks Incremental for an internal thread; an
                            // external conical thread is left absolute here.
                            SetCatalogueOperation(QString::fromLatin1(method), passes,
                                                  t.ei == QLatin1String("I") ? 1 : 0);
                            env.notifier.messages.clear();
                            const FinishResult result = FinishWizard(env.view);
                            const bool shown = result.outcome == FinishOutcome::Shown && !result.program.isEmpty();
                            QStringList messages;
                            for (const auto& m : env.notifier.messages)
                                messages << m.text;
                            if (TooSmallForTheExternalEntryArc(t)) {
                                ++tooSmall;
                                // One clear text, the same for every member.
                                if (!shown && messages.size() == 1
                                    && messages[0] == QStringLiteral("External 1/16\" taper pipe threads cannot be "
                                                                     "milled: no entry arc fits so small a thread."))
                                    continue;
                                refused << thread + QStringLiteral(" was expected to be refused for its entry arc: ")
                                               + messages.join(QStringLiteral(" / "));
                                continue;
                            }
                            if (shown) {
                                ++programs;
                                continue;
                            }
                            refused << QStringLiteral("%1 %2 %3 %4 %5 pass(es), tool %6: %7")
                                           .arg(thread, QString::fromLatin1(hand), QString::fromLatin1(method),
                                                QString::fromLatin1(controller.name), QString::number(passes), tool,
                                                messages.join(QStringLiteral(" / ")));
                        }
                    }
                }
            }
        }
    }
    EXPECT_TRUE(refused.isEmpty()) << refused.size() << " jobs refused (" << programs << " programs):\n"
                                   << refused.join(QLatin1Char('\n')).toStdString();
    // NPT, NPTF and BSPT 1/16 external: two units, two hands, two methods, two controllers, and
    // one or two passes.
    EXPECT_EQ(tooSmall, 3 * 2 * 2 * 2 * 2 * 2);
}

} // namespace
} // namespace zq::test
