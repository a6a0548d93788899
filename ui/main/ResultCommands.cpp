#include "ui/main/ResultCommands.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/ProgramMessages.h"
#include "core/Version.h"
#include "core/VbNumbers.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "resources/Documents.h"
#include "resources/Pictures.h"
#include "ui/main/FrmTree.h"
#include "ui/main/WaitCursor.h"
#include "ui/main/frmCNCProgram.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontMetrics>
#include <QApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QFile>
#include <QUrl>

#include <cerrno>
#include <cmath>

namespace zq {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Text laid out on the printer the way a line printer's pen moves: a current position, a left
// indent every new line returns to, and a new page when a line no longer fits.
class PrintPen {
public:
    PrintPen(QPrinter& printer, QPainter& painter)
        : m_printer(printer), m_painter(painter), m_dpi(printer.resolution())
    {
    }

    int Twips(double twips) const { return static_cast<int>(std::lround(twips * m_dpi / 1440.0)); }
    int PageWidth() const { return m_printer.width(); }

    void SetFont(const QString& family, int points, bool bold, bool italic, bool underline = false)
    {
        QFont font(family);
        font.setPointSize(points);
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        m_font = font;
        m_painter.setFont(m_font);
    }
    void SetBold(bool bold) { m_font.setBold(bold), m_painter.setFont(m_font); }
    void SetUnderline(bool underline) { m_font.setUnderline(underline), m_painter.setFont(m_font); }

    int LineHeight() const { return QFontMetrics(m_font, &m_printer).height(); }
    int TextWidth(const QString& text) const { return QFontMetrics(m_font, &m_printer).horizontalAdvance(text); }

    // The horizontal origin: every new line starts this many device units in.
    void SetIndent(int indent) { m_indent = indent; }
    int x = 0;
    int y = 0;

    // Prints text at the pen; the pen moves on along the line.
    bool Print(const QString& text)
    {
        if (!FitLine())
            return false;
        m_painter.drawText(QPoint(m_indent + x, y + QFontMetrics(m_font, &m_printer).ascent()), text);
        x += TextWidth(text);
        return true;
    }
    void NewLine()
    {
        y += LineHeight();
        x = 0;
    }
    // Every line of a CR LF text, each from the left indent, page after page.
    bool PrintLines(const QString& text)
    {
        QStringList lines = text.split(kCrLf);
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        for (const QString& line : lines) {
            x = 0;
            if (!Print(line))
                return false;
            NewLine();
        }
        return true;
    }

    // A picture drawn to the given size in device units.
    void Draw(const QPixmap& picture, const QRect& place)
    {
        if (!picture.isNull() && !place.isEmpty())
            m_painter.drawPixmap(place, picture);
    }

private:
    bool FitLine()
    {
        if (y > 0 && y + LineHeight() > m_printer.height()) {
            if (!m_printer.newPage())
                return false;
            y = 0;
        }
        return true;
    }

    QPrinter& m_printer;
    QPainter& m_painter;
    int m_dpi;
    QFont m_font;
    int m_indent = 0;
};

// A logo at its printed size: its own size in hundredths of a millimetre, times the factor, in
// twips.
QSize LogoSize(const PrintPen& pen, const QString& name, double factor)
{
    const QSizeF mm = PicturePrintedSizeMM(name);
    if (mm.isEmpty())
        return {};
    return QSize(pen.Twips(mm.width() * 100.0 * factor), pen.Twips(mm.height() * 100.0 * factor));
}

struct Logos {
    int makerHeight = 0;
    int brandHeight = 0;
};

// The maker's logo in the upper right corner, the brand logo in the upper left one.
Logos PrintLogos(PrintPen& pen)
{
    const QString maker = QStringLiteral("Logo Zelvane");
    const QString brand = QStringLiteral("Logo Ormath");
    const QSize makerSize = LogoSize(pen, maker, 4.0 / 8.0);
    const QSize brandSize = LogoSize(pen, brand, 3.0 / 8.0);
    if (!makerSize.isEmpty())
        pen.Draw(PictureLibrary(ResourceFolder()).Load(maker, makerSize),
                 QRect(QPoint(pen.PageWidth() - makerSize.width(), 0), makerSize));
    if (!brandSize.isEmpty())
        pen.Draw(PictureLibrary(ResourceFolder()).Load(brand, brandSize), QRect(QPoint(0, 0), brandSize));
    return {makerSize.height(), brandSize.height()};
}

void PrinterError()
{
    ShowMessage(GetText(1152), MessageIcon::Critical, GetProductName());
}

} // namespace

