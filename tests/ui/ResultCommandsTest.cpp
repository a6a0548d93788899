// Saving, printing and copying the program and the summary.
#include "tests/ui/ResultViewsFixture.h"

#include "core/JobState.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/main/ActionPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace zq::test {
namespace {

// The sample program ends with '%' and no CR LF, as a generated text leaves it. Saved files are
// expected to add one.
const QString kProgram = QStringLiteral("%\r\nO1000\r\nG90 G17\r\nG01 X10.000 Y-2.500 F120.\r\nM30\r\n%");
const QString kStamp = QStringLiteral("14093005");
// The English text the program view shows before a program exists. The commands must report it as
// a message instead of treating it as a program.
const QString kPlaceholder = QStringLiteral("Your CNC program will appear here after you click on Finish!");

class ResultCommandsTest : public ResultViewsTest {
protected:
    // Reads a file from the routines folder under the fixture's folder. A missing file is recorded
    // as a failure and returns empty bytes, so the following comparison fails as well.
    QByteArray ReadFile(const QString& name) const
    {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("routines/") + name));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << name.toStdString();
            return {};
        }
        return file.readAll();
    }
    bool Exists(const QString& name) const
    {
        // Checks the same routines folder as ReadFile, without recording a failure.
        return QFile::exists(QDir(folder.path()).filePath(QStringLiteral("routines/") + name));
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& message : notifier.messages)
            texts.append(message.text);
        return texts;
    }
    // Printouts go to a PDF file in the temporary folder.
    QString UsePdfPrinter()
    {
        // Every printer the commands create writes to the same PDF path, so each printout replaces
        // the one before it.
        const QString pdf = QDir(m_printDir.path()).filePath(QStringLiteral("printout.pdf"));
        commands->SetPrinterFactory([pdf]() {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return printer;
        });
        return pdf;
    }
    static QString PdfText(const QString& pdf, bool layout = false)
    {
        QProcess process;
        QStringList args;
        if (layout)
            args << QStringLiteral("-layout");
        args << pdf << QStringLiteral("-");
        process.start(QStringLiteral("pdftotext"), args);
        // A run longer than 30 seconds or a nonzero exit code is recorded as a failure and yields
        // empty text.
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            ADD_FAILURE() << "pdftotext failed";
            return {};
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    void SetTooling()
    {
        ToolingData().SetHolder(QStringLiteral("ZQ1000-HOLD"));
        ToolingData().SetInsert(QStringLiteral("IN16-2.0ISO"));
        ToolingData().SetCarbide(QStringLiteral("K10"));
        // 12.3456 is chosen so that rounding to three places can be checked: it prints as 12.346.
        OperationData().SetCuttingTime(12.3456);
    }

    QTemporaryDir m_printDir;
};

TEST_F(ResultCommandsTest, SavingWritesTheProgramAndTheSummaryUnderTheStampWithCrLf)
{
    ShowProgram(kProgram, kStamp);
    ASSERT_TRUE(commands->SaveProgramAndSummary());

    // The program is saved as Latin-1 with one CR LF added after its last line. The summary is
    // saved as UTF-8 with the same added break.
    EXPECT_EQ(ReadFile(QStringLiteral("14093005 CNC Program.txt")), (kProgram + QStringLiteral("\r\n")).toLatin1());
    const QByteArray summary = ReadFile(QStringLiteral("14093005 Data Summary.txt"));
    EXPECT_TRUE(summary.startsWith("V-9.0.1 [Build 80]\r\nOrmath Thread Metric Data\r\n-------------------------\r\n"));
    EXPECT_TRUE(summary.endsWith("      * Approach At Tool Centre\r\n\r\n"));
    EXPECT_EQ(summary, (tree->CreateText() + QStringLiteral("\r\n")).toUtf8());
    // The folder is shown in the file manager, through a file URL.
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(QDir(folder.path()).filePath(QStringLiteral("routines"))));
    // The user is told which files were written.
    const QString routines = QDir::toNativeSeparators(QDir(folder.path()).filePath(QStringLiteral("routines")));
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("The files have been saved as:\n") + routines
                                             + QStringLiteral("/14093005 CNC Program.txt\n") + routines
                                             + QStringLiteral("/14093005 Data Summary.txt"));
    EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Information);
}

