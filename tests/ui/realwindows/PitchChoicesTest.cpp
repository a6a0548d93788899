// The standard step and the measurements step as start-up builds them, on the shipped catalogue:
// the pitch list and the unit boxes a chosen standard brings, in special-tooling mode too, and
// the Next button that waits for a thread type.
#include "tests/ui/realwindows/RealWindows.h"

#include "core/Settings.h"
#include "model/clsThread.h"
#include "ui/wizard/frmZQWizard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zq::test {
namespace {

QStringList Entries(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

TEST(PitchChoices, TheChosenStandardBringsItsPitchesAndUnitToTheMeasurementsStep)
{
    struct Case {
        bool special;
        bool inch;
        const char* entry;
        QStringList pitches;
        // The unit beside the pitch, and beside every length box when `everyBox`.
        const char* unit;
        bool everyBox;
    };
    const Case cases[] = {
        {false, false, "NPT", {"27", "18", "14", "11.5", "8"}, "tpi", false},
        {true, false, "NPT", {"27", "18", "14", "11.5", "8", "OTHER"}, "tpi", false},
        {true, true, "Pg (DIN 40430)", {"1.27", "1.41", "1.588", "OTHER"}, "mm", false},
        {true, true, "OTHER PARALLEL", {"OTHER"}, "in", true},
        {true, false, "OTHER CONICAL", {"OTHER"}, "mm", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + (c.special ? " special tooling" : "") + (c.inch ? " inch" : " metric"));
        RealProgram app;
        app.fixture.Set(kSectionOptions, QStringLiteral("UM"), c.inch ? QStringLiteral("Inch") : QStringLiteral("Metric"));
        if (c.special)
            SaveSetting(kSpecialToolingKey, kSectionOptions, kSpecialToolingValue, QStringLiteral("1"));
        ASSERT_TRUE(app.Start());
        app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
        app.next->click();
        ASSERT_EQ(app.wizard->Tab(), 1);
        auto* standards = app.Find<QListWidget>(QStringLiteral("lstStandard"));
        const QList<QListWidgetItem*> found = standards->findItems(QString::fromLatin1(c.entry), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        standards->setCurrentItem(found.first());
        app.next->click();
        ASSERT_EQ(app.wizard->Tab(), 2);

        auto* pitch = app.Find<QComboBox>(QStringLiteral("cboPitch"));
        EXPECT_EQ(Entries(pitch), c.pitches);
        EXPECT_EQ(pitch->currentIndex(), -1);
        const QString unit = QString::fromLatin1(c.unit);
        EXPECT_EQ(app.Box(QStringLiteral("txtUM(0)"))->text(), unit);
        if (c.everyBox) {
            for (int i = 1; i <= 5; ++i) {
                const QString name = QStringLiteral("txtUM(%1)").arg(i);
                EXPECT_EQ(app.Box(name)->text(), unit) << name.toStdString();
            }
        }
        // The unit beside the pitch is the unit the thread's pitch is read in.
        if (c.pitches.size() > 1) {
            pitch->setCurrentIndex(0);
            EXPECT_EQ(ThreadData().PitchUM(), unit);
        } else {
            TypeInto(app.Box(QStringLiteral("txtPitch")), QStringLiteral("2"));
            EXPECT_EQ(ThreadData().PitchUM(), unit);
        }
    }
}

// Without a thread type no step can go on: Next stays disabled, whatever a step asks, until a
// type is chosen again.
TEST(PitchChoices, AnEmptyThreadTypeLeavesNextDisabled)
{
    RealProgram app;
    ASSERT_TRUE(app.Start());
    // Start-up chooses the first thread type; Next leads on.
    EXPECT_EQ(ThreadData().EI(), QStringLiteral("I"));
    ASSERT_TRUE(app.next->isEnabled());
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 1);

    ThreadData().SetEI(QString());
    auto* standards = app.Find<QListWidget>(QStringLiteral("lstStandard"));
    standards->setCurrentItem(standards->findItems(QStringLiteral("NPT"), Qt::MatchExactly).value(0));
    ASSERT_EQ(ThreadData().Standard(), QStringLiteral("NPT"));
    EXPECT_FALSE(app.next->isEnabled());

    app.back->click();
    ASSERT_EQ(app.wizard->Tab(), 0);
    EXPECT_FALSE(app.next->isEnabled());
    app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(2);
    EXPECT_EQ(ThreadData().EI(), QStringLiteral("E"));
    EXPECT_TRUE(app.next->isEnabled());
    app.next->click();
    EXPECT_EQ(app.wizard->Tab(), 1);
    EXPECT_TRUE(app.next->isEnabled());
}

} // namespace
} // namespace zq::test
