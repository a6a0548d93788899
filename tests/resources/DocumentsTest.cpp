/*
 * Tests that `OpenProgramDocument` maps the names the menus use onto files in a temporary copy of
 * the program folder, and hands one local-file URL to a `RecordingDocumentOpener`. It also checks
 * that missing files, paths leading out of the folder and a refusing viewer each come back with
 * `opened` false and a message. Further checks confirm that the laid-out folder holds every named
 * document constant, that each help link resolves to a real file, and that `ReadReleaseNotes`
 * returns the notes text or an empty string for a missing folder.
 */
#include "resources/Documents.h"

#include "tests/resources/ProgramFolderCopy.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using zq::OpenProgramDocument;
using zq::RecordingDocumentOpener;
using zq::test::ProgramFolderCopy;

// Requested names can differ from the files: ".mht" and ".hlp" names open ".html" files, a leading
// backslash is dropped, and a subfolder path such as "help/wizard.html" is allowed.
TEST(Documents, EveryMenuDocumentAndTheHelpOpenFromTheProgramFolder)
{
    ProgramFolderCopy folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        const char* asked;    // the name the menus and the start-up code use
        const char* file;     // the file in the program folder
    };
    const Case cases[] = {
        {"maztrol.txt", "maztrol.txt"},
        {"okuma.txt", "okuma.txt"},
        {"multilingual.mht", "multilingual.html"},
        {"ZQGen.hlp", "ZQGen.html"},
        {"\\ZQGen.hlp", "ZQGen.html"},
        {"whatsnew.txt", "whatsnew.txt"},
        {"help/wizard.html", "help/wizard.html"},
    };
    for (const Case& c : cases) {
        // A fresh opener for each case, so `opened` holds only this case's URL.
        RecordingDocumentOpener opener;
        const auto result = OpenProgramDocument(QString::fromUtf8(c.asked), opener, folder.path());
        EXPECT_TRUE(result.opened) << c.asked << ": " << result.message.toStdString();
        EXPECT_TRUE(result.message.isEmpty());
        // ASSERT guards `front()`, which needs at least one recorded URL.
        ASSERT_EQ(opener.opened.size(), 1) << c.asked;
        const QUrl url = opener.opened.front();
        EXPECT_TRUE(url.isLocalFile());
        // The URL must name the exact file in the copy; e.g. "\\ZQGen.hlp" resolves to
        // `<copy>/ZQGen.html`.
        EXPECT_EQ(url.toLocalFile(), QDir(folder.path()).filePath(QString::fromUtf8(c.file)));
        QFile file(url.toLocalFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        // More than 200 bytes rules out an empty or stub file standing where a real document
        // should be.
        EXPECT_GT(file.size(), 200) << c.file << " is too short to help anyone";
    }
}

// Checks the real laid-out folder rather than a copy, so each constant the program uses has its
// file there.
TEST(Documents, TheLaidOutProgramFolderHoldsEveryDocument)
{
    const QDir folder(zq::test::ProgramFolder());
    for (const char* name : {zq::kHelpFile, zq::kMazatrolNote, zq::kOkumaNote, zq::kMultilingualNote, zq::kReleaseNotes})
        EXPECT_TRUE(QFile::exists(folder.filePath(QString::fromLatin1(name)))) << name;
}

TEST(Documents, AMissingDocumentIsReportedAndNothingOpens)
{
    ProgramFolderCopy folder;
    ASSERT_TRUE(folder.isValid());
    // Removed from the copy only, so the build tree keeps the file for the other tests.
    ASSERT_TRUE(QFile::remove(QDir(folder.path()).filePath(QStringLiteral("okuma.txt"))));
    RecordingDocumentOpener opener;
    const auto result = OpenProgramDocument(QStringLiteral("okuma.txt"), opener, folder.path());
    EXPECT_FALSE(result.opened);
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(result.message.contains(QStringLiteral("okuma.txt")));
    // The message names the missing file and says it was not found.
    EXPECT_TRUE(result.message.contains(QStringLiteral("not found")));
}

