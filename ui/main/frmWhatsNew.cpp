/*
 * Builds the fixed-size release-notes window: two logos, a read-only pale yellow text box filled
 * from ReadReleaseNotes, a "don't show" check box and a default OK button. The check box starts as
 * the opposite of the "WhatsNew" option setting. While the window is open it pushes an arrow
 * override cursor. done pops that cursor and clears m_arrow, so the destructor pops it only if
 * done never ran. done runs on every way of closing, whether OK or the close box, so the setting
 * is written each time.
 */
#include "ui/main/frmWhatsNew.h"

#include "core/ILanguageManager.h"
#include "core/Notifier.h"
#include "core/Settings.h"
#include "core/VbNumbers.h"
#include "resources/Documents.h"
#include "resources/Pictures.h"
#include "ui/common/DialogTwips.h"
#include "ui/main/StartUp.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zq {

frmWhatsNew::frmWhatsNew(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmWhatsNew"));
    setFixedSize(Tw(7350), Tw(4695));

    // Each label is parented to the dialog, which owns it; the lambda keeps no pointer.
    auto picture = [this](const char* name, const QString& file, const QRect& place) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(place);
        label->setScaledContents(true);
        label->setPixmap(LoadPicture(file));
    };
    picture("imgZelvane", QStringLiteral("Logo Zelvane"), TwRect(120, 0, 2970, 1125));
    picture("Image2(4)", QStringLiteral("Logo Ormath"), TwRect(4440, 120, 2655, 660));

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtWhatsNew"));
    m_text->setGeometry(TwRect(120, 1200, 7095, 2535));
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 192));
    m_text->setPalette(palette);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    m_text->setFont(bold);
    m_text->setPlainText(ReadReleaseNotes());

    m_dontShow = new QCheckBox(this);
    m_dontShow->setObjectName(QStringLiteral("chkDontShow"));
    m_dontShow->setGeometry(TwRect(120, 4200, 5535, 255));
    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(TwRect(5760, 4200, 1455, 375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // A missing setting reads as "True", so the notes are shown and the box starts unticked.
    const QString shown = GetSetting(kAppKey, kSectionOptions, QStringLiteral("WhatsNew"), QStringLiteral("True"));
    m_dontShow->setChecked(!TextToFlag(shown, true));
    m_dontShow->setText(GetText(1084));
    ok->setText(GetText(1134));
    setWindowTitle(GetText(1218));
    // Override cursors stack, so this arrow appears over any busy cursor that is already pushed;
    // m_arrow records that one entry must be popped.
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    m_arrow = true;
}

frmWhatsNew::~frmWhatsNew()
{
    // This is reached only when done did not already pop the cursor.
    if (m_arrow)
        QGuiApplication::restoreOverrideCursor();
}

void frmWhatsNew::done(int result)
{
    if (m_arrow) {
        QGuiApplication::restoreOverrideCursor();
        // Clearing the flag keeps the destructor from popping a second entry off the cursor stack.
        m_arrow = false;
    }
    const QString value = m_dontShow->isChecked() ? QStringLiteral("False") : QStringLiteral("true");
    // If the write fails, the user gets a message, but the window still closes with the given
    // result.
    if (!SaveSetting(kAppKey, kSectionOptions, QStringLiteral("WhatsNew"), value))
        ShowMessage(SettingsNotWrittenMessage(), MessageIcon::Exclamation);
    QDialog::done(result);
}

} // namespace zq