TEST_F(ResultCommandsTest, SavingNeverReplacesAnOlderResultButNumbersTheNewOne)
{
    // A job of another month, generated at the same day and time, saved earlier.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("routines")));
    {
        // Only the program's name is taken; the summary's name is still free.
        QFile older(QDir(folder.path()).filePath(QStringLiteral("routines/14093005 CNC Program.txt")));
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older program\r\n");
    }
    ShowProgram(kProgram, kStamp);
    ASSERT_TRUE(commands->SaveProgramAndSummary());
    // The older file is left exactly as it was.
    EXPECT_EQ(ReadFile(QStringLiteral("14093005 CNC Program.txt")), QByteArray("older program\r\n"));
    // Program and summary keep one name: both take the first number free for both.
    EXPECT_EQ(ReadFile(QStringLiteral("14093005 CNC Program (2).txt")), (kProgram + QStringLiteral("\r\n")).toLatin1());
    EXPECT_TRUE(Exists(QStringLiteral("14093005 Data Summary (2).txt")));
    EXPECT_FALSE(Exists(QStringLiteral("14093005 Data Summary.txt")));
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].text.contains(QStringLiteral("14093005 CNC Program (2).txt")));
    EXPECT_TRUE(notifier.messages[0].text.contains(QStringLiteral("14093005 Data Summary (2).txt")));

    // Saving again: the next number; the summary alone: the next summary number.
    programView->ShowGeneratedProgram(QStringLiteral("O3000\r\nM30\r\n"), kStamp);
    ASSERT_TRUE(commands->SaveProgramAndSummary());
    // A program whose every line ends with CR LF keeps them all, and gets one more.
    EXPECT_EQ(ReadFile(QStringLiteral("14093005 CNC Program (3).txt")), QByteArray("O3000\r\nM30\r\n\r\n"));
    EXPECT_EQ(ReadFile(QStringLiteral("14093005 CNC Program (2).txt")), (kProgram + QStringLiteral("\r\n")).toLatin1());
    notifier.messages.clear();
    // The summary alone checks only summary names. The unnumbered summary name was never used by
    // either pair, so it is free.
    ASSERT_TRUE(commands->SaveSummary());
    EXPECT_TRUE(Exists(QStringLiteral("14093005 Data Summary.txt")));
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].text.endsWith(QStringLiteral("/14093005 Data Summary.txt")))
        << notifier.messages[0].text.toStdString();
    // Six files: the older program, the (2) pair, the (3) pair and the summary just saved.
    EXPECT_EQ(QDir(QDir(folder.path()).filePath(QStringLiteral("routines"))).entryList(QDir::Files).size(), 6);
}

TEST_F(ResultCommandsTest, TheSummaryAloneIsSavedBeforeAnyGenerationUnderAnEmptyStamp)
{
    // No program is shown, so the stamp is empty and the file name begins with a space.
    ASSERT_TRUE(commands->SaveSummary());
    const QByteArray summary = ReadFile(QStringLiteral(" Data Summary.txt"));
    EXPECT_TRUE(summary.startsWith("V-9.0.1 [Build 80]\r\n"));
    EXPECT_FALSE(Exists(QStringLiteral(" CNC Program.txt")));
    ASSERT_EQ(opener.opened.size(), 1);
}

TEST_F(ResultCommandsTest, TheProgramCommandsNeverHandOutThePlaceholder)
{
    // A known clipboard text shows whether the copy command left the clipboard alone.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    const QString pdf = UsePdfPrinter();
    // Before any generation, after a changed input, and after a language change.
    auto noProgram = [&](const char* when) {
        SCOPED_TRACE(when);
        notifier.messages.clear();
        // Each of the three commands reports the placeholder once, hence the three identical
        // messages checked below.
        EXPECT_FALSE(commands->SaveProgramAndSummary());
        EXPECT_FALSE(commands->PrintProgram());
        EXPECT_FALSE(commands->CopyProgram());
        EXPECT_FALSE(Exists(kStamp + QStringLiteral(" CNC Program.txt")));
        EXPECT_FALSE(Exists(QStringLiteral(" CNC Program.txt")));
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
        EXPECT_EQ(Messages(), (QStringList{kPlaceholder, kPlaceholder, kPlaceholder}));
    };
    noProgram("before a generation");

    ShowProgram(kProgram, kStamp);
    // KillOperation takes the place of a changed input: the program still on screen must no longer
    // count as generated.
    tree->KillOperation();
    noProgram("after a changed input");

    ShowProgram(kProgram, kStamp);
    // SetUIStrings puts the placeholder back and hides the program view's buttons, as a language
    // change does.
    programView->SetUIStrings();
    EXPECT_FALSE(Job().ProgramGenerated);
    EXPECT_TRUE(programView->actions()->isHidden());
    noProgram("after a language change");
}

