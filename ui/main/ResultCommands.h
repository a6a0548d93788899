#pragma once
// The two results of a job - the CNC program and the data summary - leave the program as text
// files in the folder "routines" of the program folder (or of the user's own data folder when the
// program folder cannot be written), as printouts and as clipboard text. The
// main window's File and Edit menus call these commands; the buttons of the program view and of
// the summary call them with the hourglass.
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFileDevice;
class QPrinter;

namespace zq {

class FrmTree;
class frmCNCProgram;
class IDocumentOpener;

class ResultCommands : public QObject {
    Q_OBJECT
public:
    // Makes a printer for one printout; null when there is no printer to print on.
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;

    ResultCommands(FrmTree* tree, frmCNCProgram* programView, QObject* parent = nullptr);
    ~ResultCommands() override;

    // The viewer that shows the results folder after a save (default: the desktop's).
    void SetDocumentOpener(IDocumentOpener* opener);
    // Where printouts go (default: the system's default printer).
    void SetPrinterFactory(PrinterFactory factory);
    // Asked for a PDF file when there is no printer to print on, with a suggested path; answers
    // the file to write the printout to, or "" when the user wants none. Default: a save dialog.
    // Unset, a missing printer is a printer error.
    using PdfFileChooser = std::function<QString(const QString& suggestedPath)>;
    void SetPdfFileChooser(PdfFileChooser chooser);
    // Opens a new result file for writing: the device, open, or closed with the reason in its
    // error text. Default: a new file at the path (an existing one is never replaced). Tests
    // hand a full disk here.
    using ResultFileOpener = std::function<std::unique_ptr<QFileDevice>(const QString& path)>;
    void SetResultFileOpener(ResultFileOpener opener);

    // The results folder: "routines" in the program folder, or the user's own folder that
    // start-up chose because the program folder cannot be written.
    static QString ResultsFolder();
    static QString ProgramFileName();   // the stamp and " CNC Program.txt"
    static QString SummaryFileName();   // the stamp and " Data Summary.txt"
    // The names under which files of these names can be written in the folder without replacing
    // any file: the names themselves, or with the first number that frees them all, " (2)",
    // " (3)" ..., put before the extension ("14093005 CNC Program (2).txt").
    static QStringList FreeFileNames(const QString& folder, const QStringList& names);

    // The six commands. Each returns true when it did what it says; every failure has been
    // reported to the user in a message. The program commands need a generated program. Saving
    // never replaces a file: it writes under free names and tells which.
    bool SaveProgramAndSummary();   // File > Save > CNC Program
    bool SaveSummary();             // File > Save > Summary
    bool PrintProgram();            // File > Print > CNC Program
    bool PrintSummary();            // File > Print > Summary
    bool CopyProgram();             // Edit > Copy > CNC Program
    bool CopySummary();             // Edit > Copy > Summary

private:
    bool HaveProgram() const;
    // Writes one result file; false with the reason (the disk being full said so) when it was not
    // written, and then no part of it is left.
    bool WriteResultFile(const QString& path, const QString& text, QString* reason);
    static void ReportNotSaved(const QString& path, const QString& reason);
    bool MakeResultsFolder();
    // Shows the folder of the saved files and tells the user which files were written.
    void ReportSaved(const QStringList& paths);
    // The printer of one printout: the factory's, else (asked for a file) a PDF writer with the
    // same pages. Null with `declined` set when the user wanted no file.
    std::unique_ptr<QPrinter> MakePrinter(const QString& pdfName, QString* pdfPath, bool* declined);
    // The message after a printout: `printedText` for a printer, the file's path for a PDF file.
    static void ReportPrinted(int printedText, const QString& pdfPath);

    FrmTree* m_tree;
    frmCNCProgram* m_programView;
    IDocumentOpener* m_opener = nullptr;
    std::unique_ptr<IDocumentOpener> m_desktopOpener;
    PrinterFactory m_printerFactory;
    PdfFileChooser m_pdfChooser;
    ResultFileOpener m_fileOpener;
};

} // namespace zq
