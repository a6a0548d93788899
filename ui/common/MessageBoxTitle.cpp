#include "ui/common/MessageBoxTitle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace zq {

int TitleBarWidth(const QString& title, const QWidget* window)
{
    // Window systems draw the caption in a bold face, often larger than the dialog's text; the
    // larger of the dialog's font and the caption font Qt knows stands for it.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    if (window && window->font().pointSizeF() > font.pointSizeF())
        font.setPointSizeF(window->font().pointSizeF());
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The icon and the three buttons are square, a little taller than the caption's text.
    const int button = std::max(24, metrics.height() + 8);
    int width = metrics.horizontalAdvance(title) + 4 * button;
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        width = std::min(width, screen->availableGeometry().width());
    return width;
}

void KeepTitleWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // The box sizes itself from its layout's least width each time it is shown: a fixed spacer
    // across the bottom row raises that least width.
    grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle(), &box), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace zq
