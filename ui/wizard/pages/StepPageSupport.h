#pragma once
// Small helpers the steps' pages share: they show a rule's state in a widget without running the
// widget's own handling again.
#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace zq {

namespace pages {

// Shows the text in the box when it differs, caret at the end, without the box's signals.
void ShowText(QLineEdit* box, const QString& text);
// Checks or clears an option or check box without its signals.
void ShowChecked(QAbstractButton* button, bool checked);
// Puts the focus into the box and selects its whole text.
void FocusAll(QLineEdit* box);
// The box selects its whole text whenever it gets the focus, also by a click, so that typing
// replaces the value rather than adding to it.
void SelectAllOnFocus(QLineEdit* box);
// Names a widget ("txtFeed", "UpDown1(1)") and returns it.
template <typename W>
W* Named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace pages
} // namespace zq
