// The mosaic of the three child windows, in twips, and as the real main window shows it.
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/Settings.h"
#include "ui/main/ArrangeChildWindows.h"
#include "ui/common/DialogTwips.h"
#include "ui/main/MDIForm1.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using namespace zq;

namespace {

// The main window at load (11520 x 8300) with the designed children.
ChildLayout Designed()
{
    ChildLayout l;
    l.mainWidth = 11520;
    l.mainHeight = 8300;
    l.treeWidth = 3285;
    l.treeHeight = 5340;
    l.treeLeft = 55;
    l.treeTop = 66;
    l.wizardWidth = 6920;
    l.wizardHeight = 6200;
    l.programWidth = 6195;
    l.programHeight = 5385;
    l.programLeft = 1;
    l.programTop = 2;
    return l;
}

} // namespace

TEST(ArrangeChildWindows, DesignedWindowsFormTheMosaic)
{
    ChildLayout l = Designed();
    ArrangeChildLayout(l);
    EXPECT_EQ(l.mainWidth, 11520);
    EXPECT_EQ(l.mainHeight, 8300);
    EXPECT_EQ(l.treeLeft, 0);
    EXPECT_EQ(l.treeTop, 0);
    EXPECT_EQ(l.treeHeight, 8300 - 750);
    EXPECT_EQ(l.treeWidth, 3285);
    EXPECT_EQ(l.wizardLeft, 3285);
    EXPECT_EQ(l.wizardTop, 0);
    EXPECT_EQ(l.wizardWidth, 11520 - 3285 - 180);
    EXPECT_EQ(l.wizardHeight, 6200);
    // Under the wizard, overlapping its lower edge by 10 and 10 narrower.
    EXPECT_EQ(l.programLeft, 3285);
    EXPECT_EQ(l.programTop, 6200 - 10);
    EXPECT_EQ(l.programWidth, 11520 - 3285 - 180 - 10);
    EXPECT_EQ(l.programHeight, 8300 - 6200 - 750);
}

TEST(ArrangeChildWindows, EdgeCases)
{
    struct Case {
        const char* name;
        WindowState main, program;
        float mainWidth, mainHeight;
        // expected
        float width, height, treeHeight, wizardWidth, programTop, programHeight;
    };
    const Case cases[] = {
        // Minimized main window: nothing moves.
        {"minimized", WindowState::Minimized, WindowState::Normal, 11520, 8300, 11520, 8300, 5340, 6920, 2, 5385},
        // Program view maximized or minimized keeps its place and size.
        {"program maximized", WindowState::Normal, WindowState::Maximized, 11520, 8300, 11520, 8300, 7550, 8055, 2, 5385},
        {"program minimized", WindowState::Normal, WindowState::Minimized, 11520, 8300, 11520, 8300, 7550, 8055, 2, 5385},
        // Narrower than summary + 180: widened to wizard + summary + 180 first.
        {"narrow", WindowState::Normal, WindowState::Normal, 3000, 8300, 6920 + 3285 + 180, 8300, 7550, 6920, 6190, 1350},
        // Exactly wizard + 750 high: the program view gets height 0.
        {"exact height", WindowState::Normal, WindowState::Normal, 11520, 6950, 11520, 6950, 6200, 8055, 6190, 0},
        // Lower: the main window grows to wizard + 750, the second pass places the program view.
        {"low", WindowState::Normal, WindowState::Normal, 11520, 4000, 11520, 6950, 6200, 8055, 6190, 0},
        // Less than the reserve high: the summary gets no height, the arrangement goes on.
        {"very low", WindowState::Normal, WindowState::Normal, 11520, 500, 11520, 6950, 6200, 8055, 6190, 0},
    };
    for (const Case& c : cases) {
        ChildLayout l = Designed();
        l.mainState = c.main;
        l.programState = c.program;
        l.mainWidth = c.mainWidth;
        l.mainHeight = c.mainHeight;
        ArrangeChildLayout(l);
        EXPECT_EQ(l.mainWidth, c.width) << c.name;
        EXPECT_EQ(l.mainHeight, c.height) << c.name;
        EXPECT_EQ(l.treeHeight, c.treeHeight) << c.name;
        EXPECT_EQ(l.wizardWidth, c.wizardWidth) << c.name;
        EXPECT_EQ(l.programTop, c.programTop) << c.name;
        EXPECT_EQ(l.programHeight, c.programHeight) << c.name;
    }
}

TEST(ArrangeChildWindows, AfterStartUpTheChildrenFillTheClientAreaWithoutBeingCutOff)
{
    zq::test::StartUpFixture f;
    f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
    f.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
    auto session = f.Start();
    ASSERT_EQ(session->outcome, StartUpOutcome::Running);
    MDIForm1& main = *session->mainWindow;
    // The window opens at least at the designed size, large enough for the children it holds.
    EXPECT_GE(main.width(), TwipsToPx(11520, main.logicalDpiX()));
    EXPECT_GE(main.height(), TwipsToPx(8300, main.logicalDpiY()));
    main.Item(QStringLiteral("mnuWinCNC"))->trigger();  // show the program view too

    const QRect client = main.mdiArea()->viewport()->rect();
    const QRect tree = main.SubWindow(ChildRole::Tree)->geometry();
    const QRect wizard = main.SubWindow(ChildRole::Wizard)->geometry();
    const QRect program = main.SubWindow(ChildRole::ProgramView)->geometry();
    EXPECT_EQ(tree.topLeft(), QPoint(0, 0));
    EXPECT_EQ(wizard.top(), 0);
    EXPECT_EQ(wizard.left(), tree.width());
    EXPECT_EQ(program.left(), tree.width());
    EXPECT_LE(program.top(), wizard.bottom());
    EXPECT_GT(program.height(), 0);
    for (const QRect& child : {tree, wizard, program})
        EXPECT_TRUE(client.contains(child)) << child.x() << "," << child.y() << " " << child.width() << "x"
                                            << child.height() << " in " << client.width() << "x" << client.height();
    // The whole client area is used: summary to the bottom, wizard to the right.
    EXPECT_GE(tree.bottom(), client.bottom() - 1);
    EXPECT_GE(wizard.right(), client.right() - 1);
}

TEST(ArrangeChildWindows, ALowMainWindowGrowsSoTheWizardFits)
{
    zq::test::StartUpFixture f;
    f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
    f.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
    auto session = f.Start();
    MDIForm1& main = *session->mainWindow;
    main.resize(main.width(), 200);
    QCoreApplication::processEvents();
    const QRect client = main.mdiArea()->viewport()->rect();
    EXPECT_TRUE(client.contains(main.SubWindow(ChildRole::Wizard)->geometry()));
}