TEST_F(ResultCommandsTest, AFolderThatCannotBeMadeOrAFileThatCannotBeWrittenIsReported)
{
    ShowProgram(kProgram, kStamp);
    // "routines" is a plain file: the folder cannot be made.
    {
        // An empty plain file named routines keeps the folder from being made.
        QFile blocker(QDir(folder.path()).filePath(QStringLiteral("routines")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(commands->SaveProgramAndSummary());
    EXPECT_FALSE(commands->SaveSummary());
    // Both commands fail on the folder and give one Critical message each; the file manager is
    // never opened.
    ASSERT_EQ(notifier.messages.size(), 2);
    EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(notifier.messages[0].text.contains(QStringLiteral("routines")));
    EXPECT_TRUE(opener.opened.isEmpty());

    // The summary file's name is taken by a folder: both files move on to a free number.
    ASSERT_TRUE(QFile::remove(QDir(folder.path()).filePath(QStringLiteral("routines"))));
    // A folder that has the summary file's name. Both names move on to (2), because program and
    // summary always share one number.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("routines/14093005 Data Summary.txt")));
    notifier.messages.clear();
    EXPECT_TRUE(commands->SaveProgramAndSummary());
    EXPECT_EQ(ReadFile(QStringLiteral("14093005 CNC Program (2).txt")), (kProgram + QStringLiteral("\r\n")).toLatin1());
    EXPECT_TRUE(Exists(QStringLiteral("14093005 Data Summary (2).txt")));
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Information);
}

TEST_F(ResultCommandsTest, AFullDiskIsNamedAndAProgramSavedWithoutItsSummaryIsToldWhere)
{
    // The disk runs full at the file whose name ends so: it is written to a device that is always full.
    ASSERT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists()) << "the test needs the always-full device";
    // Installs an opener that sends the path ending with the given text to the always-full device.
    // Every other path is opened only if it does not exist yet (NewOnly).
    auto fullAt = [this](const QString& ending) {
        commands->SetResultFileOpener([ending](const QString& path) {
            const bool full = path.endsWith(ending);
            auto file = std::make_unique<QFile>(full ? QStringLiteral("/dev/full") : path);
            file->open(full ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::NewOnly);
            return std::unique_ptr<QFileDevice>(std::move(file));
        });
    };
    const QString routines = QDir::toNativeSeparators(QDir(folder.path()).filePath(QStringLiteral("routines")));
    // The expected reason joins a fixed sentence with the system's error text in parentheses.
    const QString noSpace = QStringLiteral("There is no space left on the disk. (No space left on device)");
    ShowProgram(kProgram, kStamp);

    // The program is written, the summary is not: the message says where the program is.
    fullAt(QStringLiteral("Data Summary.txt"));
    EXPECT_FALSE(commands->SaveProgramAndSummary());
    EXPECT_EQ(ReadFile(QStringLiteral("14093005 CNC Program.txt")), (kProgram + QStringLiteral("\r\n")).toLatin1());
    EXPECT_FALSE(Exists(QStringLiteral("14093005 Data Summary.txt")));
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0].text,
              QStringLiteral("The CNC program has been saved as:\n") + routines
                  + QStringLiteral("/14093005 CNC Program.txt\nThe data summary could not be saved:\n") + routines
                  + QStringLiteral("/14093005 Data Summary.txt\n") + noSpace);

    // The program itself does not fit: no part of it stays, and the message says why.
    fullAt(QStringLiteral("CNC Program (2).txt"));
    notifier.messages.clear();
    EXPECT_FALSE(commands->SaveProgramAndSummary());
    EXPECT_FALSE(Exists(QStringLiteral("14093005 CNC Program (2).txt")));
    EXPECT_FALSE(Exists(QStringLiteral("14093005 Data Summary (2).txt")));
    // The summary alone on the full disk.
    fullAt(QStringLiteral("Data Summary.txt"));
    // The summary alone takes the unnumbered summary name, which is still free, and that file
    // meets the full device.
    EXPECT_FALSE(commands->SaveSummary());
    ASSERT_EQ(notifier.messages.size(), 2);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("The file could not be saved:\n") + routines
                                             + QStringLiteral("/14093005 CNC Program (2).txt\n") + noSpace);
    EXPECT_EQ(notifier.messages[1].text, QStringLiteral("The file could not be saved:\n") + routines
                                             + QStringLiteral("/14093005 Data Summary.txt\n") + noSpace);
    EXPECT_EQ(notifier.messages[1].icon, MessageIcon::Critical);
    EXPECT_TRUE(opener.opened.isEmpty());
}

