/*
 * Builds a fixed-size panel of three auto-raised picture buttons placed from twips through
 * TwipsToPixels against this widget, and re-emits their clicks as one index signal.
 */
#include "ui/main/ActionPanel.h"

#include "resources/Pictures.h"
#include "ui/main/Twips.h"

#include <QToolButton>

namespace zq {

ActionPanel::ActionPanel(QWidget* parent, QSize sizeTwips, const std::array<QPoint, 3>& placesTwips)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picActions"));
    setAutoFillBackground(true);
    setFixedSize(TwipsToPixels(sizeTwips.width(), this), TwipsToPixels(sizeTwips.height(), this));
    // Index i ties the picture, the object name's suffix and the emitted index together: 0 Save, 1
    // Print, 2 Copy.
    static const char* const pictures[3] = {"Save", "Print", "Copy"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("cmdActions_%1").arg(i));
        button->setAutoRaise(true);
        button->setIcon(LoadPictureIcon(QString::fromLatin1(pictures[i])));
        button->setGeometry(TwipsToPixels(placesTwips[static_cast<size_t>(i)].x(), this),
                            TwipsToPixels(placesTwips[static_cast<size_t>(i)].y(), this),
                            TwipsToPixels(300, this), TwipsToPixels(315, this));
        // The icon is drawn 4 pixels smaller than the button on each axis, leaving a 2-pixel
        // border.
        button->setIconSize(button->size() - QSize(4, 4));
        connect(button, &QToolButton::clicked, this, [this, i] { emit actionClicked(i); });
        m_buttons[static_cast<size_t>(i)] = button;
    }
}

void ActionPanel::setToolTips(const QString& save, const QString& print, const QString& copy)
{
    m_buttons[0]->setToolTip(save);
    m_buttons[1]->setToolTip(print);
    m_buttons[2]->setToolTip(copy);
}

} // namespace zq
