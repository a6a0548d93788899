#pragma once
// The data summary as the job records see it: a tree of lines, each addressed by a stable key,
// that the summary window shows. The records write lines through the registered sink; with no
// sink registered (tests, the job runner) every write is simply dropped.
#include <QString>
#include <QtGlobal>

#include <optional>

namespace zq {

// How the summary shows a line's information: "Change" rounds the number by the decimal places
// and appends its unit; "NoChange" shows the text as given.
enum class SummaryToDo { Change, NoChange };

// The stable address of a summary line: the number of its label text, or one of the fixed
// symbols "EI", "RL", "Do", "Le", "L1", "D2", "D" that read the same in every language.
// Two languages whose labels happen to coincide can never make two lines share a key.
class SummaryKey {
public:
    SummaryKey() = default;
    static SummaryKey Text(int textId) { return SummaryKey(textId, QString()); }
    static SummaryKey Fixed(const QString& symbol) { return SummaryKey(0, symbol); }

    bool isText() const { return m_textId != 0; }
    int textId() const { return m_textId; }
    const QString& symbol() const { return m_symbol; }
    // A text form of the key, unique across both kinds: "1273" or "EI".
    QString id() const { return isText() ? QString::number(m_textId) : m_symbol; }
    // The label shown in the current language (the fixed symbol itself for a fixed key).
    QString label() const;

    friend bool operator==(const SummaryKey& a, const SummaryKey& b)
    {
        return a.m_textId == b.m_textId && a.m_symbol == b.m_symbol;
    }

private:
    SummaryKey(int textId, const QString& symbol) : m_textId(textId), m_symbol(symbol) {}
    int m_textId = 0;
    QString m_symbol;
};

// One value line as a record writes it. `information` is the value as text in the user's locale
// (empty: the line shows its label alone).
struct SummaryLine {
    SummaryKey key;
    QString information;
    SummaryToDo toDo = SummaryToDo::NoChange;
    qint16 decimalPlaces = 0;
};

// Implemented by the summary window. None of the three may throw: a key that names no line, a
// line that exists already or a missing parent changes nothing.
class ISummarySink {
public:
    virtual ~ISummarySink() = default;
    // Sets the value of a line (see FormatSummaryInformation for what "Change" shows).
    virtual void SetLine(const SummaryLine& line) = 0;
    // Adds the line `line` as the last child of the group `parent`, with its collapsed and
    // expanded pictures, unless a line with that key exists already.
    virtual void AddLine(const SummaryKey& parent, const SummaryKey& line, const QString& closedPicture,
                         const QString& openPicture) = 0;
    // Removes a line; a key that names no line is ignored.
    virtual void RemoveLine(const SummaryKey& key) = 0;
};

// The registration point. Null unregisters; the caller keeps ownership.
void SetSummarySink(ISummarySink* sink);
ISummarySink* SummarySink();

// Null-safe writers through the registered sink.
void WriteSummaryLine(const SummaryKey& key, const QString& information, SummaryToDo toDo, int decimalPlaces);
inline void WriteSummaryLine(const SummaryLine& line)
{
    WriteSummaryLine(line.key, line.information, line.toDo, line.decimalPlaces);
}
void AddSummaryLine(const SummaryKey& parent, const SummaryKey& line, const QString& closedPicture,
                    const QString& openPicture);
void RemoveSummaryLine(const SummaryKey& key);

// The lines of a program's results: cutting time, clearance, cycles, the feeds at the cutting
// edge and at the tool centre, the spindle speed and the approach feed at the tool centre. A
// changed input leaves none of them worked out from the inputs before.
inline constexpr int kResultLineTexts[] = {1271, 1272, 1273, 1274, 1275, 1276, 1277};
// Empties the result lines (each shows its label alone), as a changed input does.
void ClearResultLines();

// The unit a "Change" line gets: " %" for the approach and the two pass percentages (texts 1263,
// 1268, 1269), otherwise " mm" when the units are exactly "Metric" and " in" for anything else.
QString SummaryUnit(const SummaryKey& key, const QString& measurementUnits);

// The information a line shows. "NoChange": the text as given. "Change" with a non-empty text:
// the number (read in the user's locale) rewritten by the decimal places - 0: its whole part,
// rounded down; more than 3: rounded to that many decimals, a half going to the even digit; 1 to
// 3 or negative: unchanged - followed by the unit of the key. Rounding is done in double
// precision, so any magnitude is safe. A text that is not a number with "Change" gives nullopt:
// the line must stay as it was.
std::optional<QString> FormatSummaryInformation(const SummaryLine& line, const QString& measurementUnits);

} // namespace zq