// A file on a disk that runs full part of the way through: it takes the first `room` bytes and
// then takes nothing more, either without a word (as the write that met the end of the disk
// reports it) or with the system's "no space" (as the next write reports it).
class FileThatRunsFull : public QFile {
public:
    // SaysNothing returns 0 bytes with no error set. SaysNoSpace returns -1 with the system's
    // ENOSPC text as the error string.
    enum class Then { SaysNothing, SaysNoSpace };
    FileThatRunsFull(const QString& path, qint64 room, Then then) : QFile(path), m_room(room), m_then(then) {}

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        // Once the room is used up, every later write fails in the chosen way.
        if (m_room == 0) {
            if (m_then == Then::SaysNoSpace)
                setErrorString(qt_error_string(ENOSPC));
            return m_then == Then::SaysNoSpace ? -1 : 0;
        }
        // Example: with room 10, a 30-byte write takes 10 bytes and returns 10, and the next write
        // meets room 0.
        const qint64 taken = QFile::writeData(data, std::min(length, m_room));
        if (taken > 0)
            m_room -= taken;
        return taken;
    }

private:
    qint64 m_room;
    Then m_then;
};

TEST_F(ResultCommandsTest, ADiskThatRunsFullPartOfTheWaySaysSoAndLeavesNoPartOfTheFile)
{
    const QString routines = QDir::toNativeSeparators(QDir(folder.path()).filePath(QStringLiteral("routines")));
    struct Case {
        const char* name;
        FileThatRunsFull::Then then;
        QString reason;
    };
    const Case cases[] = {
        {"the write gives no reason", FileThatRunsFull::Then::SaysNothing,
         QStringLiteral("There is no space left on the disk.")},
        {"the next write says no space", FileThatRunsFull::Then::SaysNoSpace,
         QStringLiteral("There is no space left on the disk. (No space left on device)")},
    };
    ShowProgram(kProgram, kStamp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        commands->SetResultFileOpener([&](const QString& path) {
            // Each file holds 10 bytes. Unbuffered sends every write straight to writeData, so the
            // limit applies at once instead of when a buffer is flushed.
            auto file = std::make_unique<FileThatRunsFull>(path, 10, c.then);
            file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
            return std::unique_ptr<QFileDevice>(std::move(file));
        });
        notifier.messages.clear();
        EXPECT_FALSE(commands->SaveSummary());
        ASSERT_EQ(notifier.messages.size(), 1);
        // Both ways give the same sentence; only the case with a system error adds it in
        // parentheses.
        EXPECT_EQ(notifier.messages[0].text, QStringLiteral("The file could not be saved:\n") + routines
                                                 + QStringLiteral("/14093005 Data Summary.txt\n") + c.reason);
        EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Critical);
        // The 10 bytes already written must not remain as a partial file.
        EXPECT_FALSE(Exists(QStringLiteral("14093005 Data Summary.txt")));
    }
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(ResultCommandsTest, AShortWriteOfTheSystemIsWrittenOnUntilTheSystemSaysWhy)
{
    // The system itself cuts the write short: a file size limit takes the first bytes of a write
    // that crosses it and reports nothing; only the next write says why ("File too large").
    const QString longProgram = QStringLiteral("%\r\n") + QStringLiteral("G01 X10.000 Y-2.500 F120.\r\n").repeated(200)
                              + QStringLiteral("%");
    ShowProgram(longProgram, kStamp);
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("routines")));
    struct sigaction ignore {}, previousAction {};
    // Ignoring SIGXFSZ keeps the process alive when the limit is crossed. The writes past it then
    // fail with EFBIG instead of the signal ending the test run.
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &previousAction), 0);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Only the soft limit is lowered, so it can be raised back to the saved value.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = commands->SaveProgramAndSummary();
    // The limit and the signal action are restored before any assertion, because a failing ASSERT
    // returns early and would leave them changed for later tests.
    setrlimit(RLIMIT_FSIZE, &previous);
    sigaction(SIGXFSZ, &previousAction, nullptr);

    EXPECT_FALSE(saved);
    ASSERT_EQ(notifier.messages.size(), 1);
    // The message must end with the system's own EFBIG text, which the commands can only get by
    // writing on after the short write.
    EXPECT_TRUE(notifier.messages[0].text.endsWith(QStringLiteral("\n") + qt_error_string(EFBIG)))
        << notifier.messages[0].text.toStdString();
    EXPECT_FALSE(Exists(QStringLiteral("14093005 CNC Program.txt")));
    EXPECT_FALSE(Exists(QStringLiteral("14093005 Data Summary.txt")));
}

