/*
 * Turns program text into the tool's end point after each line, for the ISO and the conversational
 * forms. Words splits a line into address/number pairs and Has reads one of them; each simulator
 * keeps a running point and appends it once per line, including lines that do not move, so result
 * k matches line k of the CR LF split. The ISO walk also carries the modal absolute/incremental
 * flag, the conversational walk the circle centre set by CC and used by later CP lines.
 */
#include "tests/transform/PositionSimulator.h"

#include <QRegularExpression>

#include <cmath>
#include <map>
#include <sstream>

namespace zq::test {

namespace {

// The words of a line: an address of capital letters (with "=" for "CR="), then a number that
// may be preceded by blanks. A word without a number gets no entry.
std::multimap<QString, double> Words(const QString& line)
{
    // Numbers such as "3.", ".5" and "-8.5" are read; a plus sign is not, so "DR+" and "X+1.5"
    // give no entry, while "IPA180.0" and "CR=1.5" give the addresses IPA and CR.
    static const QRegularExpression word(QStringLiteral("([A-Z]+)=? *(-?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+))"));
    std::multimap<QString, double> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(line))
        words.emplace(m.captured(1), m.captured(2).toDouble());
    return words;
}

// On a missing address the value is left as it was and false is returned, so a caller that ignores
// the result, like the IPA read, keeps its starting value. A repeated address yields one of its
// values.
bool Has(const std::multimap<QString, double>& words, const char* address, double& value)
{
    const auto it = words.find(QString::fromLatin1(address));
    if (it == words.end())
        return false;
    value = it->second;
    return true;
}

QStringList ProgramLines(const QString& program)
{
    QStringList lines = program.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString WithoutComments(const QString& line)
{
    static const QRegularExpression comment(QStringLiteral("\\([^)]*\\)?"));
    QString kept = line;
    kept.remove(comment);
    return kept;
}

} // namespace

bool Near(const Point& a, const Point& b, double tolerance)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

std::string ToString(const Point& p)
{
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}

std::vector<Point> SimulateIso(const QString& program)
{
    std::vector<Point> points;
    Point at;
    bool absolute = true;
    for (const QString& raw : ProgramLines(program)) {
        const QString line = WithoutComments(raw);
        // Header and message lines are not parsed; the point is repeated so the line still gets
        // its entry.
        if (line.startsWith(QLatin1Char('%')) || line.startsWith(QLatin1String("MSG"))) {
            points.push_back(at);
            continue;
        }
        const auto words = Words(line);
        // G90/G91 take effect before the same line's coordinates, so "G90 G00 Z5." after
        // incremental moves sets Z to 5.
        for (auto [it, end] = words.equal_range(QStringLiteral("G")); it != end; ++it) {
            if (it->second == 90)
                absolute = true;
            else if (it->second == 91)
                absolute = false;
        }
        double v = 0.0;
        if (Has(words, "X", v))
            at.x = absolute ? v : at.x + v;
        if (Has(words, "Y", v))
            at.y = absolute ? v : at.y + v;
        if (Has(words, "Z", v))
            at.z = absolute ? v : at.z + v;
        points.push_back(at);
    }
    return points;
}

std::vector<Point> SimulateConversational(const QString& program, bool isVertical)
{
    std::vector<Point> points;
    Point at;
    // The circle plane, positive angles turning from its first axis to its second: Z/X on the
    // horizontal spindle, X/Y on the vertical one.
    double* first = isVertical ? &at.x : &at.z;
    double* second = isVertical ? &at.y : &at.x;
    double* axis = isVertical ? &at.z : &at.y;
    const char* firstAbs = isVertical ? "X" : "Z";
    const char* firstInc = isVertical ? "IX" : "IZ";
    const char* secondAbs = isVertical ? "Y" : "X";
    const char* secondInc = isVertical ? "IY" : "IX";
    const char* axisAbs = isVertical ? "Z" : "Y";
    const char* axisInc = isVertical ? "IZ" : "IY";
    double centreFirst = 0.0;
    double centreSecond = 0.0;
    for (const QString& line : ProgramLines(program)) {
        const auto words = Words(line);
        double v = 0.0;
        // With both X and IX on a line, the absolute value is set first and the increment is added
        // to it.
        if (line.startsWith(QLatin1String("L ")) || line.startsWith(QLatin1String("CR "))) {
            if (Has(words, "X", v))
                at.x = v;
            if (Has(words, "IX", v))
                at.x += v;
            if (Has(words, "Y", v))
                at.y = v;
            if (Has(words, "IY", v))
                at.y += v;
            if (Has(words, "Z", v))
                at.z = v;
            if (Has(words, "IZ", v))
                at.z += v;
        } else if (line.startsWith(QLatin1String("CC "))) {
            // The centre starts at the tool's own position, so an axis the CC line leaves out
            // keeps the tool's coordinate; increments add to that. Example, horizontal: tool at X0
            // Z0 and "CC IX2 IZ0" give the centre Z 0, X 2.
            centreFirst = *first;
            centreSecond = *second;
            if (Has(words, firstAbs, v))
                centreFirst = v;
            if (Has(words, firstInc, v))
                centreFirst += v;
            if (Has(words, secondAbs, v))
                centreSecond = v;
            if (Has(words, secondInc, v))
                centreSecond += v;
        } else if (line.startsWith(QLatin1String("CP "))) {
            double angle = 0.0;
            Has(words, "IPA", angle);
            // The end point is the current point turned by IPA about the centre; the sign of IPA
            // alone sets the direction. Example, vertical: tool (0, 0), centre (0, 2), so u = 0, w
            // = -2, and 180 degrees gives (0, 4).
            const double a = angle * 3.14159265358979323846 / 180.0;
            const double u = *first - centreFirst;
            const double w = *second - centreSecond;
            *first = centreFirst + u * std::cos(a) - w * std::sin(a);
            *second = centreSecond + u * std::sin(a) + w * std::cos(a);
            if (Has(words, axisAbs, v))
                *axis = v;
            if (Has(words, axisInc, v))
                *axis += v;
        }
        points.push_back(at);
    }
    return points;
}

} // namespace zq::test
