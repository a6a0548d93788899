// The standard and measurements steps driven through their widgets: lists, layouts, the Next
// rule, the messages of the inputs, the inch display and the materials grid.
#include "tests/ui/wizard/WizardTestSupport.h"

#include "core/JobState.h"
#include "core/Version.h"
#include "model/clsThread.h"
#include "ui/wizard/logic/MaterialsList.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

using namespace zq;
using namespace zq::test;

namespace {

class MeasurementsPageTest : public WizardTest {
protected:
    // Whether Next is enabled is how these tests see the step's Next rule: a refused or missing
    // input shows as a disabled button, not as a message.
    bool NextEnabled() const { return wizard->NextButton()->isEnabled(); }
    // Reads the standard list's texts in row order, so a test compares whole lists, order
    // included; the metric and inch lists differ only in order.
    QStringList StandardEntries() const
    {
        QStringList entries;
        QListWidget* list = List("lstStandard");
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        return entries;
    }
    // isHidden reads the widget's own hidden flag whether or not the wizard window is on screen;
    // isVisible would also need every parent shown.
    bool Shown(const char* name) const { return !Find<QWidget>(QString::fromLatin1(name))->isHidden(); }
    QString Caption(const char* name) const { return Find<QLabel>(QString::fromLatin1(name))->text(); }
    // Checks that exactly one message was raised since the last clear, with its text, icon and
    // title, then empties the recorder so the next check counts from zero; a failed ASSERT here
    // returns from this helper only.
    void ExpectOneMessage(const QString& text, MessageIcon icon, const QString& title)
    {
        ASSERT_EQ(notifier.messages.size(), 1) << text.toStdString();
        EXPECT_EQ(notifier.messages[0].text, text);
        EXPECT_EQ(notifier.messages[0].icon, icon);
        EXPECT_EQ(notifier.messages[0].title, title);
        notifier.messages.clear();
    }
};

} // namespace

TEST_F(MeasurementsPageTest, StandardListsByUnitsAndMode)
{
    const QStringList metric{"ISO Metric", "American UN", "American UNJ", "W (for BSW, BSP)", "British BSPT", "NPT",
                             "NPTF", "NPS", "Pg (DIN 40430)", "TR (Trapez DIN 103)", "ACME"};
    const QStringList inch{"American UN", "American UNJ", "ISO Metric", "NPT", "NPTF", "NPS", "Pg (DIN 40430)",
                           "W (for BSW, BSP)", "British BSPT", "ACME", "TR (Trapez DIN 103)"};
    // MakeWizard then Next leaves step 0 for step 1, the standard step, which chooses its first
    // row on entry.
    MakeWizard();
    Next();
    EXPECT_EQ(StandardEntries(), metric);
    EXPECT_EQ(List("lstStandard")->currentRow(), 0);
    // The thread stores the code "ISO", not the list text "ISO Metric".
    EXPECT_EQ(ThreadData().Standard(), QStringLiteral("ISO"));

    // The chosen standard survives a change of units.
    ChooseStandard(QStringLiteral("NPT"));
    // Units are changed back on step 0; entering step 1 again rebuilds its list in the new order.
    Back();
    Job().MeasurementUnits = kInch;
    Next();
    EXPECT_EQ(StandardEntries(), inch);
    // The chosen entry is found again by text: NPT moves from row 5 in the metric list to row 3 in
    // the inch list and stays selected.
    EXPECT_EQ(List("lstStandard")->currentItem()->text(), QStringLiteral("NPT"));

    Back();
    Job().SpecialToolingMode = true;
    Next();
    // Special-tooling mode appends the two OTHER entries after either unit's list.
    EXPECT_EQ(StandardEntries(), (inch + QStringList{"OTHER PARALLEL", "OTHER CONICAL"}));
    Back();
    Job().MeasurementUnits = kMetric;
    Next();
    EXPECT_EQ(StandardEntries(), (metric + QStringList{"OTHER PARALLEL", "OTHER CONICAL"}));
    ChooseStandard(QStringLiteral("OTHER PARALLEL"));
    // "OTHER PARALLEL" is stored as the code "OTHER".
    EXPECT_EQ(ThreadData().Standard(), QStringLiteral("OTHER"));
}

