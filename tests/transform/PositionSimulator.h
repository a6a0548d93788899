#pragma once
// Replays a program and gives the tool's end point after every line: ISO (G90/G91 modal, X Y Z
// of G00/G01/G02/G03 moves, absolute at the start) or conversational ("L" and "CR" with X Y Z
// absolute and IX IY IZ incremental, "CC" centres, "CP IPA" turns about the centre with the
// tool-axis lead).
// Comments, headers and words that do not move the tool are ignored.
#include <QString>
#include <QStringList>

#include <vector>

namespace zq::test {

struct Point {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

bool Near(const Point& a, const Point& b, double tolerance = 1e-6);
std::string ToString(const Point& p);

// One end point per line of the text (split at CR LF; a trailing empty line is dropped).
std::vector<Point> SimulateIso(const QString& program);
// The conversational program of a horizontal spindle (tool axis Y, circles in Z/X) or of a
// vertical one (tool axis Z, circles in X/Y).
std::vector<Point> SimulateConversational(const QString& program, bool isVertical);

} // namespace zq::test
