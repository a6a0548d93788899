// The controller table, the hover colours and the Incremental box.
#include "tests/ui/steps/StepsTestSupport.h"

#include "core/JobState.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "ui/wizard/logic/ControllerOptions.h"

#include <optional>
#include <vector>

namespace zq::test {
namespace {

class ControllerOptionsTest : public StepsTest {};
using Colour = ControllerOptions::CaptionColour;

// Each index in turn is clicked and must write its row's name, index and Heidenhain flag into the
// job, leaving exactly that caption red and all others black, so a click also clears the previous
// red.
TEST_F(ControllerOptionsTest, ControllerTable)
{
    // One row per controller, in table index order: the caption the table holds, the name expected
    // in Job().ControllerName, and whether Job().IsHeidenhain must be set.
    struct Row {
        const char* caption;
        const char* name;
        bool heidenhain;
    };
    const Row expected[] = {
        {"Fanuc 11M", "Fanuc", false},           {"Mazatrol", "Mazatrol", false},
        {"Siemens 810M", "Siemens", false},      {"Heidenhain Hor.", "Heidenhain", true},
        {"Heidenhain Vert.", "Heidenhain-Vertical", true}, {"Mitsubishi", "Mitsubishi", false},
        {"Sinumeric 840D", "Sinumeric840D", false},
    };
    ControllerOptions options;
    options.SetProgramReset(&host);
    for (int i = 0; i < kControllerCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(ControllerTable()[i].caption, expected[i].caption);
        options.ClickController(i);
        EXPECT_EQ(Job().ControllerName, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(Job().ControllerIndex, i);
        EXPECT_EQ(Job().IsHeidenhain, expected[i].heidenhain);
        for (int j = 0; j < kControllerCount; ++j)
            EXPECT_EQ(options.state().colours[j], j == i ? Colour::Red : Colour::Black);
    }
}

TEST_F(ControllerOptionsTest, HoverColours)
{
    ControllerOptions options;
    options.SetProgramReset(&host);
    options.ClickController(0);
    // Hovering caption 3 while 0 is chosen turns 3 blue and leaves the chosen caption red.
    options.HoverController(3);
    EXPECT_EQ(options.state().colours[3], Colour::Blue);
    EXPECT_EQ(options.state().colours[0], Colour::Red);
    // Hovering the chosen caption keeps it red and returns caption 3 to black, so at most one
    // caption is blue.
    options.HoverController(0);
    EXPECT_EQ(options.state().colours[0], Colour::Red);
    EXPECT_EQ(options.state().colours[3], Colour::Black);
    options.HoverController(5);
    // HoverFrame clears the hover blue back to black without touching the chosen red.
    options.HoverFrame();
    EXPECT_EQ(options.state().colours[5], Colour::Black);
    EXPECT_EQ(options.state().colours[0], Colour::Red);
    EXPECT_EQ(ControllerOptions::Colour(Colour::Blue), QColor(0, 0, 255));
    EXPECT_EQ(ControllerOptions::Colour(Colour::Red), QColor(255, 0, 0));
}

// One row of the table below: thread side ("I", "E" or empty), standard, controller index, the
// box's tick and enabled state before the update, and the state expected after it.
struct IncrementalCase {
    const char* label;
    const char* ei;
    const char* standard;
    int controller;
    bool tickedBefore;
    bool enabledBefore;
    bool ticked;
    bool enabled;
};

TEST_F(ControllerOptionsTest, IncrementalTable)
{
    // Internal conical standards always end ticked; Heidenhain Hor. (3) keeps its prior enabled
    // state and the vertical one (4) is greyed. Internal parallel ends ticked and greyed. External
    // conical keeps its prior tick and enabled state, and external parallel or no side ends clear
    // and greyed.
    const IncrementalCase cases[] = {
        {"internal conical Fanuc", "I", "NPT", 0, false, false, true, true},
        {"internal conical Mazatrol", "I", "BSPT", 1, false, false, true, true},
        {"internal conical Siemens", "I", "NPTF", 2, false, false, true, true},
        {"internal conical Mitsubishi", "I", "OTHER CONICAL", 5, false, false, true, true},
        {"internal conical Heidenhain enabled", "I", "BSPT", 3, false, true, true, true},
        {"internal conical Heidenhain greyed", "I", "BSPT", 3, false, false, true, false},
        {"internal conical vertical", "I", "NPT", 4, false, false, true, false},
        {"internal conical Sinumeric", "I", "NPT", 6, true, true, true, true},
        {"internal parallel", "I", "ISO", 0, false, true, true, false},
        {"internal parallel Heidenhain", "I", "ISO", 3, false, true, true, false},
        {"external conical kept ticked", "E", "NPT", 0, true, true, true, true},
        {"external conical kept clear", "E", "NPT", 2, false, false, false, false},
        {"external parallel", "E", "ISO", 0, true, true, false, false},
        {"no side yet", "", "", 0, true, true, false, false},
    };
    for (const IncrementalCase& c : cases) {
        SCOPED_TRACE(c.label);
        ThreadData().SetEI(QString::fromLatin1(c.ei));
        ThreadData().SetStandard(QString::fromLatin1(c.standard));
        // A fresh ControllerOptions per case, so no remembered tick carries over between rows.
        ControllerOptions options;
        options.SetProgramReset(&host);
        options.ClickController(c.controller);
        // The state the box was left in on its last use.
        options.SetIncrementalTicked(c.tickedBefore);
        options.SetIncrementalEnabled(c.enabledBefore);
        // The before-state is set after ClickController so that only UpdateCoordinatesOption
        // decides the checked result.
        options.UpdateCoordinatesOption();
        EXPECT_EQ(options.state().incrementalTicked, c.ticked);
        EXPECT_EQ(options.state().incrementalEnabled, c.enabled);
        // CoordinatesType follows the tick: 1 when ticked, 0 when clear.
        EXPECT_EQ(OperationData().CoordinatesType(), c.ticked ? 1 : 0);
    }
}

// The tick an internal thread always gets is no choice made for an external conical thread: the
// latter gets the tick last left on an external conical thread (none at first), whatever thread
// came between.
TEST_F(ControllerOptionsTest, AnExternalConicalThreadGetsOnlyItsOwnTick)
{
    // One entry of the thread step: side, standard, the user's optional click and the tick the
    // entry must give.
    struct Step {
        const char* ei;
        const char* standard;
        std::optional<bool> userTick;  // the user's click after the entry, if any
        bool ticked;                   // the tick the entry gives
    };
    struct Case {
        const char* label;
        std::vector<Step> steps;
    };
    // Third case: external NPT enters clear and the user ticks it; internal ISO forces a tick;
    // external NPT again gets true from the remembered external tick. Fourth: the second NPT entry
    // brings back the tick and the user clears it, so the later NPTF entry enters clear despite
    // the internal tick between.
    const Case cases[] = {
        {"internal parallel, then external NPT", {{"I", "ISO", {}, true}, {"E", "NPT", {}, false}}},
        {"internal NPT, then external BSPT", {{"I", "NPT", {}, true}, {"E", "BSPT", {}, false}}},
        {"external NPT ticked, internal parallel, external NPT again",
         {{"E", "NPT", true, false}, {"I", "ISO", {}, true}, {"E", "NPT", {}, true}}},
        {"external NPT cleared after a tick, internal NPT, external NPTF",
         {{"E", "NPT", true, false}, {"E", "NPT", false, true}, {"I", "NPT", {}, true}, {"E", "NPTF", {}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ControllerOptions options;
        options.SetProgramReset(&host);
        options.ClickController(0);
        int n = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(++n);
            ThreadData().SetEI(QString::fromLatin1(step.ei));
            ThreadData().SetStandard(QString::fromLatin1(step.standard));
            options.UpdateCoordinatesOption();
            EXPECT_EQ(options.state().incrementalTicked, step.ticked);
            EXPECT_EQ(OperationData().CoordinatesType(), step.ticked ? 1 : 0);
            // The user's click comes after the check, so it is the tick the next external conical
            // entry inherits.
            if (step.userTick)
                options.SetIncrementalTicked(*step.userTick);
        }
    }
}

// Moving from Fanuc to Heidenhain Hor. on internal BSPT leaves the box ticked and enabled.
TEST_F(ControllerOptionsTest, HeidenhainAfterFanucOnInternalBspt)
{
    ThreadData().SetEI(QStringLiteral("I"));
    ThreadData().SetStandard(QStringLiteral("BSPT"));
    ControllerOptions options;
    options.SetProgramReset(&host);
    options.ClickController(0);
    options.ClickController(3);
    EXPECT_TRUE(options.state().incrementalTicked);
    EXPECT_TRUE(options.state().incrementalEnabled);
}

TEST_F(ControllerOptionsTest, ChangesAfterAGenerationInvalidate)
{
    ThreadData().SetEI(QStringLiteral("E"));
    ThreadData().SetStandard(QStringLiteral("NPT"));
    ControllerOptions options;
    options.SetProgramReset(&host);
    options.ClickController(0);
    // Before any program is generated, clicking a controller causes no kill on the host.
    EXPECT_EQ(host.kills, 0);
    Job().ProgramGenerated = true;
    // Once a program is generated, a controller change kills it, clears ProgramGenerated and sets
    // the last host caption to "&Finish".
    options.ClickController(4);
    EXPECT_GE(host.kills, 1);
    EXPECT_FALSE(Job().ProgramGenerated);
    EXPECT_EQ(host.captions.last(), QStringLiteral("&Finish"));
    const int kills = host.kills;
    Job().ProgramGenerated = true;
    // Ticking Incremental after a generation also kills exactly once and writes CoordinatesType 1.
    options.SetIncrementalTicked(true);
    EXPECT_EQ(host.kills, kills + 1);
    EXPECT_EQ(OperationData().CoordinatesType(), 1);
}

} // namespace
} // namespace zq::test
