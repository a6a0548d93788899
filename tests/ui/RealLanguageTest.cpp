// The result windows in the languages of the shipped language packs.
#include "tests/ui/ResultViewsFixture.h"

#include "core/JobState.h"
#include "localization/LanguageManagerFactory.h"
#include "ui/main/LanguageApplication.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QPrinter>
#include <QTimer>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <map>

namespace zq::test {
namespace {

// Sets LC_ALL for the lifetime of the object.
class ScopedLcAll {
public:
    // Remembers whether LC_ALL was set at all, not only its value. The destructor can then unset
    // it instead of leaving an empty value behind.
    explicit ScopedLcAll(const QByteArray& value)
        : m_previous(qEnvironmentVariableIsSet("LC_ALL") ? std::optional(qgetenv("LC_ALL")) : std::nullopt)
    {
        qputenv("LC_ALL", value);
    }
    ~ScopedLcAll()
    {
        // Restores the earlier value, or removes the variable if there was none, so later tests
        // see the environment they started with.
        if (m_previous)
            qputenv("LC_ALL", *m_previous);
        else
            qunsetenv("LC_ALL");
    }

private:
    std::optional<QByteArray> m_previous;
};

// Whether some font the widget may draw with holds every character of the text.
bool Renders(const QWidget* widget, const QString& text)
{
    // Starts from the font's families and adds Qt's substitutes for each one. The loop walks a
    // copy, so the appended list is not walked while it grows.
    QStringList families = widget->font().families();
    for (const QString& family : QStringList(families))
        families += QFont::substitutes(family);
    for (const uint ch : text.toUcs4()) {
        // ASCII characters are taken as present in any font and are not checked.
        if (ch < 0x80)
            continue;
        bool found = false;
        for (const QString& family : families) {
            // A character counts as drawable if any one family holds it. The first character no
            // family holds ends the check with false.
            if (QFontMetrics(QFont(family)).inFontUcs4(ch)) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

using RealLanguageTest = ResultViewsTest;

TEST_F(RealLanguageTest, TheEnglishPackGivesTheDocumentedCaptions)
{
    ScopedLcAll locale("en_US.UTF-8");
    // Builds a manager from the packs under the program folder, with LC_ALL selecting English.
    const std::unique_ptr<ILanguageManager> manager = CreateLanguageManager(ProgramFolder());
    Job().LanguageManager = manager.get();
    // Only the two result windows are given; the callback slots stay empty and tool tips are on.
    ApplyLanguage({tree.get(), {}, {}, {}, programView.get(), true});
    EXPECT_EQ(tree->windowTitle(), QStringLiteral("Data Summary"));
    EXPECT_EQ(programView->windowTitle(), QStringLiteral("CNC Program"));
    EXPECT_EQ(programView->txtCNCProgram()->toPlainText(),
              QStringLiteral("Your CNC program will appear here after you click on Finish!"));
    // The labels the fixture's English manager uses are the pack's.
    QMap<int, QString> english;
    // AddResultViewTexts fills the map that the fixture's English manager serves. Each of its
    // entries must equal the pack's text for the same id.
    AddResultViewTexts(english);
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        EXPECT_EQ(manager->GetStringByID(it.key()), it.value()) << it.key();
    Job().LanguageManager = &language;
}

TEST_F(RealLanguageTest, RussianJapaneseChineseAndKoreanCaptionsComeFromTheirPacksAndRender)
{
    // Each locale maps to the charset the tree is expected to record. Korean records 0 here.
    const std::map<QByteArray, int> locales = {
        {"ru_RU.UTF-8", 204}, {"ja_JP.UTF-8", 128}, {"zh_CN.UTF-8", 134}, {"ko_KR.UTF-8", 0}};
    for (const auto& [name, charset] : locales) {
        SCOPED_TRACE(name.constData());
        // The scope object lives for one pass of the loop, so each manager is created under its
        // own locale.
        ScopedLcAll locale(name);
        const std::unique_ptr<ILanguageManager> manager = CreateLanguageManager(ProgramFolder());
        manager->SetLocalLanguage(true);
        Job().LanguageManager = manager.get();
        ApplyLanguage({tree.get(), {}, {}, {}, programView.get(), true});

        const QString title = manager->GetStringByID(1072);
        EXPECT_FALSE(title.isEmpty());
        // The title must differ from the English one, so a pack that falls back to English fails
        // here.
        EXPECT_NE(title, QStringLiteral("Data Summary"));
        EXPECT_EQ(tree->windowTitle(), title);
        EXPECT_EQ(programView->windowTitle(), manager->GetStringByID(1058));
        EXPECT_EQ(programView->txtCNCProgram()->toPlainText(), manager->GetStringByID(1285));
        // The placeholder text must not only match the pack but also be drawable in the program
        // text's fonts.
        EXPECT_TRUE(Renders(programView->txtCNCProgram(), manager->GetStringByID(1285)));
        EXPECT_EQ(tree->tree()->property("fontCharset").toInt(), charset);

        int nodes = 0;
        for (QTreeWidgetItemIterator it(tree->tree()); *it; ++it) {
            ++nodes;
            const QString key = (*it)->data(0, FrmTree::KeyRole).toString();
            bool isNumber = false;
            const int id = key.toInt(&isNumber);
            // Numeric keys other than 1233 must show the pack's text for that id. Every node,
            // fixed key or not, must be drawable in the tree's font.
            if (isNumber && id != 1233) {
                EXPECT_EQ((*it)->text(0), manager->GetStringByID(id)) << id;
            }
            EXPECT_TRUE(Renders(tree->tree(), (*it)->text(0))) << (*it)->text(0).toStdString();
        }
        EXPECT_EQ(nodes, 54);
        Job().LanguageManager = &language;
    }
}

// With no printer set up, the printout's own file dialog speaks the user's language: its title
// and its file filter.
TEST_F(RealLanguageTest, TheNoPrinterFileDialogSpeaksTheUsersLanguage)
{
    ScopedLcAll locale("de_DE.UTF-8");
    const std::unique_ptr<ILanguageManager> manager = CreateLanguageManager(ProgramFolder());
    manager->SetLocalLanguage(true);
    Job().LanguageManager = manager.get();
    // A factory that returns null stands for no printer, which makes PrintSummary open its own
    // file dialog.
    commands->SetPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    QString title, filters;
    QTimer answer;
    // The dialog runs a modal event loop, so a timer that fires inside it reads the title and
    // filters and then rejects the dialog. Rejecting it lets PrintSummary return.
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            filters = dialog->nameFilters().join(u';');
            dialog->reject();
        }
    });
    answer.start();
    commands->PrintSummary();
    // Stopped right after the command, so the timer cannot reach a dialog opened later.
    answer.stop();
    EXPECT_EQ(title, QStringLiteral("Kein Drucker eingerichtet - den Ausdruck als PDF-Datei speichern"));
    EXPECT_EQ(filters, QStringLiteral("PDF-Dateien (*.pdf)"));
    Job().LanguageManager = &language;
}

} // namespace
} // namespace zq::test
