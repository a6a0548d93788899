/*
 * Writes a few moves as program text in one of two dialects: ISO G-code words, or conversational
 * lines that open with their kind ("L", "CC", "CP"). A writer holds its dialect, plane, units, ISO
 * radius word and length pattern, all set when it is built; ForController reads the first three
 * from a controller table row. WithLengthPattern copies a writer with another pattern. Every
 * public move method builds its numbers through Length and Feed. Traverse and the conversational
 * lines take the plane's letters from AcrossLetter and ToolLetter, while the other ISO lines name
 * X, Y and Z directly.
 */
#include "transform/MoveWriter.h"

#include "core/VbNumbers.h"

#include <cmath>

namespace zq {

namespace {

const QString kPoint = QStringLiteral(".");

} // namespace

// An inch program gets four optional decimals and a metric one three. After construction, only
// WithLengthPattern changes the pattern.
MoveWriter::MoveWriter(Dialect dialect, ProgramPlane plane, UnitSystem units, const QString& radiusWord)
    : m_dialect(dialect)
    , m_plane(plane)
    , m_units(units)
    , m_radiusWord(radiusWord)
    , m_lengthPattern(units == UnitSystem::Inch ? QStringLiteral("0.####") : QStringLiteral("0.###"))
{
}

// When ControllerAt gives no row, the result is empty. The row's radius word is read as Latin-1
// text.
std::optional<MoveWriter> MoveWriter::ForController(int controllerIndex, UnitSystem units)
{
    const ControllerRow* row = ControllerAt(controllerIndex);
    if (!row)
        return std::nullopt;
    return MoveWriter(row->dialect, row->plane, units, QString::fromLatin1(row->radiusWord));
}

// The whole writer is copied, so dialect, plane, units and radius word stay as they were. Feeds
// keep their own fixed patterns.
MoveWriter MoveWriter::WithLengthPattern(const QString& pattern) const
{
    MoveWriter writer = *this;
    writer.m_lengthPattern = pattern;
    return writer;
}

// On the ZX plane (horizontal spindle) the plane's other axis is Z and the tool moves along Y. On
// any other plane these are Y and Z.
QChar MoveWriter::AcrossLetter() const
{
    return m_plane == ProgramPlane::ZX ? QLatin1Char('Z') : QLatin1Char('Y');
}

// This is the complement of AcrossLetter, so the two letters always differ.
QChar MoveWriter::ToolLetter() const
{
    return m_plane == ProgramPlane::ZX ? QLatin1Char('Y') : QLatin1Char('Z');
}

// Every coordinate, step and arc offset passes through here, so one pattern governs all lengths.
// The decimal point is "." whatever the locale.
QString MoveWriter::Length(double value) const
{
    return FormatNumber(value, m_lengthPattern, kPoint);
}

// A conversational feed and a metric ISO feed are whole numbers (cut towards zero); an inch ISO
// feed keeps three decimals. A metric ISO feed of 0 is written as nothing after its "F".
QString MoveWriter::Feed(double value) const
{
    if (m_dialect == Dialect::Heidenhain)
        return FormatNumber(Fix(value), u"0", kPoint);
    if (m_units == UnitSystem::Inch)
        return FormatNumber(value, u"0.###", kPoint);
    return FormatNumber(Fix(value), u"#", kPoint);
}

// In ISO the coordinates argument is ignored, because the G90/G91 mode already in force decides.
QString MoveWriter::ToolAxisAddress(Coordinates coordinates) const
{
    if (m_dialect == Dialect::Iso)
        return QStringLiteral("Z");
    const QString letter(ToolLetter());
    return coordinates == Coordinates::Incremental ? QStringLiteral("I") + letter : letter;
}

// PlanePoint holds (Z, X) on the ZX plane and (X, Y) otherwise, so X is the second member there
// and the first elsewhere. AcrossOf takes the other member.
double MoveWriter::XOf(const PlanePoint& point) const
{
    return m_plane == ProgramPlane::ZX ? point.second : point.first;
}

double MoveWriter::AcrossOf(const PlanePoint& point) const
{
    return m_plane == ProgramPlane::ZX ? point.first : point.second;
}

QString MoveWriter::Traverse(Coordinates coordinates, const MoveWords& words) const
{
    const bool conversational = m_dialect == Dialect::Heidenhain;
    const QString prefix = conversational && coordinates == Coordinates::Incremental ? QStringLiteral("I") : QString();
    QStringList parts;
    if (conversational)
        parts << QStringLiteral("L");
    // Absent words are skipped. An all-empty MoveWords gives "L FMAX" in conversational and an
    // empty string in ISO. In ISO the "I" prefix is never added.
    const auto word = [&](const std::optional<double>& value, QChar letter) {
        if (value)
            parts << prefix + letter + Length(*value);
    };
    word(words.x, QLatin1Char('X'));
    word(words.across, AcrossLetter());
    word(words.tool, ToolLetter());
    if (conversational)
        parts << QStringLiteral("FMAX");
    return parts.join(QLatin1Char(' '));
}

// Zeroing the two plane axes and restating G91 and the move kind makes the line move along the
// tool axis alone, whatever modes the program left in force.
QString MoveWriter::ToolAxisFeed(double step, double feed) const
{
    if (m_dialect == Dialect::Iso)
        return QStringLiteral("G91 G01 X0 Y0 Z") + Length(step) + QStringLiteral(" F") + Feed(feed);
    return QStringLiteral("L IX0 I") + AcrossLetter() + QStringLiteral("0 I") + ToolLetter() + Length(step)
        + QStringLiteral(" F") + Feed(feed);
}

// This has the same shape as ToolAxisFeed, with G00 or FMAX and no feed word.
QString MoveWriter::ToolAxisRapid(double step) const
{
    if (m_dialect == Dialect::Iso)
        return QStringLiteral("G91 G00 X0 Y0 Z") + Length(step);
    return QStringLiteral("L IX0 I") + AcrossLetter() + QStringLiteral("0 I") + ToolLetter() + Length(step)
        + QStringLiteral(" FMAX");
}

QStringList MoveWriter::Arc(double centreX, bool fullTurn, Turn turn, std::optional<double> feed) const
{
    const bool ccw = turn == Turn::CounterClockwise;
    const QString feedWord = feed ? QStringLiteral(" F") + Feed(*feed) : QString();
    if (m_dialect == Dialect::Iso) {
        const QString G = ccw ? QStringLiteral("G91 G03 ") : QStringLiteral("G91 G02 ");
        if (fullTurn)
            return {G + QStringLiteral("X0 Y0 I") + Length(centreX) + QStringLiteral(" J0") + feedWord};
        // Half a turn ends across the circle from where it starts, twice the centre's offset away.
        return {G + QStringLiteral("X") + Length(2 * centreX) + QStringLiteral(" Y0 ") + m_radiusWord
                + Length(std::abs(centreX)) + feedWord};
    }
    // The centre is given from the tool's place; the turn's angle is positive counter-clockwise.
    const double angle = (fullTurn ? 360 : 180) * (ccw ? 1 : -1);
    // Conversational example: centreX 3, full turn, clockwise gives a CC line placing the centre 3
    // along X and 0 across, then CP with IPA -360 and DR-. Only the CP line carries the feed word.
    const QString direction = ccw ? QStringLiteral(" DR+") : QStringLiteral(" DR-");
    return {QStringLiteral("CC IX") + Length(centreX) + QStringLiteral(" I") + AcrossLetter() + QStringLiteral("0"),
            QStringLiteral("CP IPA") + FormatNumber(angle, u"#.0", kPoint) + direction + feedWord};
}

} // namespace zq