ResultCommands::ResultCommands(FrmTree* tree, frmCNCProgram* programView, QObject* parent)
    : QObject(parent), m_tree(tree), m_programView(programView)
{
    setObjectName(QStringLiteral("ResultCommands"));
    m_desktopOpener = std::make_unique<DesktopDocumentOpener>();
    m_opener = m_desktopOpener.get();
    m_printerFactory = []() -> std::unique_ptr<QPrinter> {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return nullptr;
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    };
    m_fileOpener = [](const QString& path) {
        auto file = std::make_unique<QFile>(path);
        // Unbuffered: every write reaches the disk at once, so a disk that runs full is seen at
        // the write that meets it.
        file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
        return std::unique_ptr<QFileDevice>(std::move(file));
    };
    m_pdfChooser = [](const QString& suggestedPath) {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), Message(Msg::PrintoutPdfDialogTitle),
                                            suggestedPath, Message(Msg::PdfFileFilter));
    };
    // The buttons of the two windows run the commands with the hourglass. This is their only
    // connection: whoever makes the commands must not wire the buttons again.
    if (m_tree)
        connect(m_tree, &FrmTree::actionRequested, this, [this](int index) {
            WaitCursor wait;
            if (index == 0)
                SaveSummary();
            else if (index == 1)
                PrintSummary();
            else if (index == 2)
                CopySummary();
        });
    if (m_programView)
        connect(m_programView, &frmCNCProgram::actionRequested, this, [this](int index) {
            WaitCursor wait;
            if (index == 0)
                SaveProgramAndSummary();
            else if (index == 1)
                PrintProgram();
            else if (index == 2)
                CopyProgram();
        });
}

ResultCommands::~ResultCommands() = default;

void ResultCommands::SetDocumentOpener(IDocumentOpener* opener)
{
    m_opener = opener ? opener : m_desktopOpener.get();
}

void ResultCommands::SetPrinterFactory(PrinterFactory factory)
{
    m_printerFactory = std::move(factory);
}

void ResultCommands::SetPdfFileChooser(PdfFileChooser chooser)
{
    m_pdfChooser = std::move(chooser);
}

void ResultCommands::SetResultFileOpener(ResultFileOpener opener)
{
    m_fileOpener = std::move(opener);
}

QString ResultCommands::ResultsFolder()
{
    if (!Job().UserResultsFolder.isEmpty())
        return Job().UserResultsFolder;
    return QDir(ResourceFolder()).filePath(QStringLiteral("routines"));
}

QString ResultCommands::ProgramFileName()
{
    return Job().ProgramStamp + QStringLiteral(" CNC Program.txt");
}

QString ResultCommands::SummaryFileName()
{
    return Job().ProgramStamp + QStringLiteral(" Data Summary.txt");
}

bool ResultCommands::HaveProgram() const
{
    // The view holds the placeholder whenever no generated program is shown; that text is never
    // handed out as a program.
    if (Job().ProgramGenerated && m_programView && m_programView->ProgramText() != GetText(1285))
        return true;
    ShowMessage(GetText(1285), MessageIcon::Information, QString());
    return false;
}

bool ResultCommands::MakeResultsFolder()
{
    const QString folder = ResultsFolder();
    if (QFileInfo(folder).isDir() || QDir().mkpath(folder))
        return true;
    ShowMessage(Message(Msg::ResultsFolderNotCreated).arg(QDir::toNativeSeparators(folder)),
                MessageIcon::Critical, QString());
    return false;
}

