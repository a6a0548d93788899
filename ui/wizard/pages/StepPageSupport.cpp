/*
 * Shows values in widgets with their signals blocked, so the page's own handlers do not run again,
 * and selects a box's whole text when it gets the focus. The selection is made through a filter
 * that each box owns, and it waits until the event that brought the focus has been handled.
 */
#include "ui/wizard/pages/StepPageSupport.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

namespace zq::pages {

namespace {

// The filter is created with the box as parent, so each box has its own filter and deletes it.
class SelectAllOnFocusFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            auto* box = qobject_cast<QLineEdit*>(watched);
            // Focus that comes back from a popup or from activating the window keeps the caret and
            // selection the user left.
            if (box && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                // After the event that brought the focus: a click places the caret first.
                QTimer::singleShot(0, box, [guarded = QPointer<QLineEdit>(box)] {
                    if (guarded && guarded->hasFocus())
                        guarded->selectAll();
                });
            }
        }
        // The event is never swallowed; the base class's result is returned.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ShowText(QLineEdit* box, const QString& text)
{
    // Returning early on equal text keeps the caret where the user put it.
    if (box->text() == text)
        return;
    const QSignalBlocker block(box);
    box->setText(text);
    // The caret goes to the end of the new text, for example position 4 for "12.5".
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

void SelectAllOnFocus(QLineEdit* box)
{
    box->installEventFilter(new SelectAllOnFocusFilter(box));
}

} // namespace zq::pages
