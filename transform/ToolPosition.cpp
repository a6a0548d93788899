/*
 * Rebuilds where the tool stands at a program line by replaying every line from the first one up
 * to it. ISO lines are read with their parenthesised comments dropped, and G90/G91 is applied
 * before the line's coordinate words. Conversational lines are told apart by their opening letters
 * ("L", "CC", "CP"). ConversationalPlaneWalk carries the tool's point and the last arc centre from
 * one Step to the next, so lines must be fed to it in program order. Every reader takes its
 * numbers through NumberAfter: the run of digits, minus signs, points and blanks after an address,
 * handed to Val.
 */
#include "transform/ToolPosition.h"

#include "core/VbNumbers.h"

#include <cmath>

namespace zq {

namespace {

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The number written right after position `at` (blanks allowed before and inside, as the word
// helpers read it); false when no digit follows.
bool NumberAfter(const QString& line, qsizetype at, double& value)
{
    // Example: read from just after the "Z" of "Z -8.5 F100", the run is " -8.5 " and stops at F.
    // A run of only minus signs or blanks holds no digit, so it reports false and leaves value
    // unchanged.
    qsizetype end = at;
    bool digit = false;
    while (end < line.size()) {
        const QChar c = line.at(end);
        if (IsDigit(c))
            digit = true;
        else if (c != QLatin1Char('-') && c != QLatin1Char('.') && c != QLatin1Char(' '))
            break;
        ++end;
    }
    if (!digit)
        return false;
    value = Val(QStringView(line).mid(at, end - at));
    return true;
}

// The line without its comments in parentheses (an unclosed one runs to the end of the line).
QString WithoutComments(const QString& line)
{
    // Nesting is counted, so "G01 X5 (A(B)C) Y2" keeps "G01 X5  Y2". A ")" outside any comment is
    // kept.
    QString kept;
    kept.reserve(line.size());
    int depth = 0;
    for (const QChar c : line) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && depth > 0)
            --depth;
        else if (depth == 0)
            kept += c;
    }
    return kept;
}

// Only upper-case letters count here.
bool IsLetter(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// The number of an address of its own ("X", not the X of "IX" or "FMAX"; "IX"), when the line has
// one.
bool AddressValue(const QString& line, QStringView address, double& value)
{
    // Each occurrence is tried in turn. In "L IX5 X2" the X inside IX is skipped because a letter
    // precedes it, and then X2 gives 2. An occurrence with no digit after it does not end the
    // search.
    for (qsizetype at = line.indexOf(address); at >= 0; at = line.indexOf(address, at + 1)) {
        if (at > 0 && IsLetter(line.at(at - 1)))
            continue;
        if (NumberAfter(line, at + address.size(), value))
            return true;
    }
    return false;
}

// The G90/G91 words of a line, the last one deciding.
void ApplyModeWords(const QString& line, bool& absolute)
{
    // A match needs "G9" plus one more character with no digit after that. So G90 and G91 count,
    // G900 or G910 are skipped, and G92 to G99 change nothing.
    for (qsizetype i = 0; i + 2 < line.size(); ++i) {
        if (line.at(i) != QLatin1Char('G') || line.at(i + 1) != QLatin1Char('9'))
            continue;
        if (i + 3 < line.size() && IsDigit(line.at(i + 3)))
            continue;
        if (line.at(i + 2) == QLatin1Char('0'))
            absolute = true;
        else if (line.at(i + 2) == QLatin1Char('1'))
            absolute = false;
    }
}

} // namespace

// The replay starts at (0, 0) in absolute mode. A last beyond the array stops at its end, and a
// negative last reads no line. Example: "X10", then "G91 X5" ends at X 15, because the line's mode
// word is applied before its X.
PlanePoint IsoPlaneAfter(const ProgramLineArray& lines, int last)
{
    PlanePoint at;
    bool absolute = true;
    const int end = qMin<qsizetype>(last + 1, lines.size());
    for (int k = 0; k < end; ++k) {
        const QString line = WithoutComments(lines.at(k).Text);
        ApplyModeWords(line, absolute);
        double v = 0.0;
        if (AddressValue(line, u"X", v))
            at.first = absolute ? v : at.first + v;
        if (AddressValue(line, u"Y", v))
            at.second = absolute ? v : at.second + v;
    }
    return at;
}

// Vertical spindle: X then Y. Horizontal spindle: Z then X, matching PlanePoint's order.
// AddressValue keeps an IX word from also being read as X. Comments are not removed here.
PlanePoint ConversationalPlaneAfter(const ProgramLineArray& lines, int last, bool isVertical)
{
    ConversationalPlaneWalk walk;
    walk.first = isVertical ? u"X" : u"Z";
    walk.firstInc = isVertical ? u"IX" : u"IZ";
    walk.second = isVertical ? u"Y" : u"X";
    walk.secondInc = isVertical ? u"IY" : u"IX";
    walk.read = &AddressValue;
    const int end = qMin<qsizetype>(last + 1, lines.size());
    for (int k = 0; k < end; ++k)
        walk.Step(lines.at(k).Text);
    return walk.at;
}

namespace {

// An absolute word sets the value, an incremental one adds to it (both may stand in one line).
void ApplyAxisWords(const QString& line, QStringView absolute, QStringView incremental, AddressReader read,
                    double& value)
{
    // The absolute word is applied before the incremental one, so "L X10 IX2" ends at 12 whichever
    // order the words stand in.
    double v = 0.0;
    if (read(line, absolute, v))
        value = v;
    if (read(line, incremental, v))
        value += v;
}

} // namespace

void ConversationalPlaneWalk::Step(const QString& line)
{
    // The centre starts from the tool's place, so an axis the CC line leaves out keeps the tool's
    // coordinate. Example: from X 10, "CC IX4" puts the centre at X 14.
    if (line.startsWith(QLatin1String("CC"))) {
        centre = at;
        ApplyAxisWords(line, first, firstInc, read, centre.first);
        ApplyAxisWords(line, second, secondInc, read, centre.second);
    } else if (line.startsWith(QLatin1String("CP"))) {
        double angle = 0.0;
        // A CP line without IPA leaves the tool where it is. Without any CC line, the centre is
        // (0, 0).
        if (read(line, u"IPA", angle)) {
            const double a = angle * 3.14159265358979323846 / 180.0;
            const double u = at.first - centre.first;
            const double w = at.second - centre.second;
            // This rotates the tool's offset from the centre. Example: from (10, 0) about (0, 0),
            // IPA+90 ends at (0, 10), up to rounding.
            at.first = centre.first + u * std::cos(a) - w * std::sin(a);
            at.second = centre.second + u * std::sin(a) + w * std::cos(a);
        }
    } else if (line.startsWith(QLatin1Char('L'))) {
        ApplyAxisWords(line, first, firstInc, read, at.first);
        ApplyAxisWords(line, second, secondInc, read, at.second);
    }
}

// Height starts at 0 in absolute mode and is replayed line by line.
ToolAxisState IsoToolAxisAfter(const ProgramLineArray& lines, int last)
{
    ToolAxisState state;
    const int end = qMin<qsizetype>(last + 1, lines.size());
    for (int k = 0; k < end; ++k) {
        const QString line = WithoutComments(lines.at(k).Text);
        // The mode words first: they hold for the whole line.
        for (qsizetype i = 0; i + 2 < line.size(); ++i) {
            if (line.at(i) != QLatin1Char('G') || line.at(i + 1) != QLatin1Char('9'))
                continue;
            if (i + 3 < line.size() && IsDigit(line.at(i + 3)))
                continue;
            if (line.at(i + 2) == QLatin1Char('0'))
                state.absolute = true;
            else if (line.at(i + 2) == QLatin1Char('1'))
                state.absolute = false;
        }
        // Every Z followed by a number counts, in order along the line. Example: "Z50." then "G91
        // Z-8.5" gives 41.5.
        for (qsizetype i = 0; i < line.size(); ++i) {
            double value = 0.0;
            if (line.at(i) == QLatin1Char('Z') && NumberAfter(line, i + 1, value))
                state.height = state.absolute ? value : state.height + value;
        }
    }
    return state;
}

double ConversationalToolHeightAfter(const ProgramLineArray& lines, int last, bool isVertical)
{
    const QChar axis = isVertical ? QLatin1Char('Z') : QLatin1Char('Y');
    double height = 0.0;
    const int end = qMin<qsizetype>(last + 1, lines.size());
    for (int k = 0; k < end; ++k) {
        const QString& line = lines.at(k).Text;
        if (!line.startsWith(QLatin1Char('L')) && !line.startsWith(QLatin1String("CP")))
            continue;
        for (qsizetype i = 1; i < line.size(); ++i) {
            double value = 0.0;
            if (line.at(i) != axis || !NumberAfter(line, i + 1, value))
                continue;
            if (line.at(i - 1) == QLatin1Char('I'))
                height += value;
            else
                height = value;
        }
    }
    return height;
}

} // namespace zq
