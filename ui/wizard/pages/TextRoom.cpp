/*
 * Keeps read-only boxes exactly as wide as their text in their own font, and never narrower than a
 * given minimum. Need adds the text's pixel advance, the text margins, the frame on both sides,
 * two pixels of inner margin on each side and four pixels to spare. Fit fixes the width to the
 * larger of the minimum and that need. KeepTextWhole fits the box once, again on every
 * textChanged, and through FontWatch on font changes, paints and shows, so text written with
 * signals blocked is fitted too.
 */
#include "ui/wizard/pages/TextRoom.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace zq::pages {

namespace {

int Need(const QLineEdit* box, const QString& text)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QMargins margins = box->textMargins();
    // The box's own inner margin is two pixels a side.
    return box->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 2 * frame + 2 * 2 + 4;
}

void Fit(QLineEdit* box, int leastWidth)
{
    // setFixedWidth is called only when the width really changes, because Fit runs on every paint.
    const int width = std::max(leastWidth, Need(box, box->text()));
    if (box->minimumWidth() != width || box->maximumWidth() != width)
        box->setFixedWidth(width);
}

class FontWatch : public QObject {
public:
    // The filter has the box as parent and is deleted with it.
    FontWatch(QLineEdit* box, int leastWidth) : QObject(box), m_leastWidth(leastWidth) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A text written without the box's signals is caught before it is drawn.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::Paint || event->type() == QEvent::Show)
            Fit(static_cast<QLineEdit*>(watched), m_leastWidth);
        // Returning false lets every event go on to the box.
        return false;
    }

private:
    int m_leastWidth;
};

} // namespace

int NumberBoxWidth(const QLineEdit* box)
{
    // The sample text is ten characters long, with a sign, four digits, a point and four digits.
    return Need(box, QStringLiteral("-0000.0000"));
}

void KeepTextWhole(QLineEdit* box, int leastWidth)
{
    Fit(box, leastWidth);
    QObject::connect(box, &QLineEdit::textChanged, box, [box, leastWidth] { Fit(box, leastWidth); });
    box->installEventFilter(new FontWatch(box, leastWidth));
}

} // namespace zq::pages
