/*
 * Builds the heading row that the wizard pages share and toggles a notice label's colours for
 * blinking. AddPageFrame must run before a page adds its own widgets, because the layout it
 * creates is the one the pages cast and extend.
 */
#include "ui/wizard/pages/PageFrame.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zq {

void AddPageFrame(WizardPage* page, const QString& titleLabel)
{
    // The title is bold 9.75 pt Arial in dark blue and wraps, so long captions stay within the
    // page's width.
    auto* title = new QLabel(page);
    title->setObjectName(titleLabel);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    title->setFont(font);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
    title->setPalette(palette);
    title->setWordWrap(true);
    auto* logoO = new QLabel(page);
    logoO->setObjectName(QStringLiteral("logo_o(%1)").arg(page->PageIndex()));
    auto* logoQ = new QLabel(page);
    logoQ->setObjectName(QStringLiteral("logo_q(%1)").arg(page->PageIndex()));
    logoQ->hide();
    // A layout is made only when the page has none, with the title row as its first item; when a
    // layout already exists, the three labels are created but not placed.
    if (!page->layout()) {
        auto* layout = new QVBoxLayout(page);
        auto* top = new QHBoxLayout;
        top->addWidget(title, 1);
        top->addWidget(logoO);
        top->addWidget(logoQ);
        layout->addLayout(top);
    }
}

void BlinkNoticeColours(QLabel* label)
{
    if (!label)
        return;
    QPalette palette = label->palette();
    // A red background turns yellow with black text. Any other background, including yellow, turns
    // red with white text.
    if (palette.color(QPalette::Window) == QColor(255, 0, 0)) {
        palette.setColor(QPalette::Window, QColor(255, 255, 0));
        palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    } else {
        palette.setColor(QPalette::Window, QColor(255, 0, 0));
        palette.setColor(QPalette::WindowText, QColor(255, 255, 255));
    }
    label->setAutoFillBackground(true);
    label->setPalette(palette);
}

} // namespace zq
