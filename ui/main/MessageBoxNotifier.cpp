/*
 * Shows one program message in a modal box over the active window, turning the program's icon
 * kinds into Qt's and using the product name as title when no title is given.
 */
#include "ui/main/MessageBoxNotifier.h"

#include "core/Version.h"
#include "ui/common/MessageBoxTitle.h"

#include <QApplication>
#include <QMessageBox>

namespace zq {

void MessageBoxNotifier::ShowMessage(const QString& text, MessageIcon icon, const QString& title)
{
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    switch (icon) {
    case MessageIcon::None:
        break;
    case MessageIcon::Critical:
        boxIcon = QMessageBox::Critical;
        break;
    case MessageIcon::Question:
        boxIcon = QMessageBox::Question;
        break;
    case MessageIcon::Exclamation:
        // Qt's warning icon is the exclamation sign.
        boxIcon = QMessageBox::Warning;
        break;
    case MessageIcon::Information:
        boxIcon = QMessageBox::Information;
        break;
    }
    QMessageBox box(boxIcon, title.isEmpty() ? GetProductName() : title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    KeepTitleWhole(box);
    // Blocks until the user closes the box.
    box.exec();
}

} // namespace zq
