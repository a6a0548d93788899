#pragma once
// What the later steps' pages share: the facts they read from the rest of the wizard, and small
// helpers that show a rule's state in a widget without running the widget's own handling again.
#include "ui/wizard/logic/ChosenTool.h"

#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace zq {

// The wizard's answers to the pages; an unset function answers nothing (no row, empty text).
struct StepInputs {
    // The tool grid's current row (the chosen tool); nullopt when no row is chosen.
    std::function<std::optional<ChosenTool>()> chosenTool;
    // The text of the selected entry of the standard list.
    std::function<QString()> standardListText;
    // The catalogue's name of the chosen material.
    std::function<QString()> materialName;
    // The tooling step's notice label (the fine-pitch notice).
    std::function<QString()> toolingNotice;
    // The ordering code of the plug insert of the chosen multi-pocket holder.
    std::function<QString()> plugInsertCode;

    std::optional<ChosenTool> Tool() const { return chosenTool ? chosenTool() : std::nullopt; }
    QString StandardListText() const { return standardListText ? standardListText() : QString(); }
    QString MaterialName() const { return materialName ? materialName() : QString(); }
    QString ToolingNotice() const { return toolingNotice ? toolingNotice() : QString(); }
    QString PlugInsertCode() const { return plugInsertCode ? plugInsertCode() : QString(); }
};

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
