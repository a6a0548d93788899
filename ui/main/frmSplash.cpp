/*
 * Builds the splash window that doubles as the About window: a fixed-size dialog with a full-size
 * picture, two hidden logo labels, a version label, a legal-notice label and the OK and Disclaimer
 * buttons. At start-up only Disclaimer is shown, and keyPressEvent and reject do nothing while OK
 * is hidden, so the user cannot close the window. ShowAboutButtons shows OK as the default button
 * and lets the keyboard reach Disclaimer; from then on keys and Escape behave as in any dialog.
 * The hidden logos are kept only so that imgOrmath and imgZelvane can hand them out.
 */
#include "ui/main/frmSplash.h"

#include "core/ILanguageManager.h"
#include "core/ProgramMessages.h"
#include "core/VersionNumbers.h"
#include "resources/Pictures.h"
#include "ui/common/DialogTwips.h"
#include "ui/main/LanguageApplication.h"
#include "ui/main/frmDisclaimer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace zq {

namespace {

// Creates a child label at place showing the named picture. setScaledContents stretches the
// picture to the label's rectangle, whatever the picture's own size.
QLabel* Picture(QWidget* parent, const QString& name, const QString& picture, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setScaledContents(true);
    label->setPixmap(LoadPicture(picture));
    return label;
}

} // namespace

frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("ZQ CNC Generator"));
    // The pictures placed below are slightly larger than this fixed size, so their right and
    // bottom edges fall outside the window and are clipped.
    setFixedSize(Tw(8535), Tw(6480));

    QLabel* splash = Picture(this, QStringLiteral("imgSplashO"), QStringLiteral("Splash"), TwRect(0, 0, 8565, 6615));
    splash->setFrameShape(QFrame::Box);
    QLabel* second = Picture(this, QStringLiteral("imgSplashQ"), QStringLiteral("Splash"), TwRect(0, 0, 8565, 6615));
    second->hide();
    m_imgOrmath = Picture(this, QStringLiteral("imgOrmath"), QStringLiteral("Logo Ormath"), TwRect(0, 135, 3435, 630));
    m_imgOrmath->hide();
    m_imgZelvane = Picture(this, QStringLiteral("imgZelvane"), QStringLiteral("Logo Zelvane"), TwRect(4050, 0, 3450, 1485));
    m_imgZelvane->hide();

    // VersionLabelText separates its two lines with CR LF, and the label breaks lines only at
    // "\n", so the pair is turned into one line feed.
    auto* version = new QLabel(VersionLabelText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setAlignment(Qt::AlignRight | Qt::AlignTop);
    version->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont versionFont(QStringLiteral("Arial"), 12, QFont::Bold);
    version->setFont(versionFont);

    auto* notice = new QLabel(LegalNotice(), this);
    notice->setObjectName(QStringLiteral("lblLegalNotice"));
    notice->setStyleSheet(QStringLiteral("background: transparent;"));
    notice->setFont(QFont(QStringLiteral("Arial"), 9));

    // OK stays hidden until ShowAboutButtons. keyPressEvent and reject use its visibility to tell
    // start-up from the About window.
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(TwRect(4440, 5760, 1275, 375));
    m_ok->setAutoDefault(false);
    m_ok->hide();
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    m_disclaimer = new QPushButton(GetText(1083), this);
    m_disclaimer->setObjectName(QStringLiteral("cmdDisclaimer"));
    m_disclaimer->setGeometry(TwRect(5880, 5760, 2475, 375));
    // At start-up a click shows the licence; the keyboard does not reach the button.
    m_disclaimer->setAutoDefault(false);
    m_disclaimer->setFocusPolicy(Qt::NoFocus);
    m_disclaimer->show();
    // The licence window is a child of this dialog and runs its own modal loop; it is destroyed
    // when the lambda returns.
    connect(m_disclaimer, &QPushButton::clicked, this, [this] {
        frmDisclaimer licence(this);
        licence.exec();
    });

    ApplyLanguageFonts(this);
    // Placed in the language's own font, each text whole: the labels take their text's size
    // (right-aligned, inside the window), and a long disclaimer caption widens its button to the
    // left, OK moving along beside it.
    version->adjustSize();
    // The right edge sits 120 twips inside the window unless the text is short enough to start at
    // 6480 twips; std::min takes the further left. For example, a label about 3000 twips wide
    // starts near 8535 - 3000 - 120 = 5415.
    version->move(std::min(Tw(6480), width() - version->width() - Tw(120)), Tw(5040));
    notice->adjustSize();
    // The same right-edge rule applies, with the label centred vertically on 6240 twips.
    notice->move(std::min(Tw(5280), width() - notice->width() - Tw(60)), Tw(6240) - notice->height() / 2);
    const int need = m_disclaimer->sizeHint().width();
    // The button keeps its right edge and grows to the left. For example, a 2475-twip button whose
    // caption needs 2800 moves its left edge 325 twips left, and OK moves by the same amount so
    // the gap between them stays.
    if (need > m_disclaimer->width()) {
        const int gap = m_disclaimer->x() - m_ok->geometry().right();
        m_disclaimer->setGeometry(m_disclaimer->geometry().adjusted(m_disclaimer->width() - need, 0, 0, 0));
        m_ok->move(m_disclaimer->x() - gap - m_ok->width(), m_ok->y());
    }
    // The labels were created after the pictures but are raised again so they stay above them.
    version->raise();
    notice->raise();
}

QString frmSplash::VersionLabelText()
{
    // The %1, %2 and %3 markers are filled in order with the major version, the minor version and
    // the revision; the ".1" between them is fixed text.
    return GetText(1217) + QStringLiteral(" %1.%2.1\r\n[Build %3]")
                               .arg(ZQ_VERSION_MAJOR)
                               .arg(ZQ_VERSION_MINOR)
                               .arg(ZQ_VERSION_REVISION);
}

QString frmSplash::LegalNotice()
{
    return Message(Msg::Copyright);
}

void frmSplash::ShowAboutButtons()
{
    // As the default button, OK is pressed by Return or Enter through QDialog::keyPressEvent.
    m_ok->show();
    m_ok->setDefault(true);
    m_disclaimer->setFocusPolicy(Qt::StrongFocus);
    m_disclaimer->show();
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // While OK is hidden, every key is accepted here and goes no further, so neither the dialog
    // nor the Disclaimer button reacts to it.
    if (!m_ok->isVisible()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSplash::reject()
{
    // Escape and the close box both arrive here; they close the window only once OK is visible.
    if (m_ok->isVisible())
        QDialog::reject();
}

} // namespace zq
