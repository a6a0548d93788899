// The operation step's entry check of a tool described by hand, on the job's records: a tool that
// needs no check passes untouched, a usable one is stored again from the boxes, a failing one
// stores nothing.
#include "tests/ui/steps/StepsTestSupport.h"

#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/logic/ManualToolCheck.h"

namespace zq::test {
namespace {

class ManualToolOnEntryTest : public StepsTest {
protected:
    void SetUp() override
    {
        StepsTest::SetUp();
        // An earlier catalogue tool the records still hold.
        ToolingData().SetHolder(QStringLiteral("ZH12-2"));
        ToolingData().SetInsert(QStringLiteral("ZI1.5ISO"));
        ToolingData().SetD2(12);
        ToolingData().SetLe(20);
        ToolingData().SetNumberOfInserts(1);
    }
    static ManualToolOnEntry Boxes(const char* d2, const char* le, const char* flutes)
    {
        ManualToolOnEntry entry;
        entry.pitchListText = QStringLiteral("1.5");
        entry.minorDiaText = QStringLiteral("14");
        entry.fieldsShown = true;
        entry.boxes.cutterName = QStringLiteral("My cutter");
        entry.boxes.insertName = QStringLiteral("My insert");
        entry.boxes.d2 = QString::fromLatin1(d2);
        entry.boxes.le = QString::fromLatin1(le);
        entry.boxes.flutes = QString::fromLatin1(flutes);
        return entry;
    }
    static void ExpectEarlierTool()
    {
        const clsTooling& tooling = ToolingData();
        EXPECT_EQ(tooling.Holder(), QStringLiteral("ZH12-2"));
        EXPECT_EQ(tooling.Insert(), QStringLiteral("ZI1.5ISO"));
        EXPECT_EQ(tooling.D2(), 12.0);
        EXPECT_EQ(tooling.Le(), 20.0);
        EXPECT_EQ(tooling.NumberOfInserts(), 1);
    }
};

TEST_F(ManualToolOnEntryTest, ACatalogueToolNeedsNoCheck)
{
    SetThread(QStringLiteral("I"), QStringLiteral("ISO"), QStringLiteral("1.5"), QStringLiteral("mm"));
    ManualToolOnEntry entry = Boxes("", "", "");  // boxes left empty: never read
    entry.fieldsShown = false;
    EXPECT_TRUE(CheckAndStoreManualTool(entry).ok());
    ExpectEarlierTool();
}

TEST_F(ManualToolOnEntryTest, AUsableToolIsStoredFromTheBoxes)
{
    SetThread(QStringLiteral("I"), QStringLiteral("ISO"), QStringLiteral("1.5"), QStringLiteral("mm"));
    ThreadData().SetMinorDia(14);
    EXPECT_TRUE(CheckAndStoreManualTool(Boxes("8", "12", "2")).ok());
    const clsTooling& tooling = ToolingData();
    EXPECT_EQ(tooling.Holder(), QStringLiteral("My cutter"));
    EXPECT_EQ(tooling.Insert(), QStringLiteral("My insert"));
    EXPECT_EQ(tooling.D2(), 8.0);
    EXPECT_EQ(tooling.Le(), 12.0);
    EXPECT_EQ(tooling.NumberOfInserts(), 2);
}

TEST_F(ManualToolOnEntryTest, AFailingToolStoresNothing)
{
    SetThread(QStringLiteral("I"), QStringLiteral("ISO"), QStringLiteral("1.5"), QStringLiteral("mm"));
    ThreadData().SetMinorDia(14);
    const struct {
        const char* d2;
        const char* le;
        int text;
    } cases[] = {
        {"8", "0", 1144},   // no effective length
        {"8", "1", 1123},   // shorter than the pitch
        {"15", "12", 1071}, // wider than the bore
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckAndStoreManualTool(Boxes(c.d2, c.le, "2")).textId, c.text) << c.d2 << " " << c.le;
        ExpectEarlierTool();
    }
}

} // namespace
} // namespace zq::test
