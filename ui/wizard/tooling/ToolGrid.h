#pragma once
// What the tool grid shows: the candidate rows with their lengths in the measurement units, the
// header texts, the text colours, the count label and the special row "OTHER D2 and L1"; and the
// family filter, which offers "All" and each family of the candidate list.
#include "ui/wizard/tooling/ToolCatalogue.h"

#include <QStringList>

namespace zq {

inline const QString kSpecialToolRow = QStringLiteral("OTHER D2 and L1");
inline constexpr int kToolGridColumns = 10;

enum class CellColour { Default, Blue, Red };

// The grid's columns: 0 family, 1 holder, 2 insert, 3 and 4 partner codes, 5 D2, 6 L1, 7 Le,
// 8 flutes, 9 a further value.
struct ToolGridContent {
    QStringList header;           // kToolGridColumns texts
    QList<QStringList> rows;      // data rows, kToolGridColumns texts each (the special row too)
    bool specialRow = false;      // the last row is "OTHER D2 and L1"
    QString countText;            // "Tool combinations: N", the special row not counted
};

// A length in millimetres as the grid shows it: "###0.00" in metric units, the value in inches
// with "##0.000" in inch units.
QString GridLengthText(double millimetres);
// The text colour of a column: holder codes blue, insert codes red.
CellColour GridColumnColour(int column);
// The twips widths of the columns as the tooling step lays them out (0: hidden).
int GridColumnWidthTwips(int column);

// The grid of a candidate list; in special-tooling mode the special row is added at the end.
ToolGridContent FormatToolsGrid(const CandidateRows& candidates, bool specialToolingMode);
// The grid of a search without tools in special-tooling mode: the special row alone.
ToolGridContent SpecialOnlyGrid();

class FamilyFilter {
public:
    // "All", then each family code of the candidate table that the list holds, ascending, shown
    // by its catalogue description (the code when it has none).
    void Fill(IToolCatalogue& catalogue, const CandidateRows& toolList);
    const QStringList& entries() const { return m_entries; }
    const QStringList& codes() const { return m_codes; }
    // Choosing an entry changes the list only when there are at least two families.
    bool ChangesList() const { return m_entries.size() > 2; }
    // The rows of the family of entry `index`; the whole list for "All" (or an empty entry).
    CandidateRows Apply(const CandidateRows& toolList, int index) const;
    void Clear()
    {
        m_entries.clear();
        m_codes.clear();
    }

private:
    QStringList m_entries;
    QStringList m_codes;
};

} // namespace zq
