#include "ui/wizard/pages/StepPageSupport.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalBlocker>

namespace zq::pages {

void ShowText(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    const QSignalBlocker block(box);
    box->setText(text);
    box->setCursorPosition(static_cast<int>(text.size()));
}

void ShowChecked(QAbstractButton* button, bool checked)
{
    const QSignalBlocker block(button);
    button->setChecked(checked);
}

void FocusAll(QLineEdit* box)
{
    box->setFocus();
    box->selectAll();
}

} // namespace zq::pages
