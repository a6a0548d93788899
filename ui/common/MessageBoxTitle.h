#pragma once
// A message box as wide as its title bar needs: a short message (a few Chinese characters) no
// longer makes a box so narrow that the window system cuts the program's title.
#include <QString>

class QMessageBox;
class QWidget;

namespace zq {

// The least width of a window whose title bar shows `title` whole: the title in a bold caption
// font, beside the window's icon and its three caption buttons, within the screen's width.
int TitleBarWidth(const QString& title, const QWidget* window);

// Keeps the box at least that wide for its current title. Call it once the box has its icon,
// texts and buttons (they rebuild its layout).
void KeepTitleWhole(QMessageBox& box);

} // namespace zq
