#include "transform/IncrementalIso.h"

#include "transform/ProgramLines.h"
#include "transform/ToolPosition.h"

namespace zq {

namespace {

const QString kX = QStringLiteral("X");
const QString kY = QStringLiteral("Y");
const QString kZ = QStringLiteral("Z");
const QString kG91 = QStringLiteral("G91 ");

// A word of source line j; a line before the first one reads 0, like a word the line lacks.
double Word(const ProgramLineArray& source, qsizetype j, const QString& word)
{
    return j >= 0 && j < source.size() ? GetWordValue(source.at(j).Text, word) : 0.0;
}

bool HasZ(const ProgramLineArray& source, qsizetype j)
{
    return j >= 0 && j < source.size() && HasZWord(source.at(j).Text);
}

// The tool-length line as the adaptation for Siemens 810M and Sinumeric 840D writes it: "D10" in
// place of "G43 H10".
bool IsAdaptedToolLine(const QString& text)
{
    return text.startsWith(QLatin1String("D10"));
}

bool IsCompensationLine(const QString& text, bool external)
{
    if (text.contains(QLatin1String("D60")))
        return true;
    // The external program's compensation lines must become increments whatever word they carry;
    // the internal ones keep their numbers, so a "D10" line there may stay as written.
    return external && text.contains(QLatin1String("D10")) && !IsAdaptedToolLine(text);
}

// The feed line that takes an external thread's tool from the lead-in point, where its
// compensated rapid stopped, on to the entry start: "G01 X.. Y.. F..".
bool IsLeadInLine(const QString& text)
{
    return text.startsWith(QLatin1String("G01 X")) && !HasIJWords(text);
}

void Convert(QString& text, bool external)
{
    ProgramLineArray source;
    SplitProgramLines(text, source);
    ProgramLineArray result;
    result.reserve(source.size());
    for (qsizetype k = 0; k < source.size(); ++k) {
        const QString& src = source.at(k).Text;
        QString line = src;
        const auto X = [&](qsizetype j) { return Word(source, j, kX); };
        const auto Y = [&](qsizetype j) { return Word(source, j, kY); };
        const auto Z = [&](qsizetype j) { return Word(source, j, kZ); };
        if (source.at(k).Head == QLatin1String("G43")) {
            // the tool-length line stays absolute
        } else if (StartsWithZ(src)) {
            // A loop start goes down from where the absolute program leaves the tool before it:
            // the tool-length line's height for the first loop, the end of the previous loop's
            // exit arc for a later one, however many moves lead round between the loops.
            const double zRef = IsoToolAxisAfter(source, static_cast<int>(k) - 1).height;
            SetWordValue(line, kZ, Z(k) - zRef);
            line = QStringLiteral("G91 X0 Y0 ") + line;
        } else if (HasIJWords(src)) {
            // The height the arc starts from: the line before it, or the one before that (a
            // compensation line has no Z); a lead-in line between them moves in the plane only.
            const qsizetype from = external && k >= 1 && IsLeadInLine(source.at(k - 1).Text) ? k - 2 : k - 1;
            const double zRef = HasZ(source, from) ? Z(from) : Z(from - 1);
            SetWordValue(line, kX, X(k) - X(k - 1));
            SetWordValue(line, kY, Y(k) - Y(k - 1));
            SetWordValue(line, kZ, Z(k) - zRef);
            line = kG91 + line;
        } else if (TrimBlanks(src).contains(QLatin1String("G40"))) {
            SetWordValue(line, kX, X(k) - X(k - 1));
            SetWordValue(line, kY, Y(k) - Y(k - 1));
            line += QStringLiteral(" Z0");
        } else if (external && IsLeadInLine(src)) {
            // On from where the compensated rapid stopped.
            const PlanePoint from = IsoPlaneAfter(source, static_cast<int>(k) - 1);
            SetWordValue(line, kX, X(k) - from.first);
            SetWordValue(line, kY, Y(k) - from.second);
        } else if (IsCompensationLine(src, external)) {
            if (external) {
                // From where the tool stands: the positioning point, or the last move between
                // the loops.
                const PlanePoint from = IsoPlaneAfter(source, static_cast<int>(k) - 1);
                SetWordValue(line, kX, X(k) - from.first);
                SetWordValue(line, kY, Y(k) - from.second);
            }
            line = kG91 + line;
        } else if (external && src.startsWith(QLatin1Char('X'))) {
            SetWordValue(line, kX, X(k) - X(k - 1));
            SetWordValue(line, kY, Y(k) - Y(k - 1));
        }
        result.append(MakeProgramLine(line, source.at(k).Index));
    }
    JoinProgramLines(text, result);
}

} // namespace

void ConvertIsoInternal(QString& text)
{
    Convert(text, false);
}

void ConvertIsoExternal(QString& text)
{
    Convert(text, true);
}

} // namespace zq
