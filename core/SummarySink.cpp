/*
 * Keeps the registered summary sink in a function-local static and forwards line writes, additions
 * and removals to it, dropping them while none is registered. FormatSummaryInformation reads a
 * written line's number in the user's locale, rewrites it by its decimal places and appends the
 * unit SummaryUnit picks from the key.
 */
#include "core/SummarySink.h"

#include "core/ILanguageManager.h"
#include "core/VbNumbers.h"

#include <cmath>

namespace zq {

namespace {
ISummarySink*& sinkSlot()
{
    // Not owned here: SetSummarySink only stores the pointer, so a sink must be unregistered
    // before it is destroyed.
    static ISummarySink* sink = nullptr;
    return sink;
}
} // namespace

QString SummaryKey::label() const
{
    return isText() ? GetText(m_textId) : m_symbol;
}

void SetSummarySink(ISummarySink* sink)
{
    sinkSlot() = sink;
}

ISummarySink* SummarySink()
{
    return sinkSlot();
}

void WriteSummaryLine(const SummaryKey& key, const QString& information, SummaryToDo toDo, int decimalPlaces)
{
    if (ISummarySink* sink = sinkSlot())
        sink->SetLine(SummaryLine{key, information, toDo, static_cast<qint16>(decimalPlaces)});
}

void ClearResultLines()
{
    for (int id : kResultLineTexts)
        WriteSummaryLine(SummaryKey::Text(id), QString(), SummaryToDo::NoChange, 0);
}

void AddSummaryLine(const SummaryKey& parent, const SummaryKey& line, const QString& closedPicture,
                    const QString& openPicture)
{
    if (ISummarySink* sink = sinkSlot())
        sink->AddLine(parent, line, closedPicture, openPicture);
}

void RemoveSummaryLine(const SummaryKey& key)
{
    if (ISummarySink* sink = sinkSlot())
        sink->RemoveLine(key);
}

QString SummaryUnit(const SummaryKey& key, const QString& measurementUnits)
{
    if (key.isText() && (key.textId() == 1263 || key.textId() == 1268 || key.textId() == 1269))
        return QStringLiteral(" %");
    return measurementUnits == QStringLiteral("Metric") ? QStringLiteral(" mm") : QStringLiteral(" in");
}

std::optional<QString> FormatSummaryInformation(const SummaryLine& line, const QString& measurementUnits)
{
    if (line.information.isEmpty() || line.toDo != SummaryToDo::Change)
        return line.information;
    double value = 0.0;
    if (!TryParseLocaleNumber(line.information, &value))
        return std::nullopt;
    QString text = line.information;
    if (line.decimalPlaces == 0) {
        // Example: 2.7 is floored to 2 and shown as "2 mm"; Int floors, so -2.7 gives -3.
        text = NumberText(Int(value));
    } else if (line.decimalPlaces > 3) {
        // Scaled and rounded in double precision: no 32-bit range limits the magnitude.
        const double scale = std::pow(10.0, line.decimalPlaces);
        // Example with 4 places: 3.14159265 times 10^4 is 31415.9265, rounded to 31416 and divided
        // back to 3.1416.
        const double scaled = RoundHalfEven(value * scale);
        // Very large decimal places overflow the scale to infinity; nullopt then keeps the line as
        // it was.
        if (!std::isfinite(scaled))
            return std::nullopt;
        text = NumberText(scaled / scale);
    }
    return text + SummaryUnit(line.key, measurementUnits);
}

} // namespace zq
