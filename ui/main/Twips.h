#pragma once
// Window layouts are given in twips (1440 to the inch); these turn them into pixels of a widget
// or of a paint device.
#include <QPaintDevice>
#include <QWidget>

#include <cmath>

namespace zq {

inline int TwipsToPixels(int twips, int dotsPerInch)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) * dotsPerInch / 1440.0));
}

inline int TwipsToPixels(int twips, const QPaintDevice* device)
{
    return TwipsToPixels(twips, device ? device->logicalDpiX() : 96);
}

} // namespace zq
