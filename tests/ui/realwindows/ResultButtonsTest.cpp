// The save, print and copy buttons of the program view and of the data summary, in the main
// window as start-up builds it: one press, one command, one message.
#include "tests/ui/realwindows/RealWindows.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "resources/Documents.h"
#include "ui/main/FrmTree.h"
#include "ui/main/ResultCommands.h"
#include "ui/main/frmCNCProgram.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>

namespace zq::test {
namespace {

class ResultButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.Start());
        ASSERT_NE(app.results, nullptr) << "the main window has no result commands";
        app.results->SetDocumentOpener(&opener);
        app.results->SetPrinterFactory([this] {
            ++printouts;
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QDir(printDir.path()).filePath(QStringLiteral("%1.pdf").arg(printouts)));
            return printer;
        });
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const RecordedMessage& message : app.fixture.messages.messages)
            texts << message.text;
        return texts;
    }
    QStringList ResultFiles() const
    {
        return QDir(ResultCommands::ResultsFolder()).entryList(QDir::Files, QDir::Name);
    }
    // Presses button `index` of the window's panel; the messages it showed.
    QStringList Press(QWidget* window, int index)
    {
        app.fixture.messages.messages.clear();
        auto* button = window->findChild<QToolButton*>(QStringLiteral("cmdActions_%1").arg(index));
        if (!button) {
            ADD_FAILURE() << "no button " << index;
            return {};
        }
        button->click();
        return Messages();
    }

    RealProgram app;
    RecordingDocumentOpener opener;
    QTemporaryDir printDir;
    int printouts = 0;
};

TEST_F(ResultButtons, EveryButtonOfBothWindowsRunsItsCommandOnce)
{
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    app.Finish();
    ASSERT_TRUE(Job().ProgramGenerated);
    const QString stamp = Job().ProgramStamp;

    // Program view: save, print, copy.
    const QStringList saved = Press(app.program, 0);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0].contains(stamp + QStringLiteral(" CNC Program.txt"))) << saved[0].toStdString();
    EXPECT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(ResultFiles(), (QStringList{stamp + QStringLiteral(" CNC Program.txt"),
                                          stamp + QStringLiteral(" Data Summary.txt")}));
    EXPECT_EQ(Press(app.program, 1), QStringList{GetText(1228)});
    EXPECT_EQ(printouts, 1);
    QApplication::clipboard()->clear();
    EXPECT_EQ(Press(app.program, 2), QStringList{GetText(1169)});
    EXPECT_EQ(QApplication::clipboard()->text(), app.program->ProgramText());

    // Data summary: save, print, copy.
    // The summary of this stamp exists already: the new one is numbered, the old one stays.
    const QStringList summarySaved = Press(app.tree, 0);
    ASSERT_EQ(summarySaved.size(), 1);
    EXPECT_TRUE(summarySaved[0].endsWith(stamp + QStringLiteral(" Data Summary (2).txt"))) << summarySaved[0].toStdString();
    EXPECT_EQ(ResultFiles().size(), 3);
    EXPECT_EQ(opener.opened.size(), 2);
    EXPECT_EQ(Press(app.tree, 1), QStringList{GetText(1173)});
    EXPECT_EQ(printouts, 2);
    EXPECT_EQ(Press(app.tree, 2), QStringList{GetText(1172)});
    EXPECT_EQ(QApplication::clipboard()->text(), app.tree->CreateText());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace zq::test