TEST_F(MeasurementsPageTest, TaperValueFollowsTheStandard)
{
    MakeWizard();
    Next();
    ChooseStandard(QStringLiteral("NPTF"));
    EXPECT_EQ(ThreadData().Standard(), QStringLiteral("NPTF"));
    // The job's taper changes as soon as the standard is chosen on step 1, before the measurements
    // step is entered.
    EXPECT_EQ(Job().TaperValue, 32);
    Next();  // the measurements step shows the taper when it is entered
    // A positive taper is shown with a space in the sign's place; the -1 further down shows its
    // minus there.
    EXPECT_EQ(Box("txtTaperValue")->text(), QStringLiteral(" 32"));
    Back();
    ChooseStandard(QStringLiteral("W (for BSW, BSP)"));
    EXPECT_EQ(ThreadData().Standard(), QStringLiteral("W"));
    // A parallel standard sets the taper to -1, which the step shows and leaves on the job
    // unchanged.
    EXPECT_EQ(Job().TaperValue, -1);
    Next();
    EXPECT_EQ(Box("txtTaperValue")->text(), QStringLiteral("-1"));
    EXPECT_EQ(Job().TaperValue, -1);
}

TEST_F(MeasurementsPageTest, PitchCarriedOverWhenTheNewListHasIt)
{
    MakeWizard();
    GoToMeasurements(QStringLiteral("American UN"));
    ChoosePitch(QStringLiteral("20"));
    Back();
    ChooseStandard(QStringLiteral("American UNJ"));  // the fixture's UNJ has no pitches
    Next();
    // With no pitches in UNJ's list, the 20 chosen under UN has nothing to match, so no entry is
    // selected.
    EXPECT_EQ(Combo("cboPitch")->currentIndex(), -1);
    Back();
    ChooseStandard(QStringLiteral("American UN"));
    // The thread follows at once (the summary shows it while step 1 is shown): no pitch, in
    // the standard's unit.
    EXPECT_EQ(ThreadData().pitch(), QString());
    EXPECT_EQ(ThreadData().PitchUM(), QStringLiteral("tpi"));
    Next();
    EXPECT_EQ(Combo("cboPitch")->currentIndex(), -1);  // nothing was chosen to carry over

    // Standards chosen one after another on step 1 carry the pitch from one to the next as
    // step 2 would have shown it: ISO's list drops 20, so the UN chosen after it has none.
    ChoosePitch(QStringLiteral("20"));
    Back();
    // ISO then UN, without entering step 2 between them, still drops the pitch: the carry-over
    // passes through ISO's list, which lacks 20.
    ChooseStandard(QStringLiteral("ISO Metric"));
    ChooseStandard(QStringLiteral("American UN"));
    Next();
    EXPECT_EQ(Combo("cboPitch")->currentIndex(), -1);
    // UN applied twice (step 1 entered twice) keeps it.
    ChoosePitch(QStringLiteral("20"));
    // Two Backs reach step 0; each Next then Back re-enters step 1 and applies UN again, which
    // keeps pitch 20.
    Back();
    Back();
    Next();
    Back();
    Next();
    EXPECT_EQ(ThreadData().Length(), 0);
    EXPECT_EQ(ThreadData().pitch(), QStringLiteral("20"));
    Next();
    // Step 2 selects the thread's 20 again on entry.
    ASSERT_EQ(wizard->Tab(), 2);
    EXPECT_EQ(Combo("cboPitch")->currentText(), QStringLiteral("20"));
    EXPECT_EQ(ThreadData().pitch(), QStringLiteral("20"));
}

