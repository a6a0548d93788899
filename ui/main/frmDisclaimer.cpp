/*
 * Builds the licence dialog with fixed twip geometry: a red heading, the logo, Continue and a
 * read-only box with AgreementText, then fits the heading and button to the language's fonts. Each
 * showing disables Continue and starts a 25 ms timer. WaitForTheScreen waits until the window has
 * been on the screen long enough, delivers the input queued so far, and only then enables Continue
 * and sets m_takesAnswer, which reject checks. Hiding stops the timer and clears the flag, so
 * every showing waits anew.
 */
#include "ui/main/frmDisclaimer.h"

#include "core/ILanguageManager.h"
#include "resources/Pictures.h"
#include "ui/common/DialogTwips.h"
#include "ui/main/LanguageApplication.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QWindow>

namespace zq {

frmDisclaimer::frmDisclaimer(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmDisclaimer"));
    setWindowTitle(GetText(1083));
    setFixedSize(Tw(6930), Tw(7290));

    auto* title = new QLabel(GetText(2002), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setGeometry(TwRect(60, 0, 3435, 1815));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("color: red;"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    title->setFont(titleFont);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgZelvane"));
    logo->setGeometry(TwRect(3480, 0, 3450, 1485));
    logo->setScaledContents(true);
    logo->setPixmap(LoadPicture(QStringLiteral("Logo Zelvane")));

    auto* proceed = new QPushButton(GetText(1308), this);
    m_continue = proceed;
    proceed->setObjectName(QStringLiteral("cmdContinue"));
    proceed->setGeometry(TwRect(5640, 1320, 1215, 495));
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPointSizeF(8.25);
    proceed->setFont(buttonFont);
    connect(proceed, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("txtDisclaimer"));
    text->setGeometry(TwRect(60, 2040, 6855, 5175));
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->viewport()->setCursor(Qt::ArrowCursor);
    QPalette palette = text->palette();
    // The box takes the button colour, so the text does not look editable.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    text->setPalette(palette);
    // AgreementText uses CR LF; the box gets plain line feeds.
    text->setPlainText(AgreementText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    ApplyLanguageFonts(this);
    // In the language's own font, whole: a long heading takes a smaller size in its box, a long
    // caption widens its button to the left.
    QFont headingFont = title->font();
    // Each step takes 0.75 point off while the wrapped heading is taller than its box, stopping
    // once the size is 8 or below: from 14.25, at most nine steps end at 7.5.
    while (title->heightForWidth(title->width()) > title->height() && headingFont.pointSizeF() > 8) {
        headingFont.setPointSizeF(headingFont.pointSizeF() - 0.75);
        title->setFont(headingFont);
    }
    const int need = proceed->sizeHint().width();
    // The left edge moves out by the missing width and the right edge stays: a width of 81 and a
    // need of 95 move it 14 pixels left.
    if (need > proceed->width())
        proceed->setGeometry(proceed->geometry().adjusted(proceed->width() - need, 0, 0, 0));

    m_settle.setInterval(25);
    connect(&m_settle, &QTimer::timeout, this, &frmDisclaimer::WaitForTheScreen);
}

void frmDisclaimer::showEvent(QShowEvent* event)
{
    // Every showing starts from nothing, so a licence shown again waits again.
    m_takesAnswer = false;
    m_continue->setEnabled(false);
    m_onScreen.invalidate();
    m_shown.start();
    m_settle.start();
    QDialog::showEvent(event);
}

void frmDisclaimer::hideEvent(QHideEvent* event)
{
    m_settle.stop();
    m_takesAnswer = false;
    QDialog::hideEvent(event);
}

void frmDisclaimer::WaitForTheScreen()
{
    const QWindow* window = windowHandle();
    // The on-screen clock starts only the first time the window is found exposed and mapped.
    if (window && window->isExposed() && testAttribute(Qt::WA_Mapped) && !m_onScreen.isValid())
        m_onScreen.start();
    // A window system that never says the window is on the screen does not keep it from taking
    // an answer for good.
    const bool settled = m_onScreen.isValid() ? m_onScreen.elapsed() >= kSettleMilliseconds
                                              : m_shown.elapsed() >= kLongestWaitMilliseconds;
    if (!settled)
        return;
    // Stopped before processEvents, which could otherwise deliver another timeout and enter this
    // method again.
    m_settle.stop();
    // What the window system holds for the program by now was sent before the window could be
    // read: it is delivered here, while Continue is still disabled, and goes nowhere.
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    // The input just delivered may have hidden the window; then it stays without an answer.
    if (!isVisible())
        return;
    m_takesAnswer = true;
    m_continue->setEnabled(true);
    m_continue->setDefault(true);
    m_continue->setFocus(Qt::OtherFocusReason);
}

void frmDisclaimer::reject()
{
    if (m_takesAnswer)
        QDialog::reject();
}

QString frmDisclaimer::AgreementText()
{
    QStringList parts, address;
    for (int id = 2001; id <= 2021; ++id)
        parts << GetText(id);
    for (int id = 2022; id <= 2026; ++id)
        address << GetText(id);
    return parts.join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n\r\n") + address.join(QStringLiteral("\r\n"));
}

} // namespace zq
