#pragma once
// The few moves the transformations add to a finished program (the retract and transit lines
// between two passes, the chamfer path), written in the program's dialect and plane. A writer is
// chosen from the controller table: ISO G-code in the X-Y plane, or conversational code for a
// horizontal spindle (tool axis Y, circles in Z-X) or a vertical one (tool axis Z, circles in X-Y).
//
// Every line writes its words in one order: X, the plane's other axis (Y, or Z on a horizontal
// spindle), the tool axis (Z, or Y on a horizontal spindle). Lengths are in program units, feeds
// in program units per minute.
#include "core/Controllers.h"
#include "core/JobEnums.h"
#include "transform/ToolPosition.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zq {

enum class Coordinates { Absolute, Incremental };
// Seen from the tool axis, as G02 (clockwise) and G03 turn.
enum class Turn { Clockwise, CounterClockwise };

// The words of a move; an absent word is not written.
struct MoveWords {
    std::optional<double> x;
    std::optional<double> across;  // the plane's other axis
    std::optional<double> tool;    // the tool axis
};

class MoveWriter {
public:
    // `radiusWord` is the arc radius word of an ISO program ("R"; "U-" and "CR=" as the controller
    // adaptation writes them). Lengths are written "0.###" in metric, "0.####" in inch.
    MoveWriter(Dialect dialect, ProgramPlane plane, UnitSystem units, const QString& radiusWord = QStringLiteral("R"));
    // The writer of a controller of the table; nothing for an index outside it.
    static std::optional<MoveWriter> ForController(int controllerIndex, UnitSystem units);
    // The same writer with another number pattern for its lengths.
    MoveWriter WithLengthPattern(const QString& pattern) const;

    Dialect dialect() const { return m_dialect; }
    ProgramPlane plane() const { return m_plane; }

    // The address of a move along the tool axis: "Z" in an ISO program (its coordinate mode is
    // the one in force); "IY"/"IZ" incremental, "Y"/"Z" absolute in a conversational one.
    QString ToolAxisAddress(Coordinates coordinates) const;
    // X and the plane's other coordinate of a point in the plane's own order (PlanePoint).
    double XOf(const PlanePoint& point) const;
    double AcrossOf(const PlanePoint& point) const;

    // A rapid move that goes on from a rapid line of the program: an ISO line holds the words
    // alone, in the modes in force ("X28.0 Y19.1582"); a conversational line states its kind and
    // speed ("L X28.0 Z-19.1582 FMAX"), with "I" before each word of an incremental move.
    QString Traverse(Coordinates coordinates, const MoveWords& words) const;
    // An incremental move along the tool axis alone by `step`, in feed or rapid, stating its
    // modes: "G91 G01 X0 Y0 Z-8.5 F250", "L IX0 IZ0 IY-8.5 F250", "G91 G00 X0 Y0 Z8.5",
    // "L IX0 IZ0 IY8.5 FMAX".
    QString ToolAxisFeed(double step, double feed) const;
    QString ToolAxisRapid(double step) const;
    // An incremental arc in the plane about a centre `centreX` along X from the tool, through
    // half a turn (ending at twice the centre's offset) or a full turn (`fullTurn`, ending where
    // it starts); the feed word only when given. ISO: one line, by the radius word for half a
    // turn, by the centre (I, J) for a full one; conversational: the centre line "CC" and the
    // turn "CP IPA" with its direction.
    QStringList Arc(double centreX, bool fullTurn, Turn turn, std::optional<double> feed = std::nullopt) const;

private:
    QString Length(double value) const;
    QString Feed(double value) const;
    QChar AcrossLetter() const;
    QChar ToolLetter() const;

    Dialect m_dialect;
    ProgramPlane m_plane;
    UnitSystem m_units;
    QString m_radiusWord;
    QString m_lengthPattern;
};

} // namespace zq