TEST_F(MeasurementsPageTest, ParallelLayoutAndNextRule)
{
    MakeWizard();
    GoToMeasurements(QStringLiteral("ISO Metric"));
    // The ISO layout: pitch from a list, Do typed, no nominal-size list, no Di and no taper box.
    EXPECT_TRUE(Shown("cboPitch"));
    EXPECT_FALSE(Shown("txtPitch"));
    EXPECT_TRUE(Shown("txtD0"));
    EXPECT_FALSE(Shown("cboNTS"));
    EXPECT_TRUE(Shown("txtLength"));
    EXPECT_FALSE(Shown("txtDi"));
    EXPECT_FALSE(Shown("txtTaperValue"));
    EXPECT_EQ(Caption("lblDefn(4)"), QStringLiteral("Do"));
    EXPECT_EQ(Caption("lblDefn(1)"), QStringLiteral("Length"));
    // Do starts as zero written with the decimal separator, which the comma test below shows as
    // "0,".
    EXPECT_EQ(Box("txtD0")->text(), QStringLiteral("0."));
    EXPECT_EQ(Box("txtUM(0)")->text(), QStringLiteral("mm"));
    EXPECT_EQ(Box("txtUM(1)")->text(), QStringLiteral("mm"));
    // Next stays off until pitch, Do and Length are all set and nonzero; the steps below remove
    // one of them at a time.
    EXPECT_FALSE(NextEnabled());

    ChoosePitch(QStringLiteral("1.5"));
    EXPECT_FALSE(NextEnabled());
    Type("txtD0", QStringLiteral("10"));
    Type("txtLength", QStringLiteral("20"));
    EXPECT_TRUE(NextEnabled());
    // Typed values reach the thread at once as numbers, without pressing Next.
    EXPECT_EQ(ThreadData().MajorDia(), 10);
    EXPECT_EQ(ThreadData().Length(), 20);
    EXPECT_EQ(ThreadData().pitch(), QStringLiteral("1.5"));
    EXPECT_EQ(ThreadData().PitchUM(), QStringLiteral("mm"));

    // "0." parses as zero: Next goes off and the thread keeps the last stored 20.
    Type("txtLength", QStringLiteral("0."));
    EXPECT_FALSE(NextEnabled());
    EXPECT_EQ(ThreadData().Length(), 20);  // a zero is never stored
    Type("txtLength", QStringLiteral("20"));
    Type("txtD0", QStringLiteral("0"));
    EXPECT_FALSE(NextEnabled());
    Type("txtD0", QStringLiteral("10"));
    EXPECT_TRUE(NextEnabled());
    // An emptied box acts like a zero: Next off, stored Length untouched.
    Box("txtLength")->clear();
    EXPECT_FALSE(NextEnabled());
    EXPECT_EQ(ThreadData().Length(), 20);
    // None of these refusals raised a message.
    EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(MeasurementsPageTest, ZeroIsMissingInACommaLocale)
{
    // The separator is set before MakeWizard, so the wizard formats its first display with a
    // comma.
    ScopedDecimalSeparator comma(QStringLiteral(","));
    MakeWizard();
    GoToMeasurements(QStringLiteral("ISO Metric"));
    EXPECT_EQ(Box("txtD0")->text(), QStringLiteral("0,"));
    ChoosePitch(QStringLiteral("1.5"));
    // Under the comma separator "10,5" reads as 10.5.
    Type("txtD0", QStringLiteral("10,5"));
    Type("txtLength", QStringLiteral("20"));
    EXPECT_TRUE(NextEnabled());
    EXPECT_EQ(ThreadData().MajorDia(), 10.5);
    // Each spelling of zero disables Next; the streamed text names the spelling that failed.
    for (const char* zero : {"0,", "0", "0,0"}) {
        Type("txtD0", QString::fromLatin1(zero));
        EXPECT_FALSE(NextEnabled()) << zero;
    }
    Type("txtD0", QStringLiteral("10"));
    Type("txtLength", QStringLiteral("0,"));
    EXPECT_FALSE(NextEnabled());
    EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(MeasurementsPageTest, ConicalLayoutNeedsANominalSize)
{
    MakeWizard();
    // NPT's layout: a nominal-size list in Do's place and the pitch in tpi, with tooltips on the
    // captions.
    GoToMeasurements(QStringLiteral("NPT"));
    EXPECT_TRUE(Shown("cboNTS"));
    EXPECT_FALSE(Shown("txtD0"));
    EXPECT_TRUE(Shown("cboPitch"));
    EXPECT_FALSE(Shown("txtDi"));
    EXPECT_EQ(Caption("lblDefn(4)"), QStringLiteral("N.T.S."));
    EXPECT_EQ(Box("txtUM(0)")->text(), QStringLiteral("tpi"));
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lblDefn(0)"))->toolTip(), QStringLiteral("Define by threads per inch"));
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lblDefn(4)"))->toolTip(), QStringLiteral("Nominal Thread Size"));

    ChoosePitch(QStringLiteral("14"));
    QComboBox* sizes = Combo("cboNTS");
    // Pitch 14 offers two nominal sizes, 1/2 first.
    ASSERT_EQ(sizes->count(), 2);
    EXPECT_EQ(sizes->itemText(0), QStringLiteral("1/2"));
    Type("txtLength", QStringLiteral("12"));
    EXPECT_FALSE(NextEnabled());  // a length but no nominal size

    // Choosing 3/4 fills the length from the catalogue: the box and the thread both hold 13.86,
    // and with pitch and size chosen Next turns on.
    sizes->setCurrentIndex(1);
    EXPECT_EQ(ThreadData().NTS(), QStringLiteral("3/4"));
    EXPECT_EQ(Box("txtLength")->text(), QStringLiteral("13.86"));
    EXPECT_EQ(ThreadData().Length(), 13.86);
    EXPECT_TRUE(NextEnabled());

    // Another pitch keeps the position chosen in the list.
    ChoosePitch(QStringLiteral("18"));
    // Pitch 18 has one size and nothing selected; going back to 14 restores index 1, the 3/4,
    // without choosing it again.
    EXPECT_EQ(sizes->count(), 1);
    EXPECT_EQ(sizes->currentIndex(), -1);
    ChoosePitch(QStringLiteral("14"));
    EXPECT_EQ(sizes->currentIndex(), 1);
    EXPECT_TRUE(NextEnabled());
}

TEST_F(MeasurementsPageTest, SpecialStandardLayouts)
{
    Job().SpecialToolingMode = true;
    MakeWizard();
    // OTHER PARALLEL replaces the pitch list with a typed box, adds Di, and moves the Length
    // caption to lblDefn(5).
    GoToMeasurements(QStringLiteral("OTHER PARALLEL"));
    EXPECT_TRUE(Shown("txtPitch"));
    EXPECT_FALSE(Shown("cboPitch"));
    EXPECT_TRUE(Shown("txtD0"));
    EXPECT_TRUE(Shown("txtDi"));
    EXPECT_TRUE(Shown("txtLength"));
    EXPECT_FALSE(Shown("txtTaperValue"));
    EXPECT_EQ(Caption("lblDefn(1)"), QStringLiteral("Di"));
    EXPECT_EQ(Caption("lblDefn(5)"), QStringLiteral("Length"));
    EXPECT_EQ(Box("txtUM(0)")->text(), QStringLiteral("mm"));

    // Next needs the typed pitch, Do, Di, Length and a material.
    Type("txtPitch", QStringLiteral("1.5"));
    Type("txtDi", QStringLiteral("8"));  // Do still "0.": refused
    // Di is checked against Do as it is typed: 8 against Do 0 is refused with a critical message
    // and the box is reset to "0.".
    ExpectOneMessage(QStringLiteral("Di must be smaller then Do"), MessageIcon::Critical, QStringLiteral("Input Di"));
    EXPECT_EQ(Box("txtDi")->text(), QStringLiteral("0."));
    Type("txtD0", QStringLiteral("10"));
    EXPECT_EQ(ThreadData().MajorDia(), 10);
    Type("txtDi", QStringLiteral("8"));
    EXPECT_EQ(ThreadData().MinorDia(), 8);
    // Do and Di are in, but Next still waits for Length.
    EXPECT_FALSE(NextEnabled());
    Type("txtLength", QStringLiteral("15"));
    EXPECT_TRUE(NextEnabled());
    EXPECT_TRUE(notifier.messages.isEmpty());

    Back();
    ChooseStandard(QStringLiteral("OTHER CONICAL"));
    Next();
    EXPECT_TRUE(Shown("txtTaperValue"));
    EXPECT_TRUE(Shown("txtDi"));
    // OTHER CONICAL sets the taper to 32 and shows the taper box along with Di.
    EXPECT_EQ(Box("txtTaperValue")->text(), QStringLiteral(" 32"));
    Type("txtD0", QStringLiteral("10"));
    // 12 exceeds Do 10, so Di is refused as before.
    Type("txtDi", QStringLiteral("12"));
    ExpectOneMessage(QStringLiteral("Di must be smaller then Do"), MessageIcon::Critical, QStringLiteral("Input Di"));
    EXPECT_EQ(Box("txtDi")->text(), QStringLiteral("0."));
    Type("txtDi", QStringLiteral("8"));
    EXPECT_EQ(ThreadData().MinorDia(), 8);

    // A taper value that is not above 0 keeps the wizard on the step, in both directions.
    Type("txtTaperValue", QStringLiteral("0"));
    // With the taper at 0, Back is refused like Next: the tab stays 2 and one critical message
    // appears under the product name.
    Type("txtPitch", QStringLiteral("2"));
    Type("txtLength", QStringLiteral("15"));
    Back();
    EXPECT_EQ(wizard->Tab(), 2);
    ExpectOneMessage(QStringLiteral("Taper value should be more than zero."), MessageIcon::Critical, GetProductName());
    Type("txtTaperValue", QStringLiteral("16"));
    // Typing 16 updates the job's taper at once, and Back then leaves for step 1.
    EXPECT_EQ(Job().TaperValue, 16);
    Back();
    EXPECT_EQ(wizard->Tab(), 1);
}

TEST_F(MeasurementsPageTest, MessagesOfTheMajorDiameter)
{
    Job().SpecialToolingMode = true;
    MakeWizard();
    GoToMeasurements(QStringLiteral("ISO Metric"));

    // No pitch chosen: 1096, the Do box emptied.
    Type("txtD0", QStringLiteral("10"));
    ExpectOneMessage(QStringLiteral("First choose a pitch!"), MessageIcon::Exclamation, QString());
    EXPECT_EQ(Box("txtD0")->text(), QString());

    // A chosen pitch entry whose number is 0: 1096, the text stays.
    {
        // The blocker keeps the combo silent while the extra "0" entry is added, so adding it
        // emits no signal; its scope ends before ChoosePitch selects it.
        const QSignalBlocker quiet(Combo("cboPitch"));
        Combo("cboPitch")->addItem(QStringLiteral("0"));
    }
    ChoosePitch(QStringLiteral("0"));
    Type("txtD0", QStringLiteral("10"));
    ExpectOneMessage(QStringLiteral("First choose a pitch!"), MessageIcon::Exclamation, QString());
    // Unlike the first case the typed text stays, and Next stays off.
    EXPECT_EQ(Box("txtD0")->text(), QStringLiteral("10"));
    EXPECT_FALSE(NextEnabled());

    // "OTHER" on a parallel standard: the typed-pitch box takes the list's place.
    ChoosePitch(QStringLiteral("OTHER"));
    EXPECT_TRUE(Shown("txtPitch"));
    EXPECT_FALSE(Shown("cboPitch"));
    Type("txtD0", QStringLiteral("12"));
    ExpectOneMessage(QStringLiteral("First insert a pitch!"), MessageIcon::Exclamation, QString());
    // Do is reset to "0." here, not emptied as in the first case.
    EXPECT_EQ(Box("txtD0")->text(), QStringLiteral("0."));

    Box("txtPitch")->clear();
    Type("txtD0", QStringLiteral("12"));
    // An empty typed-pitch box gives another text and the product name as title, but Do is reset
    // the same way.
    ExpectOneMessage(QStringLiteral("Insert the Pitch First"), MessageIcon::Exclamation, GetProductName());
    EXPECT_EQ(Box("txtD0")->text(), QStringLiteral("0."));

    // With a typed pitch Next depends on Do, Length and the material only.
    Type("txtPitch", QStringLiteral("1.25"));
    Type("txtD0", QStringLiteral("12"));
    Type("txtLength", QStringLiteral("10"));
    EXPECT_TRUE(NextEnabled());
    EXPECT_TRUE(notifier.messages.isEmpty());

    // A lone separator is an entry just begun: nothing stored, no message.
    Type("txtD0", QStringLiteral("."));
    Type("txtLength", QStringLiteral("."));
    Type("txtPitch", QStringLiteral("."));
    EXPECT_TRUE(notifier.messages.isEmpty());
    // Length keeps the last stored 10.
    EXPECT_EQ(ThreadData().Length(), 10);
}

TEST_F(MeasurementsPageTest, OtherPitchOnAConicalStandard)
{
    Job().SpecialToolingMode = true;
    MakeWizard();
    GoToMeasurements(QStringLiteral("NPT"));
    ChoosePitch(QStringLiteral("OTHER"));
    // OTHER is refused on a conical standard with an information message.
    ExpectOneMessage(QStringLiteral("This function doesn't exist in conical tools"), MessageIcon::Information,
                     QStringLiteral("OTHER Function"));
    // The list is left with nothing selected and OTHER still among its entries.
    EXPECT_EQ(Combo("cboPitch")->currentIndex(), -1);
    EXPECT_EQ(Combo("cboPitch")->count(), 3);  // 18, 14 and OTHER again
}

TEST_F(MeasurementsPageTest, InchDisplay)
{
    Job().MeasurementUnits = kInch;
    // Both the job's units and the host's inch flag are set before the wizard is built.
    host.inch = true;
    MakeWizard();
    GoToMeasurements(QStringLiteral("ISO Metric"));
    ChoosePitch(QStringLiteral("1.5"));
    Type("txtD0", QStringLiteral("1"));
    // Inches typed are stored in millimetres: 1 in gives 25.4, 2 in gives 50.8.
    EXPECT_EQ(ThreadData().MajorDia(), 25.4);
    Type("txtLength", QStringLiteral("2"));
    EXPECT_EQ(ThreadData().Length(), 50.8);
    EXPECT_EQ(Box("txtUM(1)")->text(), QStringLiteral("in"));

    Back();
    // 17.4625 mm is exactly 0.6875 in (0.6875 x 25.4), so the four-decimal display loses nothing
    // and the stored millimetres stay as set.
    ThreadData().SetLength(17.4625);
    Next();
    // Do 25.4 mm is a whole inch, shown with just the separator after the 1.
    EXPECT_EQ(Box("txtD0")->text(), QStringLiteral("1."));
    EXPECT_EQ(Box("txtLength")->text(), QStringLiteral("0.6875"));
    EXPECT_DOUBLE_EQ(ThreadData().Length(), 17.4625);
}

TEST_F(MeasurementsPageTest, MetricEntryRoundsTheShownLength)
{
    MakeWizard();
    GoToMeasurements(QStringLiteral("ISO Metric"));
    ChoosePitch(QStringLiteral("1.5"));
    Type("txtD0", QStringLiteral("16"));
    Type("txtLength", QStringLiteral("5"));
    Back();
    ThreadData().SetLength(12.3456);
    Next();
    // In metric the length shows with three decimals, 12.3456 as 12.346, and re-entering the step
    // stores that shown value back on the thread.
    EXPECT_EQ(Box("txtLength")->text(), QStringLiteral("12.346"));
    EXPECT_EQ(ThreadData().Length(), 12.346);
}

TEST_F(MeasurementsPageTest, MaterialsGridInEnglish)
{
    MakeWizard();
    QTableWidget* grid = Find<QTableWidget>(QStringLiteral("gridMaterials"));
    // Six material rows: group letter in column 0, name in column 1.
    ASSERT_EQ(grid->rowCount(), 6);
    ASSERT_EQ(grid->columnCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("P"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Unalloyed steel"));
    EXPECT_EQ(grid->item(4, 1)->text(), QStringLiteral("Aluminium alloys"));
    // Rows that share a group letter are merged: P over rows 0 and 1, M alone on row 2, N over
    // rows 4 and 5.
    EXPECT_EQ(grid->rowSpan(0, 0), 2);  // P
    EXPECT_EQ(grid->rowSpan(2, 0), 1);  // M
    EXPECT_EQ(grid->rowSpan(4, 0), 2);  // N
    EXPECT_EQ(grid->item(0, 1)->background().color(), QColor(192, 192, 255));
    EXPECT_EQ(grid->item(2, 1)->background().color(), QColor(255, 255, 192));
    EXPECT_EQ(grid->item(3, 1)->background().color(), QColor(255, 192, 192));
    EXPECT_EQ(grid->item(5, 0)->background().color(), QColor(255, 192, 255));
    // Row 4 is chosen at the start; its name is bold and the thread holds that name.
    EXPECT_EQ(wizard->MaterialRow(), 4);
    EXPECT_TRUE(grid->item(4, 1)->font().bold());
    EXPECT_EQ(ThreadData().Material(), QStringLiteral("Aluminium alloys"));

    // A click on a group letter chooses the material of that row.
    grid->setCurrentCell(2, 0);
    emit grid->cellClicked(2, 0);
    EXPECT_EQ(wizard->MaterialRow(), 2);
    EXPECT_TRUE(grid->item(2, 1)->font().bold());
    // Only the name column turns bold, and the row chosen before loses its bold.
    EXPECT_FALSE(grid->item(2, 0)->font().bold());
    EXPECT_FALSE(grid->item(4, 1)->font().bold());
    EXPECT_EQ(ThreadData().Material(), QStringLiteral("Stainless steel"));
    // MaterialNameById reads the catalogue by id: id 3 gives the name with its group code in
    // front, an unknown id gives an empty string.
    EXPECT_EQ(MaterialNameById(Job().CatalogueDatabase, 3), QStringLiteral("M1 Stainless steel"));
    EXPECT_EQ(MaterialNameById(Job().CatalogueDatabase, 99), QString());
}

TEST_F(MeasurementsPageTest, MaterialsGridInAnotherLanguageKeepsTheRow)
{
    MakeWizard();
    // The German manager is installed after the wizard is built; SetUIStrings then re-reads every
    // text in place.
    FakeLanguageManager german(QStringLiteral("de-"), 1031);
    Job().LanguageManager = &german;
    Job().UseLocalLanguage = true;
    wizard->SetUIStrings();
    QTableWidget* grid = Find<QTableWidget>(QStringLiteral("gridMaterials"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Unlegierter Stahl"));
    EXPECT_EQ(grid->item(5, 1)->text(), QStringLiteral("Copper alloys"));  // no German name
    // The chosen row stays 4 through the language change, and the thread's material follows into
    // the new language.
    EXPECT_EQ(wizard->MaterialRow(), 4);
    EXPECT_TRUE(grid->item(4, 1)->font().bold());
    EXPECT_EQ(ThreadData().Material(), QStringLiteral("Aluminiumlegierungen"));
    // Puts back the fixture's English manager, since the German one is local to this test and goes
    // away when it returns.
    Job().LanguageManager = &m_english;
}

TEST_F(MeasurementsPageTest, ShortAndEmptyMaterialLists)
{
    // Deleted before MakeWizard: with ids 1 to 3 left, the starting choice falls to the last row,
    // index 2.
    m_db->Execute(QStringLiteral("DELETE FROM Materials WHERE ID > 3"));
    MakeWizard();
    EXPECT_EQ(wizard->MaterialRow(), 2);  // the last row of a shorter list
    EXPECT_EQ(ThreadData().Material(), QStringLiteral("Stainless steel"));

    // FillList rebuilds the grid from the empty table and leaves no row chosen (-1).
    m_db->Execute(QStringLiteral("DELETE FROM Materials"));
    wizard->FillList();
    EXPECT_EQ(wizard->MaterialRow(), -1);
    GoToMeasurements(QStringLiteral("ISO Metric"));
    ChoosePitch(QStringLiteral("1.5"));
    Type("txtD0", QStringLiteral("16"));
    Type("txtLength", QStringLiteral("20"));
    // All measurements are in, but with no material Next stays off.
    EXPECT_FALSE(NextEnabled());
}

// A taper all but flat: one pitch down, the thread's diameter would be kilometres across, where
// Finish's entry-arc fit would step for hours. Leaving the step is refused in both directions with
// the taper message; an ordinary taper then lets the wizard go on.
TEST_F(MeasurementsPageTest, TaperTooSmallForTheThreadKeepsTheWizardOnTheStep)
{
    Job().SpecialToolingMode = true;
    MakeWizard();
    GoToMeasurements(QStringLiteral("OTHER CONICAL"));
    Type("txtPitch", QStringLiteral("1.5"));
    Type("txtD0", QStringLiteral("30"));
    Type("txtDi", QStringLiteral("28"));
    Type("txtLength", QStringLiteral("15"));
    // Drops any message from the entries above so ExpectOneMessage counts only the taper messages.
    notifier.messages.clear();
    const QString tooSmall = QStringLiteral(
        "Taper value is too small: the thread's diameter at its bottom would be larger than any program can hold.");
    for (const char* taper : {"0.000000001", "0.000000000001"}) {
        SCOPED_TRACE(taper);
        Type("txtTaperValue", QString::fromLatin1(taper));
        // Both tiny values are stored as positive and Next is enabled: the check is made only when
        // the step is left.
        EXPECT_GT(Job().TaperValue, 0);
        EXPECT_TRUE(NextEnabled());
        // Next and Back are each refused with the same critical message, the tab staying 2.
        Next();
        EXPECT_EQ(wizard->Tab(), 2);
        ExpectOneMessage(tooSmall, MessageIcon::Critical, GetProductName());
        Back();
        EXPECT_EQ(wizard->Tab(), 2);
        ExpectOneMessage(tooSmall, MessageIcon::Critical, GetProductName());
    }
    Type("txtTaperValue", QStringLiteral("16"));
    Next();
    // An ordinary taper passes the check and Next reaches step 3.
    EXPECT_EQ(wizard->Tab(), 3);
    EXPECT_TRUE(notifier.messages.isEmpty());
}

// Choosing a standard on step 1 fills step 2's pitch list and pitch unit at once, from the
// catalogue: "OTHER" ends every list in special-tooling mode, the special standards list only it
// and take the job's length unit.
TEST_F(MeasurementsPageTest, ChoosingAStandardFillsThePitchListAndItsUnit)
{
    // Each case sets mode and units, builds a fresh wizard, chooses the entry on step 1 and reads
    // step 2's pitch list and unit box.
    struct Case {
        bool special;
        bool inch;
        const char* entry;
        QStringList pitches;
        const char* unit;
    };
    const Case cases[] = {
        {false, false, "ISO Metric", {"1", "1.5", "2"}, "mm"},
        {false, true, "NPT", {"18", "14"}, "tpi"},
        {true, false, "American UN", {"16", "20", "OTHER"}, "tpi"},
        {true, false, "American UNJ", {"OTHER"}, "tpi"},  // no pitches in the catalogue
        {true, false, "OTHER PARALLEL", {"OTHER"}, "mm"},
        {true, true, "OTHER CONICAL", {"OTHER"}, "in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Set before each fresh wizard so a case does not depend on the one before it.
        Job().SpecialToolingMode = c.special;
        Job().MeasurementUnits = c.inch ? kInch : kMetric;
        host.inch = c.inch;
        MakeWizard();
        Next();
        ChooseStandard(QString::fromLatin1(c.entry));
        Next();
        ASSERT_EQ(wizard->Tab(), 2);
        QComboBox* pitch = Combo("cboPitch");
        QStringList shown;
        for (int i = 0; i < pitch->count(); ++i)
            shown << pitch->itemText(i);
        EXPECT_EQ(shown, c.pitches);
        // Filling the list selects no pitch.
        EXPECT_EQ(pitch->currentIndex(), -1);
        EXPECT_EQ(Box("txtUM(0)")->text(), QString::fromLatin1(c.unit));
        // The box carries the unit code as a property apart from its text; here both agree, while
        // a translated unit word differs.
        EXPECT_EQ(Box("txtUM(0)")->property("unitCode").toString(), QString::fromLatin1(c.unit));
    }
}

// The special standards put the job's length unit beside every box, in the language's own word,
// with the unit code beside it: the typed pitch is read in that unit.
TEST_F(MeasurementsPageTest, SpecialStandardsShowTheLengthUnitInTheLanguageBesideEveryBox)
{
    // The Russian manager is set before MakeWizard so the wizard's texts come from it from the
    // start.
    FakeLanguageManager russian(QStringLiteral("ru-"), 1049);
    Job().LanguageManager = &russian;
    Job().SpecialToolingMode = true;
    Job().MeasurementUnits = kInch;
    host.inch = true;
    MakeWizard();
    Next();
    ChooseStandard(QStringLiteral("OTHER PARALLEL"));
    Next();
    ASSERT_EQ(wizard->Tab(), 2);
    for (const char* box : {"txtUM(0)", "txtUM(1)", "txtUM(2)", "txtUM(3)"}) {
        SCOPED_TRACE(box);
        // The shown text comes from the language manager, while the property keeps the code "in".
        EXPECT_EQ(Box(box)->text(), QStringLiteral("ru-1294"));
        EXPECT_EQ(Box(box)->property("unitCode").toString(), QStringLiteral("in"));
    }
    Type("txtPitch", QStringLiteral("0.0625"));
    EXPECT_EQ(ThreadData().PitchUM(), QStringLiteral("in"));
    // The typed pitch is read in the box's unit: 0.0625 in x 25.4 = 1.5875 mm.
    EXPECT_DOUBLE_EQ(ThreadData().PitchMM(), 1.5875);
    // Puts back the fixture's English manager before the local Russian one goes away.
    Job().LanguageManager = &m_english;
}

// A catalogue that cannot be read stops the choice of a standard where it failed: the thread
// holds the entry chosen and the rest of the choice (the taper value, the cleared measurements)
// is not made.
TEST_F(MeasurementsPageTest, AnUnreadableCatalogueStopsTheStandardChoiceWhereItFailed)
{
    MakeWizard();
    Next();
    ChooseStandard(QStringLiteral("NPT"));
    // Baseline: NPT sets taper 32 and gives two pitches.
    ASSERT_EQ(Job().TaperValue, 32);
    Next();
    ASSERT_EQ(Combo("cboPitch")->count(), 2);
    Back();
    // With no catalogue, reading it fails during the next choice.
    Job().CatalogueDatabase = nullptr;
    ChooseStandard(QStringLiteral("ISO Metric"));
    // The thread holds the list text, where a successful choice stores a code such as "ISO".
    EXPECT_EQ(ThreadData().Standard(), QStringLiteral("ISO Metric"));
    // The taper keeps NPT's 32, and the failure raised no message.
    EXPECT_EQ(Job().TaperValue, 32);
    EXPECT_TRUE(notifier.messages.isEmpty());
    // Restores the fixture's database for the rest of the fixture's life.
    Job().CatalogueDatabase = m_db.get();
}
