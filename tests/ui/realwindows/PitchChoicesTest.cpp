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
            for (int i = 1; i <= 3; ++i) {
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
        // The tooling step of a special standard shows the same unit beside the manual tool's Le
        // and D2.
        if (c.everyBox) {
            app.wizard->SetTab(4);
            ASSERT_EQ(app.wizard->Tab(), 4);
            for (const char* name : {"txtUM(4)", "txtUM(5)"}) {
                EXPECT_TRUE(app.Box(QString::fromLatin1(name))->isVisibleTo(app.wizard->Page(4))) << name;
                EXPECT_EQ(app.Box(QString::fromLatin1(name))->text(), unit) << name;
            }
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

// An external NPS thread typed with a pitch the standard does not list ("OTHER", then 20 threads
// per inch) is refused when its diameter is typed, in the user's language: plain box, the
// application's title. The same pitch on an internal thread, and a listed pitch, are silent.
TEST(PitchChoices, AnNpsPitchOutsideTheStandardIsRefusedInTheUsersLanguage)
{
    struct Case {
        const char* locale;
        int threadType;  // row of the thread type list: 0 internal, 2 external right hand
        const char* pitch;
        const char* message;  // nullptr: none
    };
    const Case cases[] = {
        {"en_US.UTF-8", 2, "20", "Incorrect pitch for NPS. You tried to use 20"},
        {"de_DE.UTF-8", 2, "20", "Falsche Steigung für NPS. Sie haben versucht zu verwenden: 20"},
        {"ja_JP.UTF-8", 2, "20", "NPS のピッチが正しくありません。入力されたピッチ: 20"},
        {"de_DE.UTF-8", 0, "20", nullptr},
        {"de_DE.UTF-8", 2, "14", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " type row " + std::to_string(c.threadType) + " pitch " + c.pitch);
        RealProgram app(c.locale);
        SaveSetting(kSpecialToolingKey, kSectionOptions, kSpecialToolingValue, QStringLiteral("1"));
        ASSERT_TRUE(app.Start());
        app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(c.threadType);
        app.next->click();
        ASSERT_EQ(app.wizard->Tab(), 1);
        auto* standards = app.Find<QListWidget>(QStringLiteral("lstStandard"));
        standards->setCurrentItem(standards->findItems(QStringLiteral("NPS"), Qt::MatchExactly).value(0));
        ASSERT_EQ(ThreadData().Standard(), QStringLiteral("NPS"));
        app.next->click();
        ASSERT_EQ(app.wizard->Tab(), 2);

        auto* pitch = app.Find<QComboBox>(QStringLiteral("cboPitch"));
        const QString typed = QString::fromLatin1(c.pitch);
        if (pitch->findText(typed) >= 0) {
            pitch->setCurrentIndex(pitch->findText(typed));
        } else {
            pitch->setCurrentIndex(pitch->findText(QStringLiteral("OTHER")));
            TypeInto(app.Box(QStringLiteral("txtPitch")), typed);
        }
        ASSERT_EQ(ThreadData().pitch(), typed);
        app.fixture.messages.messages.clear();
        TypeInto(app.Box(QStringLiteral("txtD0")), QStringLiteral("27"));
        const QList<RecordedMessage>& shown = app.fixture.messages.messages;
        if (!c.message) {
            EXPECT_TRUE(shown.isEmpty()) << shown.value(0).text.toStdString();
            continue;
        }
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(shown[0].icon, MessageIcon::None);
        EXPECT_EQ(shown[0].title, QString());
        // Nothing is milled from it: the diameters hold the mark of a thread without a formula.
        EXPECT_EQ(ThreadData().MinorDia(), 9999);
    }
}

} // namespace
} // namespace zq::test
