#pragma once
// The windows of the main program are laid out in twips (1440 to the inch); these turn a layout
// given in twips into pixels of the screen's logical resolution, and back.
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace zq {

// Logical dots per inch of the screen a widget is on (the primary screen before it is shown).
inline double LogicalDpi(const QWidget* widget = nullptr)
{
    if (widget)
        return widget->logicalDpiX();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

inline int TwipsToPx(double twips, double dpi)
{
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

inline double PxToTwips(int pixels, double dpi)
{
    return static_cast<double>(pixels) * 1440.0 / dpi;
}

inline int Tw(double twips, const QWidget* widget = nullptr)
{
    return TwipsToPx(twips, LogicalDpi(widget));
}

inline QRect TwRect(double left, double top, double width, double height, const QWidget* widget = nullptr)
{
    return QRect(Tw(left, widget), Tw(top, widget), Tw(width, widget), Tw(height, widget));
}

} // namespace zq
