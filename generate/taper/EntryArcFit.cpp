#include "generate/taper/EntryArcFit.h"

#include "core/ProgramConstants.h"

namespace zq::taper {

namespace {
// b = (a - 2e) x 2r + r^2 - a^2 + 2e^2: a quarter of the entry-arc discriminant.
double Discriminant(double a, double c, double r, double s)
{
    const double e = c - s;
    return (a - 2 * e) * 2 * r + r * r - a * a + 2 * e * e;
}
} // namespace

void FitEntryArcClearance(double& majorDiameter, double& minorDiameter, double& toolDiameter,
                          double& s, int unitFlag)
{
    majorDiameter /= 2;
    minorDiameter /= 2;
    toolDiameter /= 2;
    const double a = majorDiameter, c = minorDiameter, r = toolDiameter;
    const bool mm = unitFlag == 1;
    const double step = mm ? 0.05 : 0.05 / kMmPerInch;
    // Both units test in single precision: a tiny negative b in double that is zero in single
    // would otherwise never end an inch loop that tests the two ways.
    while (static_cast<float>(Discriminant(a, c, r, s)) < 0.0f)
        s -= step;
    if (mm) {
        if (static_cast<float>(s) > 1.0f)
            s = 1.0;
    } else if (s > 1.0 / kMmPerInch) {
        s = 1.0 / kMmPerInch;
    }
    majorDiameter *= 2;
    minorDiameter *= 2;
    toolDiameter *= 2;
}

} // namespace zq::taper
