/*
 * Shows the generated program in a read-only, unwrapped, fixed-pitch text box, with an ActionPanel
 * laid over its top right corner whose clicks are passed on as actionRequested.
 * ShowGeneratedProgram fills the box and shows the panel, while SetUIStrings and ShowPlaceholder
 * put the placeholder back and hide it, so the buttons are there only while a program is shown. A
 * close is handed to HideInsteadOfClose together with m_unloading, which Unload sets before
 * closing through CloseResultWindow.
 */
#include "ui/main/frmCNCProgram.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "ui/main/ActionPanel.h"
#include "ui/main/ResultWindowClose.h"
#include "ui/main/LanguageApplication.h"
#include "ui/main/Twips.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

namespace zq {

frmCNCProgram::frmCNCProgram(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCNCProgram"));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtCNCProgram"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(8.25);
    m_text->setFont(font);

    m_actions = new ActionPanel(this, QSize(420, 1095), {QPoint(60, 45), QPoint(75, 390), QPoint(75, 735)});
    // Hidden until ShowGeneratedProgram, so no button can act on the placeholder.
    m_actions->hide();
    connect(m_actions, &ActionPanel::actionClicked, this, &frmCNCProgram::actionRequested);

    // 6195 x 5385 twips: at 96 dots per inch, 6195 * 96 / 1440 = 413 and 5385 * 96 / 1440 = 359
    // pixels.
    resize(TwipsToPixels(6195, this), TwipsToPixels(5385, this));
    SetUIStrings();
}

void frmCNCProgram::SetUIStrings()
{
    ApplyLanguageFonts(this);
    // The text box is the only store of the program: once it shows the placeholder, no program
    // is there to save, print or copy.
    m_text->setPlainText(GetText(1285));
    setWindowTitle(GetText(1058));
    Job().ProgramGenerated = false;
    m_actions->hide();
}

void frmCNCProgram::ActivateToolTips(bool Really)
{
    if (Really) {
        m_actions->setToolTips(GetText(1159), GetText(1150), GetText(1141));
        m_text->setToolTip(GetText(1170));
    } else {
        m_actions->setToolTips(QString(), QString(), QString());
        m_text->setToolTip(QString());
    }
}

void frmCNCProgram::ShowGeneratedProgram(const QString& program, const QString& stamp)
{
    m_text->setPlainText(program);
    setWindowTitle(QStringLiteral("CNC Program ") + stamp);
    // Inside an MDI frame the frame is shown as well; showing only this widget would leave it
    // inside a hidden frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->show();
    show();
    m_actions->show();
    m_actions->raise();
}

void frmCNCProgram::ShowPlaceholder()
{
    m_text->setPlainText(GetText(1285));
    setWindowTitle(GetText(1058));
    m_actions->hide();
}

QString frmCNCProgram::ProgramText() const
{
    // The box keeps lines apart by a paragraph break; the program's own separator is CR LF.
    return m_text->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void frmCNCProgram::Unload()
{
    m_unloading = true;
    CloseResultWindow(this);
}

void frmCNCProgram::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isMinimized())
        return;
    // 80 twips, 5 pixels at 96 dots per inch (lround of 5.33), stay free at the right and bottom;
    // qMax keeps a tiny window from giving negative sizes.
    const int margin = TwipsToPixels(80, this);
    m_text->setGeometry(0, 0, qMax(0, width() - margin), qMax(0, height() - margin));
    // The panel sits 500 twips in from the right edge and 60 down, raised over the text box it
    // overlaps.
    m_actions->move(width() - m_actions->width() - TwipsToPixels(500, this), TwipsToPixels(60, this));
    m_actions->raise();
}

void frmCNCProgram::closeEvent(QCloseEvent* event)
{
    if (HideInsteadOfClose(this, event, m_unloading))
        emit hiddenByUser();
    else
        QWidget::closeEvent(event);
}

} // namespace zq
