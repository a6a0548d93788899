/*
 * Runs the effective-inserts step for family "WRV": the fill parses the flute column as the pocket
 * count, stores it in the tooling record and lists its divisors. Choosing an option then selects
 * the list entry that matches the stored pocket count, and selecting an entry writes the effective
 * and plug inserts back. Every step shares ToolingData, so the pocket count must be stored before
 * any entry is selected.
 */
#include "ui/wizard/logic/EffectiveInsertsRules.h"

#include "core/VbNumbers.h"
#include "model/clsTooling.h"
#include "ui/wizard/logic/ChosenTool.h"

#include <limits>

namespace zq {

QList<int> ListEqualPocketCounts(int pockets)
{
    QList<int> counts;
    for (int j = 1; j <= pockets; ++j) {
        if (pockets % j == 0)
            counts.append(j);
    }
    return counts;
}

EffectiveInsertsRules::FillResult EffectiveInsertsRules::FillEffectiveInsertsList(const ChosenTool& tool)
{
    if (tool.family != QStringLiteral("WRV"))
        return FillResult::Skipped;
    double value = 0.0;
    // The value must round into qint16: anything at or beyond 32767.5 or -32768.5 counts as not a
    // number, and so does NaN, which fails both comparisons.
    if (!TryParseLocaleNumber(tool.flutes, &value) || !(value < std::numeric_limits<qint16>::max() + 0.5)
        || !(value > std::numeric_limits<qint16>::min() - 0.5))
        return FillResult::NotANumber;
    const int pockets = RoundToInt(value);  // a fractional count is rounded
    ToolingData().SetPockets(static_cast<qint16>(pockets));
    m_state.counts.clear();
    m_state.selectedIndex = -1;
    for (int count : ListEqualPocketCounts(pockets))
        m_state.counts.append(QString::number(count));
    if (m_state.counts.isEmpty())
        return FillResult::NoPockets;
    SelectChoice(Choice::AllPockets);
    return FillResult::Filled;
}

void EffectiveInsertsRules::SelectChoice(Choice choice)
{
    if (choice == m_state.choice || choice == Choice::None)
        return;
    m_state.choice = choice;
    OnChoice(choice);
}

void EffectiveInsertsRules::OnChoice(Choice choice)
{
    SelectPocketsEntry();
    m_state.listEnabled = choice == Choice::FromList;
}

void EffectiveInsertsRules::SelectPocketsEntry()
{
    // The stored pocket count is the largest divisor, so this finds the last entry whichever
    // option is chosen: 6 pockets give index 3 ("6").
    const int index = static_cast<int>(m_state.counts.indexOf(QString::number(ToolingData().Pockets())));
    if (index >= 0)
        SelectCount(index);
}

void EffectiveInsertsRules::SelectCount(int index)
{
    if (index < 0 || index >= m_state.counts.size())
        return;
    m_state.selectedIndex = index;
    clsTooling& tooling = ToolingData();
    tooling.SetEffectiveInserts(static_cast<qint16>(m_state.counts.at(index).toInt()));
    // Example: 6 pockets with entry "2" give "4" and the plug inserts "<code> x 4". All pockets
    // give "0", and the plug inserts cleared on the next line stay empty.
    m_state.plugInsertsText = QString::number(tooling.Pockets() - tooling.EffectiveInserts());
    tooling.SetPlugInserts(QString());
    if (m_state.plugInsertsText == QStringLiteral("0") || m_state.plugInsertsText.isEmpty())
        return;
    tooling.SetPlugInserts(m_plugInsertCode + QStringLiteral(" x ") + m_state.plugInsertsText.trimmed());
}

} // namespace zq