TEST_F(ResultCommandsTest, AFileManagerThatDoesNotOpenIsToldButTheFilesStay)
{
    ShowProgram(kProgram, kStamp);
    // The fake opener now reports that the folder could not be shown.
    opener.accept = false;
    // Saving still counts as a success, because both files were written.
    EXPECT_TRUE(commands->SaveProgramAndSummary());
    EXPECT_TRUE(Exists(QStringLiteral("14093005 CNC Program.txt")));
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].text.contains(QStringLiteral("14093005 CNC Program.txt")));
}

TEST_F(ResultCommandsTest, TheProgramPrintoutCarriesTitleToolingTimeAndProgram)
{
    SetTooling();
    ShowProgram(kProgram, kStamp);
    const QString pdf = UsePdfPrinter();
    ASSERT_TRUE(commands->PrintProgram());
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("ZQ CNC Generator. V-9.0.1 [Build 80]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CNC Program 14093005")));
    EXPECT_TRUE(text.contains(QStringLiteral("Required Cutter: ZQ1000-HOLD")));
    // The insert and the carbide grade are printed run together.
    EXPECT_TRUE(text.contains(QStringLiteral("Required Insert: IN16-2.0ISOK10")));
    EXPECT_TRUE(text.contains(QStringLiteral("Cutting Time: 12.346 minutes")));
    EXPECT_TRUE(text.contains(QStringLiteral("CNC Program:")));
    for (const QString& line : kProgram.split(QStringLiteral("\r\n")))
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
    // The rows come in their order.
    EXPECT_LT(text.indexOf(QStringLiteral("Required Cutter:")), text.indexOf(QStringLiteral("Required Insert:")));
    EXPECT_LT(text.indexOf(QStringLiteral("Cutting Time:")), text.indexOf(QStringLiteral("CNC Program:")));
    EXPECT_LT(text.indexOf(QStringLiteral("CNC Program:")), text.indexOf(QStringLiteral("O1000")));
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Your CNC Program has been sent to the printer."));
    EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Information);
}

TEST_F(ResultCommandsTest, ATaperThreadPrintoutHasNoCuttingTimeAndACommaLocaleKeepsItsComma)
{
    SetTooling();
    ShowProgram(kProgram, kStamp);
    const QString pdf = UsePdfPrinter();
    {
        // The comma separator applies only inside this block, so the taper printout below uses the
        // point again.
        ScopedDecimalSeparator comma{QStringLiteral(",")};
        ASSERT_TRUE(commands->PrintProgram());
        EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Cutting Time: 12,346 minutes")));
    }
    // NPT makes the thread a taper thread, as the ASSERT confirms, and the printout then leaves
    // out the cutting time row.
    ThreadData().SetStandard(QStringLiteral("NPT"));
    ASSERT_TRUE(ThreadData().Taper());
    ASSERT_TRUE(commands->PrintProgram());
    const QString text = PdfText(pdf);
    EXPECT_FALSE(text.contains(QStringLiteral("Cutting Time")));
    EXPECT_TRUE(text.contains(QStringLiteral("Required Insert: IN16-2.0ISOK10")));
    EXPECT_TRUE(text.contains(QStringLiteral("CNC Program:")));
}

