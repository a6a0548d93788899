#pragma once
// The documents of the program folder (help, controller notes, the multilingual note, the
// release notes) and the one way the program opens them: the desktop's default viewer, through
// QDesktopServices with a file URL, never a shell command line.
#include <QString>
#include <QUrl>

#include <functional>

namespace zq {

// File names in the program folder.
inline constexpr const char kHelpFile[] = "ZQGen.html";
inline constexpr const char kMazatrolNote[] = "maztrol.txt";
inline constexpr const char kOkumaNote[] = "okuma.txt";
inline constexpr const char kMultilingualNote[] = "multilingual.html";
inline constexpr const char kReleaseNotes[] = "whatsnew.txt";

// The file that serves a document name as the menus and the start-up code use it: the Windows
// help file "ZQGen.hlp" is our HTML help, the "multilingual.mht" web archive is an HTML page
// (a format every Linux browser shows); any other name is itself.
QString DocumentFileName(const QString& name);

// Hands a URL to a viewer. The real one is the desktop's; tests give a recording fake.
class IDocumentOpener {
public:
    virtual ~IDocumentOpener() = default;
    // True when the viewer accepted the URL.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

class DesktopDocumentOpener final : public IDocumentOpener {
public:
    bool OpenUrl(const QUrl& url) override;
};

// A fake that records the URLs and answers `accept`.
class RecordingDocumentOpener final : public IDocumentOpener {
public:
    bool OpenUrl(const QUrl& url) override
    {
        opened.append(url);
        return accept;
    }
    QList<QUrl> opened;
    bool accept = true;
};

struct DocumentOpenResult {
    bool opened = false;
    // For the user when nothing was opened: which file, and why.
    QString message;
};

// Opens a document of the program folder by its name (mapped by DocumentFileName). The name
// must be a plain file name or a path inside the folder; a name that leaves the folder, a
// missing file and a viewer that refuses are each reported in `message` and open nothing.
DocumentOpenResult OpenProgramDocument(const QString& name, IDocumentOpener& opener,
                                       const QString& programFolder);
// The same against ResourceFolder().
DocumentOpenResult OpenProgramDocument(const QString& name, IDocumentOpener& opener);

// The release notes text (UTF-8) of the program folder; "" when the file is missing.
QString ReadReleaseNotes(const QString& programFolder);
QString ReadReleaseNotes();

} // namespace zq