QStringList ResultCommands::FreeFileNames(const QString& folder, const QStringList& names)
{
    const QDir dir(folder);
    for (int number = 1;; ++number) {
        QStringList candidates;
        bool free = true;
        for (const QString& name : names) {
            QString candidate = name;
            if (number > 1) {
                const qsizetype dot = name.lastIndexOf(u'.');
                const QString suffix = QStringLiteral(" (%1)").arg(number);
                candidate = dot > 0 ? name.left(dot) + suffix + name.mid(dot) : name + suffix;
            }
            free = free && !QFileInfo::exists(dir.filePath(candidate));
            candidates << candidate;
        }
        if (free)
            return candidates;
    }
}

namespace {

// Whether a device failed without saying why: its error text is still the default one.
bool GaveNoReason(const QIODevice& device)
{
    return device.errorString().isEmpty() || device.errorString() == QFile().errorString();
}

// Why a write failed, in the user's language where the reason is a full disk. A write that took
// only part of the data and gave no reason met a full disk: that is what a disk that runs full
// does (it takes what fits and reports nothing until the next write).
QString WriteFailureReason(const QFileDevice& file, bool partTaken)
{
    const QString reason = file.errorString();
    if (reason == qt_error_string(ENOSPC))
        return Message(Msg::NoSpaceLeft) + QStringLiteral(" (") + reason + QLatin1Char(')');
    if (partTaken && GaveNoReason(file))
        return Message(Msg::NoSpaceLeft);
    return reason;
}

// Hands all of `bytes` to the device; `partTaken` tells whether a failed write had taken part of
// them. A disk that runs full takes part of a write without an error, and only the next write
// gets the system's reason: so the rest is written again until every byte is taken or a write
// takes none. A buffered device is flushed the same way.
bool WriteAll(QFileDevice& file, const QByteArray& bytes, bool* partTaken)
{
    *partTaken = false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 taken = file.write(bytes.constData() + done, bytes.size() - done);
        if (taken <= 0) {
            *partTaken = done > 0;
            return false;
        }
        done += taken;
    }
    qint64 pending = file.bytesToWrite();
    while (!file.flush()) {
        const qint64 left = file.bytesToWrite();
        if (left <= 0 || left >= pending)
            return false;
        *partTaken = true;
        pending = left;
    }
    return true;
}

} // namespace

bool ResultCommands::WriteResultFile(const QString& path, const QString& text, QString* reason)
{
    // A new file only: an existing one is never replaced.
    const std::unique_ptr<QFileDevice> file = m_fileOpener(path);
    if (!file->isOpen()) {
        *reason = WriteFailureReason(*file, false);
        return false;
    }
    const QByteArray bytes = (text + kCrLf).toUtf8();
    bool partTaken = false;
    const bool written = WriteAll(*file, bytes, &partTaken);
    if (!written)
        *reason = WriteFailureReason(*file, partTaken);
    file->close();
    if (written)
        return true;
    QFile::remove(path);  // the part that was written
    return false;
}

void ResultCommands::ReportNotSaved(const QString& path, const QString& reason)
{
    ShowMessage(Message(Msg::FileNotSaved).arg(QDir::toNativeSeparators(path), reason), MessageIcon::Critical,
                QString());
}

void ResultCommands::ReportSaved(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    QStringList shown;
    for (const QString& path : paths)
        shown << QDir::toNativeSeparators(path);
    QString text = Message(paths.size() == 1 ? Msg::FileSavedAs : Msg::FilesSavedAs).arg(shown.join(u'\n'));
    if (!Job().UserResultsFolder.isEmpty())
        text += QStringLiteral("\n\n")
              + Message(Msg::ResultsInUserFolder).arg(QDir::toNativeSeparators(QFileInfo(paths.first()).absolutePath()));
    if (!m_opener->OpenUrl(QUrl::fromLocalFile(QFileInfo(paths.first()).absolutePath())))
        text += QLatin1Char('\n') + Message(Msg::NoFileManager);
    ShowMessage(text, MessageIcon::Information, QString());
}

