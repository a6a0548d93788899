#pragma once
class QLineEdit;

namespace zq {

// Cleans a numeric text box in place after each change (see NormalizeNumericText) and puts the
// caret after the last character. Setting the text raises the change event again; that second
// pass finds nothing more to change.
void NormalizeNumericTextBox(QLineEdit* box);

} // namespace zq