TEST(Documents, NamesOutsideTheProgramFolderAreRefused)
{
    ProgramFolderCopy folder;
    ASSERT_TRUE(folder.isValid());
    // A file next to the folder exists, so only the path check can stop it.
    const QString outside = QDir(folder.path()).filePath(QStringLiteral("../outside.txt"));
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // Parent-folder escapes with either slash, an escape through the help subfolder, the empty
    // name and "." are all refused before any viewer is asked.
    for (const char* name : {"../outside.txt", "..\\outside.txt", "help/../../outside.txt", "", "."}) {
        RecordingDocumentOpener opener;
        const auto result = OpenProgramDocument(QString::fromUtf8(name), opener, folder.path());
        EXPECT_FALSE(result.opened) << name;
        EXPECT_TRUE(opener.opened.isEmpty()) << name;
        EXPECT_FALSE(result.message.isEmpty()) << name;
    }
    // Removed explicitly because the file sits beside the temporary folder, not inside it, so it
    // would not be deleted along with the copy.
    QFile::remove(outside);
}

TEST(Documents, AViewerThatRefusesIsReported)
{
    ProgramFolderCopy folder;
    ASSERT_TRUE(folder.isValid());
    RecordingDocumentOpener opener;
    // The opener records the URL but reports failure, which stands for a viewer that refuses to
    // open the document.
    opener.accept = false;
    const auto result = OpenProgramDocument(QStringLiteral("maztrol.txt"), opener, folder.path());
    EXPECT_FALSE(result.opened);
    // The viewer was still asked exactly once, so the failure comes from its refusal and not from
    // the name lookup.
    EXPECT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(result.message.contains(QStringLiteral("maztrol.txt")));
}

TEST(Documents, EveryLinkOfTheHelpLeadsToAFileOfTheFolder)
{
    ProgramFolderCopy folder;
    ASSERT_TRUE(folder.isValid());
    const QDir root(folder.path());
    QStringList pages = {root.filePath(QStringLiteral("ZQGen.html"))};
    const QDir help(root.filePath(QStringLiteral("help")));
    for (const QString& page : help.entryList({QStringLiteral("*.html")}, QDir::Files))
        pages << help.filePath(page);
    // At least six pages are required, so an empty or absent help folder cannot pass the test with
    // nothing checked.
    ASSERT_GE(pages.size(), 6);
    // Captures the quoted value of href or src attributes whose value contains no '#' character.
    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#]+)\""));
    for (const QString& page : pages) {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        const QDir base = QFileInfo(page).dir();
        auto it = link.globalMatch(html);
        while (it.hasNext()) {
            // Percent-decoded so that a link such as "a%20b.html" is checked as the file "a
            // b.html".
            const QString target = QUrl::fromPercentEncoding(it.next().captured(1).toUtf8());
            // Links that name a scheme point outside the folder and are not checked.
            if (target.contains(QStringLiteral("://")))
                continue;
            EXPECT_TRUE(QFile::exists(base.filePath(target))) << page.toStdString() << " -> " << target.toStdString();
        }
    }
}

TEST(Documents, ReleaseNotesStartWithThisRelease)
{
    ProgramFolderCopy folder;
    ASSERT_TRUE(folder.isValid());
    // The notes are read from the copy; the test expects them to begin with the current release's
    // heading line.
    const QString notes = zq::ReadReleaseNotes(folder.path());
    EXPECT_TRUE(notes.startsWith(QStringLiteral("ZQ CNC Generator - Version 9.0.1 [Build 80]")));
    // A folder without the notes gives an empty string rather than a failure.
    EXPECT_TRUE(zq::ReadReleaseNotes(folder.path() + QStringLiteral("/missing")).isEmpty());
}

} // namespace
