#include "transform/IncrementalHeidenhain.h"

#include "core/VbNumbers.h"
#include "transform/ProgramLines.h"
#include "transform/ToolPosition.h"

#include <cmath>
#include <vector>

namespace zq {

namespace {

const QString kX = QStringLiteral("X");
const QString kY = QStringLiteral("Y");
const QString kZ = QStringLiteral("Z");

bool IsLetter(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The number of an address word of its own: `address` ("X", "IX", "IPA") not preceded by another
// letter, followed (blanks allowed) by a number. False when the line has no such word.
bool AddressValue(const QString& line, QStringView address, double& value)
{
    for (qsizetype at = line.indexOf(address); at >= 0; at = line.indexOf(address, at + 1)) {
        if (at > 0 && IsLetter(line.at(at - 1)))
            continue;
        qsizetype end = at + address.size();
        while (end < line.size() && line.at(end) == QLatin1Char(' '))
            ++end;
        const qsizetype start = end;
        bool digit = false;
        while (end < line.size()
               && (IsDigit(line.at(end)) || line.at(end) == QLatin1Char('.')
                   || (end == start && line.at(end) == QLatin1Char('-')))) {
            digit = digit || IsDigit(line.at(end));
            ++end;
        }
        if (!digit)
            continue;
        value = Val(QStringView(line).mid(start, end - start));
        return true;
    }
    return false;
}

// Where the tool stands in the Z-X plane after each line of an absolute conversational program:
// "L" lines set X and Z (or add IX and IZ), "CC" sets the centre from the tool's place, "CP" turns
// the tool about it by its angle, positive from Z towards X.
std::vector<std::pair<double, double>> PlanePositions(const ProgramLineArray& lines)
{
    std::vector<std::pair<double, double>> after;
    after.reserve(lines.size());
    // The plane's first axis is Z, its second X; this file's own reading of address words.
    ConversationalPlaneWalk walk;
    walk.first = u"Z";
    walk.firstInc = u"IZ";
    walk.second = u"X";
    walk.secondInc = u"IX";
    walk.read = &AddressValue;
    for (const ProgramLine& line : lines) {
        walk.Step(line.Text);
        after.emplace_back(walk.at.second, walk.at.first);
    }
    return after;
}

bool ContainsAll(const QString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        if (!text.contains(QLatin1String(word)))
            return false;
    }
    return true;
}

bool ContainsAny(const QString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

struct Source {
    const ProgramLineArray& lines;
    double word(qsizetype j, const QString& w) const
    {
        return j >= 0 && j < lines.size() ? GetWordValue(lines.at(j).Text, w) : 0.0;
    }
    QString text(qsizetype j) const { return j >= 0 && j < lines.size() ? TrimBlanks(lines.at(j).Text) : QString(); }
};

// An arc's tool-axis word against the line it starts from: the loop start three lines up for an
// entry arc (the compensation line stands two lines up), the previous arc two lines up otherwise.
void ConvertArc(QString& line, const Source& src, qsizetype k)
{
    qsizetype r = src.text(k - 2).contains(QLatin1Char('L')) ? k - 3 : k - 2;
    // An external loop with a lead-in: its feed line stands between the compensation line and
    // the entry centre, and the loop start one line further up.
    if (r == k - 3 && ContainsAny(src.text(r), {"RR", "RL"}))
        r = k - 4;
    SetWordValue(line, kY, src.word(k, kY) - src.word(r, kY));
    ReplaceText(line, kY, QStringLiteral("IY"));
}

// A loop return: from the end of the exit arc to the absolute X and Z of the line.
void ConvertLoopReturn(QString& line, const Source& src, qsizetype k, double exitX, double exitZ)
{
    SetWordValue(line, kX, src.word(k, kX) - exitX);
    ReplaceText(line, kX, QStringLiteral("IX"));
    SetWordValue(line, kZ, src.word(k, kZ) - exitZ);
    ReplaceText(line, kZ, QStringLiteral("IZ"));
}

void AddPlaneZeros(QString& line)
{
    InsertAfterText(line, QStringLiteral("L"), QStringLiteral(" IX0 IZ0 "));
}

// The feed line of an external loop's lead-in: "L X.. Z.. F.." after the compensation line, in
// feed and without a compensation word.
bool IsLeadInLine(const QString& text)
{
    return text.startsWith(QLatin1Char('L')) && ContainsAll(text, {"X", "Z", " F"})
           && !ContainsAny(text, {"FMAX", "R0", "RL", "RR", "M3"});
}

double SafetyDistance(const IncrementalJob& job)
{
    return job.inch ? 2.0 : 50.0;
}

} // namespace

void ConvertHeidenhainInternal(QString& text, const IncrementalJob& job)
{
    ProgramLineArray lines;
    SplitProgramLines(text, lines);
    const Source src{lines};
    const auto plane = PlanePositions(lines);
    const double safety = SafetyDistance(job);
    ProgramLineArray result;
    result.reserve(lines.size());
    int positioning = 0;
    qsizetype positioningLine = -1;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString s = src.text(k);
        QString line = lines.at(k).Text;
        if (k == 0) {
            // the program's first line is copied
        } else if (positioning == 0 && ContainsAll(s, {"L", "X0", "Z0"})) {
            InsertAfterText(line, QStringLiteral("R0"), QStringLiteral(" Y") + FormatNumber(safety, u"#.0", u".")
                                                             + QStringLiteral(" "));
            positioning = 1;
            positioningLine = k;
        } else if (positioning == 1 && k - 1 == positioningLine) {
            // The first loop start, right after the positioning line. (Another line after one with
            // "X0" and "Z0" is no loop start: an inch compensation line "L X0.0938 Z0.3174 ..."
            // holds both texts.)
            SetWordValue(line, kY, src.word(k, kY) - safety);
            AddPlaneZeros(line);
            ReplaceText(line, kY, QStringLiteral("IY"));
        } else if (ContainsAll(s, {"L", "Y", "FMAX"}) && !s.contains(QLatin1String("M30"))) {
            // Other loop starts, and compensation lines reached in rapid (their Y is that of IY0).
            SetWordValue(line, kY, src.word(k, kY) - src.word(k - 2, kY));
            const qsizetype y = line.indexOf(QLatin1Char('Y'));
            if (y >= 0 && (y == 0 || line.at(y - 1) != QLatin1Char('I'))) {
                AddPlaneZeros(line);
                ReplaceText(line, kY, QStringLiteral("IY"));
            }
        } else if (ContainsAny(s, {"RR", "RL"})) {
            // The tool stands on the thread axis: the absolute numbers are the increments.
            ReplaceText(line, kX, QStringLiteral("IX"));
            ReplaceText(line, kZ, QStringLiteral("IZ"));
        } else if (s.contains(QLatin1String("CP")) && ContainsAny(s, {"90", "45"})) {
            ConvertArc(line, src, k);
        } else if ((positioning == 1 || positioning == 2) && ContainsAll(s, {"L", "X0", "Z0"})
                   && !s.contains(QLatin1String("M30"))) {
            const double exitX = positioning == 1 ? job.loops.exitX1 : job.loops.exitX2;
            ConvertLoopReturn(line, src, k, exitX, plane.at(k - 1).second);
            ++positioning;
        } else if (s.contains(QLatin1String("M30"))) {
            AddPlaneZeros(line);  // the retraction stays an absolute Y
        }
        result.append(MakeProgramLine(line, lines.at(k).Index));
    }
    JoinProgramLines(text, result);
}

void ConvertHeidenhainExternal(QString& text, const IncrementalJob& job)
{
    ProgramLineArray lines;
    SplitProgramLines(text, lines);
    const Source src{lines};
    const auto plane = PlanePositions(lines);
    const double safety = SafetyDistance(job);
    const bool twoLoops = job.loops.twoLoops;
    ProgramLineArray result;
    result.reserve(lines.size());
    int positioning = 0;
    int loopStarts = 0;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString s = src.text(k);
        QString line = lines.at(k).Text;
        if (k < 2) {
            result.append(MakeProgramLine(line, lines.at(k).Index));
            continue;
        }
        if (positioning == 0 && ContainsAll(s, {"L", "X", "Z", "R0", "FMAX"}))
            positioning = 1;
        if (ContainsAll(s, {"L", "X", "Z", "R0", "M3"}) && !s.contains(QLatin1String("M30"))) {
            InsertAfterText(line, QStringLiteral("R0"),
                            QStringLiteral(" Y") + QString::number(static_cast<int>(safety)) + QStringLiteral(" "));
        } else if (loopStarts == 0 && ContainsAll(s, {"L", "Y", "FMAX"})) {
            AddPlaneZeros(line);
            SetWordValue(line, kY, src.word(k, kY) - safety);
            ReplaceText(line, kY, QStringLiteral("IY"));
            loopStarts = 1;
        } else if (loopStarts == 1 && ContainsAll(s, {"L", "Y", "FMAX"}) && !s.contains(QLatin1String("M30"))) {
            // From the height where the absolute program leaves the tool: the end of loop 1's
            // exit arc, however many moves lead round between the loops.
            AddPlaneZeros(line);
            SetWordValue(line, kY, src.word(k, kY) - ConversationalToolHeightAfter(lines, static_cast<int>(k) - 1, false));
            ReplaceText(line, kY, QStringLiteral("IY"));
            loopStarts = 2;
        } else if (ContainsAny(s, {"RR", "RL"})) {
            SetWordValue(line, kX, src.word(k, kX) - src.word(k - 2, kX));
            SetWordValue(line, kZ, src.word(k, kZ) - src.word(k - 2, kZ));
            ReplaceText(line, kX, QStringLiteral("IX"));
            ReplaceText(line, kZ, QStringLiteral("IZ"));
        } else if (s.contains(QLatin1String("CP"))) {
            ConvertArc(line, src, k);
        } else if (IsLeadInLine(s)) {
            // From the lead-in point on the compensation line before it to the entry start.
            SetWordValue(line, kX, src.word(k, kX) - src.word(k - 1, kX));
            SetWordValue(line, kZ, src.word(k, kZ) - src.word(k - 1, kZ));
            ReplaceText(line, kX, QStringLiteral("IX"));
            ReplaceText(line, kZ, QStringLiteral("IZ"));
        } else if (ContainsAll(s, {"L", "X", "Z", "R0", "FMAX"}) && (positioning == 1 || (twoLoops && positioning == 2))) {
            const double exitX = positioning == 1 ? job.loops.exitX1 : job.loops.exitX2;
            ConvertLoopReturn(line, src, k, exitX, plane.at(k - 1).second);
            ++positioning;
        } else if (ContainsAll(s, {"L", "X", "Z", "FMAX"}) && !ContainsAny(s, {"R0", "RL", "RR"})) {
            SetWordValue(line, kX, src.word(k, kX) - src.word(k - 1, kX));
            SetWordValue(line, kZ, src.word(k, kZ) - src.word(k - 1, kZ));
            ReplaceText(line, kX, QStringLiteral("IX"));
            ReplaceText(line, kZ, QStringLiteral("IZ"));
        } else if (s.contains(QLatin1String("M30"))) {
            AddPlaneZeros(line);
        }
        result.append(MakeProgramLine(line, lines.at(k).Index));
    }
    JoinProgramLines(text, result);
}

} // namespace zq