// Without a printer the printout is offered as a PDF file, with the pages a printer would get.
TEST_F(ResultCommandsTest, WithoutAPrinterThePrintoutGoesToTheChosenPdfFileWithTheSamePages)
{
    ThreadData().SetEI(QStringLiteral("I"));
    ShowProgram(kProgram, kStamp);
    const QString printed = UsePdfPrinter();
    ASSERT_TRUE(commands->PrintProgram());
    // Same PDF path as the program printout, now overwritten with the summary's pages.
    ASSERT_TRUE(commands->PrintSummary());  // the same file, now holding the summary
    const QString summaryOnPrinter = PdfText(printed, true);
    ASSERT_TRUE(commands->PrintProgram());
    const QString programOnPrinter = PdfText(printed, true);
    notifier.messages.clear();

    // From here on there is no printer. The chooser is handed a suggested path and answers with a
    // name that has no extension.
    commands->SetPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    QStringList suggested;
    const QString chosen = QDir(m_printDir.path()).filePath(QStringLiteral("chosen"));
    commands->SetPdfFileChooser([&](const QString& path) {
        suggested << path;
        return chosen;
    });
    ASSERT_TRUE(commands->PrintProgram());
    ASSERT_EQ(suggested.size(), 1);
    EXPECT_EQ(QFileInfo(suggested[0]).fileName(), QStringLiteral("14093005 CNC Program.pdf"));
    // .pdf is appended to the chosen name, and the pages must read the same as the printer's.
    EXPECT_EQ(PdfText(chosen + QStringLiteral(".pdf"), true), programOnPrinter);
    ASSERT_TRUE(commands->PrintSummary());
    EXPECT_EQ(QFileInfo(suggested.value(1)).fileName(), QStringLiteral("14093005 Data Summary.pdf"));
    EXPECT_EQ(PdfText(chosen + QStringLiteral(".pdf"), true), summaryOnPrinter);
    ASSERT_EQ(notifier.messages.size(), 2);
    for (const auto& message : notifier.messages) {
        EXPECT_TRUE(message.text.startsWith(QStringLiteral("The printout has been saved as a PDF file:")));
        EXPECT_TRUE(message.text.endsWith(QStringLiteral("chosen.pdf"))) << message.text.toStdString();
        EXPECT_EQ(message.icon, MessageIcon::Information);
    }

    // Declining the file prints nothing and says nothing more.
    notifier.messages.clear();
    QFile::remove(chosen + QStringLiteral(".pdf"));
    // An empty answer means the user declined to choose a file.
    commands->SetPdfFileChooser([](const QString&) { return QString(); });
    EXPECT_FALSE(commands->PrintProgram());
    EXPECT_FALSE(commands->PrintSummary());
    EXPECT_TRUE(notifier.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(chosen + QStringLiteral(".pdf")));
}

TEST_F(ResultCommandsTest, ALongProgramFlowsOntoFurtherPages)
{
    QStringList lines;
    // 300 numbered lines, enough to need at least two page breaks.
    for (int i = 1; i <= 300; ++i)
        lines.append(QStringLiteral("N%1 G01 X%2.000").arg(i).arg(i));
    ShowProgram(lines.join(QStringLiteral("\r\n")), kStamp);
    const QString pdf = UsePdfPrinter();
    ASSERT_TRUE(commands->PrintProgram());
    const QString text = PdfText(pdf);
    EXPECT_GE(text.count(QLatin1Char('\f')), 2);  // pages end with a form feed
    // The first and the last line both appear, so no line is lost at a page break.
    EXPECT_TRUE(text.contains(QStringLiteral("N1 G01 X1.000")));
    EXPECT_TRUE(text.contains(QStringLiteral("N300 G01 X300.000")));
}

