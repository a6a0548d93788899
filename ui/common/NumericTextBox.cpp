/*
 * Rewrites a line edit's text in its cleaned numeric form, only when that differs, and moves the
 * caret to the end.
 */
#include "ui/common/NumericTextBox.h"

#include "core/NumberText.h"

#include <QLineEdit>

namespace zq {

void NormalizeNumericTextBox(QLineEdit* box)
{
    if (!box)
        return;
    const QString cleaned = NormalizeNumericText(box->text());
    if (cleaned != box->text())
        box->setText(cleaned);
    box->setCursorPosition(static_cast<int>(box->text().size()));
}

} // namespace zq