bool ResultCommands::SaveProgramAndSummary()
{
    if (!HaveProgram() || !MakeResultsFolder())
        return false;
    const QDir folder(ResultsFolder());
    const QStringList names = FreeFileNames(folder.path(), {ProgramFileName(), SummaryFileName()});
    const QString programPath = folder.filePath(names.at(0));
    const QString summaryPath = folder.filePath(names.at(1));
    QString reason;
    if (!WriteResultFile(programPath, m_programView->ProgramText(), &reason)) {
        ReportNotSaved(programPath, reason);
        return false;
    }
    if (!WriteResultFile(summaryPath, m_tree ? m_tree->CreateText() : QString(), &reason)) {
        // The program file stays, and the user is told where it is.
        ShowMessage(Message(Msg::ProgramSavedSummaryNot)
                        .arg(QDir::toNativeSeparators(programPath), QDir::toNativeSeparators(summaryPath), reason),
                    MessageIcon::Exclamation, QString());
        return false;
    }
    ReportSaved({programPath, summaryPath});
    return true;
}

bool ResultCommands::SaveSummary()
{
    if (!MakeResultsFolder())
        return false;
    const QDir folder(ResultsFolder());
    const QString path = folder.filePath(FreeFileNames(folder.path(), {SummaryFileName()}).at(0));
    QString reason;
    if (!WriteResultFile(path, m_tree ? m_tree->CreateText() : QString(), &reason)) {
        ReportNotSaved(path, reason);
        return false;
    }
    ReportSaved({path});
    return true;
}

std::unique_ptr<QPrinter> ResultCommands::MakePrinter(const QString& pdfName, QString* pdfPath, bool* declined)
{
    *declined = false;
    pdfPath->clear();
    std::unique_ptr<QPrinter> printer = m_printerFactory ? m_printerFactory() : nullptr;
    if (printer || !m_pdfChooser)
        return printer;
    // No printer: the same printout, page for page, into a PDF file of the user's choice.
    QString path = m_pdfChooser(QDir(ResultsFolder()).filePath(pdfName));
    if (path.isEmpty()) {
        *declined = true;
        return nullptr;
    }
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    *pdfPath = path;
    return printer;
}

void ResultCommands::ReportPrinted(int printedText, const QString& pdfPath)
{
    if (pdfPath.isEmpty())
        ShowMessage(GetText(printedText), MessageIcon::Information, QString());
    else
        ShowMessage(Message(Msg::PrintoutSavedAsPdf).arg(QDir::toNativeSeparators(pdfPath)), MessageIcon::Information,
                    QString());
}