TEST_F(ResultCommandsTest, TheSummaryPrintoutCarriesTitleCaptionAndTheSummaryText)
{
    ThreadData().SetEI(QStringLiteral("I"));
    ShowProgram(kProgram, kStamp);
    const QString pdf = UsePdfPrinter();
    ASSERT_TRUE(commands->PrintSummary());
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("ZQ CNC Generator.")));
    EXPECT_FALSE(text.contains(QStringLiteral("V-9.0.1 [Build 80] ")));  // the title has no version
    EXPECT_TRUE(text.contains(QStringLiteral("Data Summary 14093005")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ormath Thread Metric Data")));
    EXPECT_TRUE(text.contains(QStringLiteral("** Input Thread Data **")));
    EXPECT_TRUE(text.contains(QStringLiteral("* EI = I")));
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("The data from the summary tree has been sent to the printer."));
}

TEST_F(ResultCommandsTest, NoPrinterAndNoPdfOfferGivesThePrinterError)
{
    ShowProgram(kProgram, kStamp);
    commands->SetPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    // An empty chooser means no PDF can be offered, so both commands report the printer error
    // instead.
    commands->SetPdfFileChooser({});
    EXPECT_FALSE(commands->PrintProgram());
    EXPECT_FALSE(commands->PrintSummary());
    ASSERT_EQ(notifier.messages.size(), 2);
    for (const auto& message : notifier.messages) {
        EXPECT_EQ(message.text, QStringLiteral("Printer error"));
        EXPECT_EQ(message.icon, MessageIcon::Critical);
        EXPECT_EQ(message.title, QStringLiteral("ZQ CNC Generator"));
    }
}

TEST_F(ResultCommandsTest, CopyPutsTheExactTextOnTheClipboard)
{
    ShowProgram(kProgram, kStamp);
    QClipboard* clipboard = QApplication::clipboard();
    // The clipboard takes ownership of the mime data passed to setMimeData.
    auto* other = new QMimeData;
    other->setData(QStringLiteral("application/x-zq-other"), QByteArray("kept"));
    other->setText(QStringLiteral("old text"));
    clipboard->setMimeData(other);

    ASSERT_TRUE(commands->CopyProgram());
    EXPECT_EQ(clipboard->text(), kProgram);
    ASSERT_NE(clipboard->mimeData(), nullptr);
    // Copying the program replaces the text but keeps the other format already on the clipboard.
    // Copying the summary below drops it.
    EXPECT_EQ(clipboard->mimeData()->data(QStringLiteral("application/x-zq-other")), QByteArray("kept"));

    ASSERT_TRUE(commands->CopySummary());
    EXPECT_EQ(clipboard->text(), tree->CreateText());
    EXPECT_TRUE(clipboard->text().startsWith(QStringLiteral("V-9.0.1 [Build 80]\r\nOrmath Thread Metric Data\r\n")));
    EXPECT_FALSE(clipboard->mimeData()->hasFormat(QStringLiteral("application/x-zq-other")));

    ASSERT_EQ(notifier.messages.size(), 2);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("The CNC Program has been placed on the clipboard"));
    EXPECT_EQ(notifier.messages[1].text,
              QStringLiteral("The data from the summary tree has been placed on the clipboard"));
}

TEST_F(ResultCommandsTest, TheButtonsRunTheirWindowsCommands)
{
    ShowProgram(kProgram, kStamp);
    const QString pdf = UsePdfPrinter();
    // On the program view, cmdActions_0 saves and cmdActions_2 copies. On the tree, cmdActions_2
    // copies and cmdActions_1 prints.
    programView->findChild<QToolButton*>(QStringLiteral("cmdActions_0"))->click();
    EXPECT_TRUE(Exists(QStringLiteral("14093005 CNC Program.txt")));
    programView->findChild<QToolButton*>(QStringLiteral("cmdActions_2"))->click();
    EXPECT_EQ(QApplication::clipboard()->text(), kProgram);
    tree->findChild<QToolButton*>(QStringLiteral("cmdActions_2"))->click();
    EXPECT_EQ(QApplication::clipboard()->text(), tree->CreateText());
    tree->findChild<QToolButton*>(QStringLiteral("cmdActions_1"))->click();
    EXPECT_TRUE(QFile::exists(pdf));
    // No override cursor may be left set once the commands have run.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace zq::test
