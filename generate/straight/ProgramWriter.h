#pragma once
// How the straight-thread blocks write a program: the lines (CR LF between lines, none after the
// last) and the numbers of each unit and dialect. Every block writes its numbers through one
// ProgramNumbers, so a metric and an inch program differ only in the object they are given.
#include <QString>
#include <QtGlobal>

#include <utility>

namespace zq {

enum class ProgramUnit { Metric, Inch };
enum class ProgramDialect { Iso, Conversational };

// Number words of one unit and dialect. Lengths and feeds are given in millimetres and
// millimetres per minute; the inch forms divide by 25.4 when they write. The text carries the
// user's decimal separator.
class ProgramNumbers {
public:
    ProgramNumbers(ProgramUnit unit, ProgramDialect dialect) : m_unit(unit), m_dialect(dialect) {}

    ProgramUnit Unit() const { return m_unit; }
    ProgramDialect Dialect() const { return m_dialect; }
    bool IsInch() const { return m_unit == ProgramUnit::Inch; }

    // Coordinates, radii, Z (tool axis) moves and arc data: metric "#####0.000"; inch, in both
    // dialects, "######0.0000" of the value / 25.4.
    QString Length(double mm) const;
    // A feed: metric "######" of the feed as it is (already whole); inch two decimals of
    // feed / 25.4 (every two-decimal feed pattern of the blocks writes the same text).
    QString Feed(double mmPerMinute) const;
    // The spindle speed cut to its whole part: "######", inch ISO "#######".
    QString WholeSpindleSpeed(double rpm) const;
    // The spindle speed rounded by the pattern (external threads): "######", inch ISO "#######".
    QString RoundedSpindleSpeed(double rpm) const;
    // The number of helix cycles: "##", inch ISO "###".
    QString Cycles(qint32 cycles) const;

private:
    QString SpeedPattern() const;

    ProgramUnit m_unit;
    ProgramDialect m_dialect;
};

// Builds a program text line by line: a line is appended as CR LF followed by the line, so the
// text never ends with CR LF.
class ProgramLines {
public:
    // Starts from the text given (conversational blocks append to it).
    explicit ProgramLines(QString start = QString()) : m_text(std::move(start)) {}

    // Discards what the text holds and makes the line its first line (ISO blocks start with "%").
    void Replace(const QString& line) { m_text = line; }
    // Appends CR LF and the line.
    void Add(const QString& line)
    {
        m_text += QLatin1String("\r\n");
        m_text += line;
    }
    const QString& Text() const { return m_text; }
    QString Take() { return std::move(m_text); }

private:
    QString m_text;
};

// Every "," of the text becomes "."; nothing else changes.
void MakeAllPeriods(QString& program);

} // namespace zq
