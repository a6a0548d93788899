#pragma once
// The small panel of save, print and copy picture buttons that floats over the upper right corner
// of the data summary and of the program view. The buttons are named "cmdActions_0" (save),
// "cmdActions_1" (print) and "cmdActions_2" (copy), the panel "picActions".
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <array>
#include <functional>

class QToolButton;

namespace zq {

class ActionPanel : public QWidget {
    Q_OBJECT
public:
    // size and the three button places in twips; each button is 300 x 315 twips.
    ActionPanel(QWidget* parent, QSize sizeTwips, const std::array<QPoint, 3>& placesTwips);

    QToolButton* button(int index) const { return m_buttons.at(static_cast<size_t>(index)); }
    void setToolTips(const QString& save, const QString& print, const QString& copy);

signals:
    // A button was clicked: 0 save, 1 print, 2 copy.
    void actionClicked(int index);

private:
    std::array<QToolButton*, 3> m_buttons{};
};

} // namespace zq
