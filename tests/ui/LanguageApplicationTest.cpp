// Bringing the result windows into the current language, and the fonts of the system language.
#include "tests/ui/ResultViewsFixture.h"

#include "core/JobState.h"
#include "ui/main/ActionPanel.h"
#include "ui/main/LanguageApplication.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <stdexcept>

namespace zq::test {
namespace {

// Answers every number with a text that names it, so each caption shows where it came from.
class MarkingLanguageManager : public FakeLanguageManager {
public:
    // Example: id 1072 comes back as "<1072>", so each assertion shows which id a caption was
    // looked up by.
    QString GetStringByID(int id) override { return QStringLiteral("<%1>").arg(id); }
};

// A system language pack: its character set and name; an English pack cannot name itself.
class PackLanguageManager : public FakeLanguageManager {
public:
    // An empty name stands for an English pack. The charset is handed back unchanged.
    PackLanguageManager(int charset, QString name) : m_charset(charset), m_name(std::move(name)) {}
    int GetCharset() override { return m_charset; }
    QString GetLanguageName() override
    {
        // Throws instead of returning an empty name, so any path that asks an English pack for its
        // name ends the test with an exception.
        if (m_name.isEmpty())
            throw std::runtime_error("the pack has no language name");
        return m_name;
    }

private:
    int m_charset;
    QString m_name;
};

using LanguageApplicationTest = ResultViewsTest;

// Finds a child by object name. A missing child yields a marker text that names it, so the
// comparison fails with a readable value instead of dereferencing null.
QString ToolTip(QWidget* window, const char* name)
{
    QWidget* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
    return widget ? widget->toolTip() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

TEST_F(LanguageApplicationTest, EveryCaptionAndToolTipComesFromTheManagerInOrder)
{
    // A program is shown first, so the test can see ApplyLanguage replace the program view's
    // caption and text and clear ProgramGenerated.
    ShowProgram(QStringLiteral("O1000\r\nM30"), QStringLiteral("14093005"));
    MarkingLanguageManager marking;
    Job().LanguageManager = &marking;
    QStringList calls;
    LanguageTargets targets;
    targets.tree = tree.get();
    targets.programView = programView.get();
    // Each callback appends its name to calls, which records the order in which ApplyLanguage runs
    // them.
    targets.mainWindowTexts = [&] { calls << QStringLiteral("main"); };
    QStringList captionsAtWizard;
    targets.wizardTexts = [&] {
        // Both captions are captured at the moment the wizard callback runs, which tells which
        // window was rebuilt before it.
        captionsAtWizard << tree->windowTitle() << programView->windowTitle();
        calls << QStringLiteral("wizard");
    };
    targets.wizardToolTips = [&](bool on) { calls << (on ? QStringLiteral("tips on") : QStringLiteral("tips off")); };
    // Checked means the tool tip callback gets true and every control's tip is filled from the
    // manager.
    targets.toolTipsChecked = true;
    ApplyLanguage(targets);

    EXPECT_EQ(calls, (QStringList{"main", "wizard", "tips on"}));
    // The summary is rebuilt before the wizard's texts, the program view after them.
    EXPECT_EQ(captionsAtWizard, (QStringList{"<1072>", "CNC Program 14093005"}));
    EXPECT_EQ(tree->windowTitle(), QStringLiteral("<1072>"));
    EXPECT_EQ(programView->windowTitle(), QStringLiteral("<1058>"));
    EXPECT_EQ(programView->txtCNCProgram()->toPlainText(), QStringLiteral("<1285>"));
    EXPECT_FALSE(Job().ProgramGenerated);

    // Every node of the tree but the root shows its label in the current language, or a fixed key.
    const QStringList fixed{"EI", "RL", "Do", "Le", "L1", "D2", "D"};
    int nodes = 0;
    // The iterator visits every item, nested ones included. The key stored under KeyRole decides
    // which caption is expected.
    for (QTreeWidgetItemIterator it(tree->tree()); *it; ++it) {
        ++nodes;
        const QString key = (*it)->data(0, FrmTree::KeyRole).toString();
        // Key 1233 keeps a fixed English caption instead of a looked-up one.
        if (key == QStringLiteral("1233"))
            EXPECT_EQ((*it)->text(0), QStringLiteral("Ormath Thread Metric Data"));
        else if (fixed.contains(key))
            EXPECT_EQ((*it)->text(0), key);
        else
            EXPECT_EQ((*it)->text(0), QStringLiteral("<%1>").arg(key));
    }
    // The count guards the loop above, since a tree with too few nodes would pass every per-node
    // check.
    EXPECT_EQ(nodes, 54);

    EXPECT_EQ(ToolTip(tree.get(), "cmdActions_0"), QStringLiteral("<1160>"));
    EXPECT_EQ(ToolTip(tree.get(), "cmdActions_1"), QStringLiteral("<1151>"));
    EXPECT_EQ(ToolTip(tree.get(), "cmdActions_2"), QStringLiteral("<1142>"));
    EXPECT_EQ(ToolTip(tree.get(), "tvwFolders"), QStringLiteral("<1165>"));
    EXPECT_EQ(ToolTip(programView.get(), "cmdActions_0"), QStringLiteral("<1159>"));
    EXPECT_EQ(ToolTip(programView.get(), "cmdActions_1"), QStringLiteral("<1150>"));
    EXPECT_EQ(ToolTip(programView.get(), "cmdActions_2"), QStringLiteral("<1141>"));
    EXPECT_EQ(ToolTip(programView.get(), "txtCNCProgram"), QStringLiteral("<1170>"));

    // With the ToolTips item unchecked every tool tip is cleared.
    calls.clear();
    targets.toolTipsChecked = false;
    // Applying again with the box unchecked must also rerun both text callbacks, not only the
    // tips.
    ApplyLanguage(targets);
    EXPECT_EQ(calls, (QStringList{"main", "wizard", "tips off"}));
    for (const char* name : {"cmdActions_0", "cmdActions_1", "cmdActions_2", "tvwFolders"})
        EXPECT_EQ(ToolTip(tree.get(), name), QString()) << name;
    for (const char* name : {"cmdActions_0", "cmdActions_1", "cmdActions_2", "txtCNCProgram"})
        EXPECT_EQ(ToolTip(programView.get(), name), QString()) << name;
    // Restores the fixture's manager, so Job() does not keep pointing at the local one once it
    // goes out of scope.
    Job().LanguageManager = &language;
}

TEST_F(LanguageApplicationTest, MissingWindowsAreLeftOut)
{
    // Only the program view is set. The null tree and the empty callbacks must be skipped without
    // error.
    LanguageTargets targets;
    targets.programView = programView.get();
    ApplyLanguage(targets);
    // The program view still gets its caption from the fixture's manager, with no stamp since no
    // program was shown.
    EXPECT_EQ(programView->windowTitle(), QStringLiteral("CNC Program"));
}

// A window with one control of each kind the font rules know.
struct FontForm {
    // The form owns each control through Qt parenting, so destroying the struct deletes them. It
    // is declared first so it exists before the member initializers below pass its address.
    QWidget form;
    QLabel* label = new QLabel(QStringLiteral("label"), &form);
    QGroupBox* frame = new QGroupBox(&form);
    QPushButton* button = new QPushButton(&form);
    QTableWidget* grid = new QTableWidget(2, 2, &form);
    QTabWidget* tabs = new QTabWidget(&form);
};

int Charset(const QWidget* widget)
{
    // Reads the charset that ApplyLanguageFonts records as a dynamic property. An unset property
    // converts to 0.
    return widget->property("fontCharset").toInt();
}

TEST_F(LanguageApplicationTest, EnglishChangesNoFontName)
{
    // Charset 0 with no name: fonts and charset properties must stay as they were. Asking this
    // pack for its name would throw and fail the test.
    PackLanguageManager english(0, QString());
    Job().LanguageManager = &english;
    FontForm f;
    const QString labelFamily = f.label->font().family();
    const QString buttonFamily = f.button->font().family();
    ApplyLanguageFonts(&f.form);
    EXPECT_EQ(f.label->font().family(), labelFamily);
    EXPECT_EQ(f.button->font().family(), buttonFamily);
    for (QWidget* w : std::initializer_list<QWidget*>{f.label, f.frame, f.button, f.grid, f.tabs})
        EXPECT_EQ(Charset(w), 0);
    Job().LanguageManager = &language;
}

TEST_F(LanguageApplicationTest, KoreanGivesLabelsFramesGridHeadersAndTheTabControlTheirFont)
{
    // The Korean pack reports charset 0, so only its name selects the rules. Labels, frames, grid
    // headers and the tab control change family, while buttons keep theirs. Only the tab control
    // records charset 129.
    PackLanguageManager korean(0, QStringLiteral("Korean"));
    Job().LanguageManager = &korean;
    FontForm f;
    ApplyLanguageFonts(&f.form);
    const QString ms = QStringLiteral("MS Sans Serif");
    EXPECT_EQ(f.label->font().family(), ms);
    EXPECT_EQ(f.frame->font().family(), ms);
    EXPECT_EQ(f.grid->horizontalHeader()->font().family(), ms);
    EXPECT_EQ(f.tabs->font().family(), ms);
    EXPECT_NE(f.button->font().family(), ms);
    EXPECT_EQ(Charset(f.tabs), 129);
    EXPECT_EQ(Charset(f.label), 0);
    Job().LanguageManager = &language;
}

TEST_F(LanguageApplicationTest, JapaneseGivesEveryControlTheUnicodeFont)
{
    // With charset 128, SetUIStrings is expected to set the fonts on every child of both windows,
    // not only the captions.
    PackLanguageManager japanese(128, QStringLiteral("Japanese"));
    Job().LanguageManager = &japanese;
    programView->SetUIStrings();
    tree->SetUIStrings();
    // The program's text keeps its fixed-pitch family, so that its columns line up.
    auto* programText = programView->findChild<QWidget*>(QStringLiteral("txtCNCProgram"));
    ASSERT_NE(programText, nullptr);
    for (QWidget* window : std::initializer_list<QWidget*>{programView.get(), tree.get()}) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // Children of the program text, such as its viewport, count as part of it and keep the
            // fixed-pitch family too.
            const bool columns = control == programText || programText->isAncestorOf(control);
            EXPECT_EQ(control->font().family(), columns ? QStringLiteral("Courier New") : QStringLiteral("Arial Unicode MS"))
                << control->objectName().toStdString();
            // Every control, the program text included, records the pack's charset.
            EXPECT_EQ(Charset(control), 128) << control->objectName().toStdString();
        }
    }
    Job().LanguageManager = &language;
}

// The fonts chosen for a character set hold the glyphs of that language.
TEST_F(LanguageApplicationTest, JapaneseChineseKoreanAndRussianTextsHaveFontsThatHoldThem)
{
    // Each sample pairs a charset with a short text in the script that charset is meant for.
    struct Sample {
        int charset;
        const char* text;  // UTF-8
    };
    const Sample samples[] = {
        {128, "\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF\xE6\xA6\x82\xE8\xA6\x81"},  // Japanese
        {134, "\xE6\x95\xB0\xE6\x8D\xAE\xE6\x91\x98\xE8\xA6\x81"},              // Chinese
        {129, "\xEB\x8D\xB0\xEC\x9D\xB4\xED\x84\xB0 \xEC\x9A\x94\xEC\x95\xBD"}, // Korean
        {204, "\xD0\xA1\xD0\xB2\xD0\xBE\xD0\xB4\xD0\xBA\xD0\xB0"},              // Russian
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.charset);
        // FontFamiliesForCharset lists the installed families chosen for the charset. Only the
        // first is checked for glyphs.
        const QStringList families = FontFamiliesForCharset(sample.charset);
        // A missing font is a missing dependency (scripts/install-deps.sh installs the fonts):
        // it fails, it is never passed over.
        ASSERT_FALSE(families.isEmpty()) << "no font of this script is installed";
        const QFontMetrics metrics{QFont(families.first())};
        const QString text = QString::fromUtf8(sample.text);
        // toUcs4 yields whole code points, so a character outside the basic plane is checked as
        // one value. Spaces are skipped because they belong to no script.
        for (const uint ch : text.toUcs4()) {
            if (ch != ' ') {
                EXPECT_TRUE(metrics.inFontUcs4(ch)) << families.first().toStdString() << " lacks " << ch;
            }
        }
    }
}

} // namespace
} // namespace zq::test
