// Options > Units of Measure and Options > Tooling on the running program: the items run the unit
// commands over the real main window, wizard and data summary.
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/JobState.h"
#include "core/Settings.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/main/MDIForm1.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAction>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

class UnitsMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
        f.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
        session = f.Start();
        ASSERT_EQ(session->outcome, StartUpOutcome::Running);
        main = session->mainWindow.get();
        wizard = qobject_cast<frmZQWizard*>(main->Child(ChildRole::Wizard).widget);
        ASSERT_NE(wizard, nullptr);
    }
    QString Box(const char* name) const
    {
        const auto* box = wizard->findChild<QLineEdit*>(QString::fromLatin1(name));
        return box ? box->text() : QStringLiteral("<none>");
    }
    bool Ticked(const char* name) const { return main->Item(QString::fromLatin1(name))->isChecked(); }
    QString RootText() const
    {
        const auto* tree = main->Child(ChildRole::Tree).widget->findChild<QTreeWidget*>();
        return tree && tree->topLevelItemCount() > 0 ? tree->topLevelItem(0)->text(0) : QString();
    }

    StartUpFixture f;
    ScopedDecimalSeparator point{QStringLiteral(".")};
    std::unique_ptr<ProgramSession> session;
    MDIForm1* main = nullptr;
    frmZQWizard* wizard = nullptr;
};

} // namespace

TEST_F(UnitsMenuTest, UnitsOfMeasureRewritesTheWizardAndKeepsTheRecordsExact)
{
    // A third of an inch has no exact binary value: a box that stored its rounded text back
    // would change it.
    const double length = 25.4 / 3;
    ThreadData().SetMajorDia(20.0);
    ThreadData().SetLength(length);
    ToolingData().SetD2(12.5);
    ToolingData().SetLe(length);

    main->Item("mnuOptionsUM(1)")->trigger();
    EXPECT_FALSE(Ticked("mnuOptionsUM(0)"));
    EXPECT_TRUE(Ticked("mnuOptionsUM(1)"));
    EXPECT_EQ(f.Setting(kSectionOptions, "UM"), "Inch");
    EXPECT_EQ(Job().MeasurementUnits, "Inch");
    EXPECT_EQ(Box("txtD0"), "0.7874");
    EXPECT_EQ(Box("txtLength"), "0.3333");
    EXPECT_EQ(Box("txtD2"), "0.4921");
    EXPECT_EQ(Box("txtLe"), "0.3333");
    EXPECT_EQ(Box("txtUM(1)"), "in");
    EXPECT_EQ(Box("txtUM(4)"), "in");  // beside the manual tool's Le and D2 on the tooling step
    EXPECT_EQ(Box("txtUM(5)"), "in");
    EXPECT_EQ(RootText(), "Ormath Thread Inch Data");
    EXPECT_EQ(ThreadData().MajorDia(), 20.0);
    EXPECT_EQ(ThreadData().Length(), length);

    main->Item("mnuOptionsUM(0)")->trigger();
    EXPECT_TRUE(Ticked("mnuOptionsUM(0)"));
    EXPECT_FALSE(Ticked("mnuOptionsUM(1)"));
    EXPECT_EQ(f.Setting(kSectionOptions, "UM"), "Metric");
    EXPECT_EQ(Job().MeasurementUnits, "Metric");
    EXPECT_EQ(Box("txtD0"), "20.");
    EXPECT_EQ(Box("txtLength"), "8.467");
    EXPECT_EQ(Box("txtD2"), "12.5");
    EXPECT_EQ(Box("txtUM(1)"), "mm");
    EXPECT_EQ(Box("txtUM(5)"), "mm");
    EXPECT_EQ(RootText(), "Ormath Thread Metric Data");
    // After metric -> inch -> metric every record value is bit-identical.
    EXPECT_EQ(ThreadData().MajorDia(), 20.0);
    EXPECT_EQ(ThreadData().Length(), length);
    EXPECT_EQ(ToolingData().D2(), 12.5);
    EXPECT_EQ(ToolingData().Le(), length);
    // At the first step the wizard stays where it is and nothing is said.
    EXPECT_EQ(wizard->Tab(), 0);
    EXPECT_TRUE(f.messages.messages.isEmpty());
}

TEST_F(UnitsMenuTest, TheUnitsAlreadyInForceAreWrittenAgainWithoutRewritingTheBoxes)
{
    ThreadData().SetMajorDia(20.0);
    auto* d0 = wizard->findChild<QLineEdit*>("txtD0");
    ASSERT_NE(d0, nullptr);
    d0->blockSignals(true);
    d0->setText("typed");
    d0->blockSignals(false);
    f.Set(kSectionOptions, "UM", "<cleared>");
    main->Item("mnuOptionsUM(0)")->trigger();
    EXPECT_EQ(f.Setting(kSectionOptions, "UM"), "Metric");
    EXPECT_TRUE(Ticked("mnuOptionsUM(0)"));
    EXPECT_FALSE(Ticked("mnuOptionsUM(1)"));
    EXPECT_EQ(Box("txtD0"), "typed");
}

TEST_F(UnitsMenuTest, ToolingItemsSetTheirTicksTheSettingAndTheToolingUnits)
{
    main->Item("mnuOToolingUM(1)")->trigger();
    EXPECT_FALSE(Ticked("mnuOToolingUM(0)"));
    EXPECT_TRUE(Ticked("mnuOToolingUM(1)"));
    EXPECT_EQ(f.Setting(kSectionOptions, "UMTooling"), "Inch");
    EXPECT_EQ(Job().ToolingUnits, "Inch");
    // The measurement units are left alone.
    EXPECT_TRUE(Ticked("mnuOptionsUM(0)"));
    EXPECT_EQ(Job().MeasurementUnits, "Metric");

    main->Item("mnuOToolingUM(0)")->trigger();
    EXPECT_TRUE(Ticked("mnuOToolingUM(0)"));
    EXPECT_FALSE(Ticked("mnuOToolingUM(1)"));
    EXPECT_EQ(f.Setting(kSectionOptions, "UMTooling"), "Metric");
    EXPECT_EQ(Job().ToolingUnits, "Metric");
    // Below the tooling step nothing more happens.
    EXPECT_EQ(wizard->Tab(), 0);
    EXPECT_TRUE(f.messages.messages.isEmpty());
}
