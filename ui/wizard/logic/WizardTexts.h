#pragma once
// The wizard's language texts by control name: the captions that SetUIStrings writes and the tool
// tips that ActivateToolTips sets or clears.
#include <QList>
#include <QString>

namespace zq {

enum class TextTarget {
    Caption,  // the caption (a frame's title, a label's or a button's text, the window title)
    Text,     // the text of a text box
    ToolTip,  // the tool tip
};

struct ControlText {
    QString control;  // object name; "frmZQWizard" is the window itself
    int textId;
    TextTarget target;
};

// The 64 assignments of SetUIStrings, in their order.
const QList<ControlText>& UIStringAssignments();

// The tool tips of ActivateToolTips with a fixed text (the two conditional ones, of the pitch
// and the major diameter labels, are decided by the caller).
const QList<ControlText>& ToolTipAssignments();

// The pitch label's tool tip: 1076 when the pitch unit box reads "tpi", else 1077.
int PitchLabelToolTipId(const QString& pitchUnitBoxText);

// The fixed captions that are the same in every language.
struct FixedText {
    QString control;
    QString text;
    TextTarget target;
};
const QList<FixedText>& FixedTexts();

} // namespace zq