bool ResultCommands::PrintProgram()
{
    if (!HaveProgram())
        return false;
    QString pdfPath;
    bool declined = false;
    std::unique_ptr<QPrinter> printer =
        MakePrinter(QFileInfo(ProgramFileName()).completeBaseName() + QStringLiteral(".pdf"), &pdfPath, &declined);
    if (declined)
        return false;
    QPainter painter;
    if (!printer || !painter.begin(printer.get())) {
        PrinterError();
        return false;
    }
    PrintPen pen(*printer, painter);
    const Logos logos = PrintLogos(pen);

    const QString arial = QStringLiteral("Arial");
    pen.SetFont(arial, 20, true, true);
    pen.x = 0;
    pen.y = pen.LineHeight() + logos.brandHeight;
    bool ok = pen.Print(GetProductTitle() + QStringLiteral(" ") + GetVersionText());
    pen.NewLine();

    pen.SetFont(arial, 12, true, false);
    const QString caption = m_programView->windowTitle();
    const int h = pen.LineHeight();
    pen.y = h + logos.makerHeight;
    pen.x = pen.PageWidth() - pen.TextWidth(caption);
    ok = ok && pen.Print(caption);
    pen.NewLine();

    // The labelled rows: label bold and underlined, the value plain on the same line.
    auto row = [&](const QString& label, const QString& value) {
        pen.y += h;
        pen.x = pen.Twips(867);
        pen.SetBold(true);
        pen.SetUnderline(true);
        bool printed = pen.Print(label);
        if (!value.isNull()) {
            pen.SetBold(false);
            pen.SetUnderline(false);
            printed = printed && pen.Print(value);
        }
        pen.NewLine();
        return printed;
    };
    const clsTooling& tooling = ToolingData();
    ok = ok && row(QStringLiteral("Required Cutter:"), QStringLiteral(" ") + tooling.Holder());
    ok = ok && row(QStringLiteral("Required Insert:"), QStringLiteral(" ") + tooling.Insert() + tooling.Carbide());
    if (!ThreadData().Taper())
        ok = ok && row(QStringLiteral("Cutting Time:"), QStringLiteral(" ")
                                                            + FormatNumber(OperationData().CuttingTime(), u"#0.000")
                                                            + QStringLiteral(" minutes"));
    ok = ok && row(QStringLiteral("CNC Program:"), QString());
    pen.SetBold(false);
    pen.SetUnderline(false);

    pen.SetIndent(pen.Twips(867));
    pen.x = 0;
    pen.y += h;
    pen.SetFont(QStringLiteral("Courier New"), 10, false, false);
    ok = ok && pen.PrintLines(m_programView->ProgramText());
    ok = painter.end() && ok;
    if (!ok) {
        PrinterError();
        return false;
    }
    ReportPrinted(1228, pdfPath);
    return true;
}

bool ResultCommands::PrintSummary()
{
    QString pdfPath;
    bool declined = false;
    std::unique_ptr<QPrinter> printer =
        MakePrinter(QFileInfo(SummaryFileName()).completeBaseName() + QStringLiteral(".pdf"), &pdfPath, &declined);
    if (declined)
        return false;
    QPainter painter;
    if (!printer || !painter.begin(printer.get())) {
        PrinterError();
        return false;
    }
    PrintPen pen(*printer, painter);
    const Logos logos = PrintLogos(pen);

    const QString arial = QStringLiteral("Arial");
    pen.SetFont(arial, 20, true, true);
    pen.x = 0;
    pen.y = pen.LineHeight() + logos.brandHeight;
    bool ok = pen.Print(GetProductTitle());
    pen.NewLine();

    pen.SetFont(arial, 12, true, false);
    const QString caption = m_tree ? m_tree->windowTitle() : QString();
    const int h = pen.LineHeight();
    pen.y = h + logos.makerHeight;
    pen.x = 0;
    pen.SetIndent(pen.Twips(400));
    ok = ok && pen.Print(caption);
    pen.NewLine();

    pen.x = 0;
    pen.y += h;
    pen.SetFont(QStringLiteral("Courier New"), 10, false, false);
    ok = ok && pen.PrintLines(m_tree ? m_tree->CreateText() : QString());
    ok = painter.end() && ok;
    if (!ok) {
        PrinterError();
        return false;
    }
    ReportPrinted(1173, pdfPath);
    return true;
}

bool ResultCommands::CopyProgram()
{
    if (!HaveProgram())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The text is replaced; whatever else the clipboard holds stays.
    auto* data = new QMimeData;
    if (const QMimeData* current = clipboard->mimeData()) {
        for (const QString& format : current->formats()) {
            if (!format.startsWith(QStringLiteral("text/")))
                data->setData(format, current->data(format));
        }
    }
    data->setText(m_programView->ProgramText());
    clipboard->setMimeData(data);
    ShowMessage(GetText(1169), MessageIcon::Information, QString());
    return true;
}

bool ResultCommands::CopySummary()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_tree ? m_tree->CreateText() : QString());
    ShowMessage(GetText(1172), MessageIcon::Information, QString());
    return true;
}

} // namespace zq
