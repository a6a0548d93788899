/*
 * Builds the display form of the candidate tool list. FormatToolsGrid turns each candidate row
 * into ten text cells, shows columns 5 to 7 as lengths in the job's units, and can append the
 * special manual row; SpecialOnlyGrid gives that row alone. Colours and twips widths per column
 * are fixed lookups. FamilyFilter keeps two parallel lists, display entries and family codes, with
 * "All" at index 0, so Apply can map a chosen entry index back to its code and cut the list while
 * keeping row ids aligned with rows.
 */
#include "ui/wizard/tooling/ToolGrid.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/ProgramConstants.h"
#include "core/VbNumbers.h"
#include "ui/wizard/tooling/ToolLookups.h"

namespace zq {

namespace {

QString CellText(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

// Text that is not a number also passes through unchanged, so a note in a length column still
// shows.
QString LengthCell(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // A length the catalogue left empty stays empty.
    if (value.isNull() || !ok)
        return CellText(value);
    return GridLengthText(number);
}

} // namespace

QString GridLengthText(double millimetres)
{
    // Inch units divide by kMmPerInch and keep three decimals; metric units keep two, so 12.5
    // shows as "12.50".
    if (Job().MeasurementUnits == kInch)
        return FormatNumber(millimetres / kMmPerInch, u"##0.000");
    return FormatNumber(millimetres, u"###0.00");
}

CellColour GridColumnColour(int column)
{
    if (column == 1 || column == 3)
        return CellColour::Blue;
    if (column == 2 || column == 4)
        return CellColour::Red;
    return CellColour::Default;
}

// Columns 0, 3, 4 and 9 fall to the default and are hidden.
int GridColumnWidthTwips(int column)
{
    switch (column) {
    case 1:
    case 2:
        return 2000;
    case 5:
    case 6:
    case 7:
        return 580;
    case 8:
        return 530;
    default:
        return 0;
    }
}

ToolGridContent FormatToolsGrid(const CandidateRows& candidates, bool specialToolingMode)
{
    ToolGridContent grid;
    const QStringList names{"Family", "Holder", "Insert", "HolderQuesk", "InsertQuesk", "D2", "L1", "Le", "Flutes", "ToolID"};
    // Takes the first ten field names when the answer has at least ten, otherwise the fixed names,
    // so the header always has ten entries and indexes 1, 2 and 8 below exist.
    grid.header = candidates.rows.fields().size() >= kToolGridColumns ? candidates.rows.fields().mid(0, kToolGridColumns)
                                                                       : names;
    grid.header[1] = GetText(1304);
    grid.header[2] = GetText(1243);
    grid.header[8] = GetText(1098);
    for (qsizetype r = 0; r < candidates.rows.size(); ++r) {
        const QVariantList& source = candidates.rows.row(r);
        QStringList cells;
        for (int c = 0; c < kToolGridColumns; ++c) {
            // A row shorter than ten values yields null variants, which become empty cells.
            const QVariant value = source.value(c);
            cells << ((c >= 5 && c <= 7) ? LengthCell(value) : CellText(value));
        }
        // Shell mills show "Adapter" in the L1 column in place of a length.
        if (cells.at(0) == QLatin1String("Shell Mill"))
            cells[6] = QStringLiteral("Adapter");
        grid.rows << cells;
    }
    // The count is taken before the special row is appended, so it counts catalogue tools only.
    grid.countText = GetText(1199) + QString::number(grid.rows.size());
    if (specialToolingMode) {
        QStringList special(kToolGridColumns);
        // ToolChoice::Choose recognises this row by its holder cell, column 1.
        special[1] = kSpecialToolRow;
        grid.rows << special;
        grid.specialRow = true;
    }
    return grid;
}

ToolGridContent SpecialOnlyGrid()
{
    ToolGridContent grid;
    grid.header = QStringList(kToolGridColumns);
    grid.header[1] = GetText(1304);
    grid.header[2] = GetText(1243);
    grid.header[8] = GetText(1098);
    QStringList special(kToolGridColumns);
    special[1] = kSpecialToolRow;
    grid.rows << special;
    grid.specialRow = true;
    return grid;
}

void FamilyFilter::Fill(IToolCatalogue& catalogue, const CandidateRows& toolList)
{
    m_entries = QStringList{QStringLiteral("All")};
    m_codes = QStringList{QStringLiteral("All")};
    const QStringList families = catalogue.CandidateFamilies();
    // Families keep the order CandidateFamilies returns, and each is kept only if some row's
    // column 0 matches it; this scans the whole list once per family.
    for (const QString& code : families) {
        bool inList = false;
        for (qsizetype r = 0; r < toolList.rows.size() && !inList; ++r)
            inList = toolList.rows.value(r, 0).toString() == code;
        if (!inList)
            continue;
        m_codes << code;
        const QString description = GetFamilyDescription(catalogue, code, 1, false);
        m_entries << (description.isEmpty() ? code : description);
    }
}

CandidateRows FamilyFilter::Apply(const CandidateRows& toolList, int index) const
{
    // Indexes out of range, including -1 for no selection, return the list unchanged.
    if (index < 0 || index >= m_entries.size() || m_entries.at(index).isEmpty() || m_entries.at(index) == QLatin1String("All"))
        return toolList;
    const QString& code = m_codes.at(index);
    QList<QVariantList> rows;
    QList<qint64> ids;
    for (qsizetype r = 0; r < toolList.rows.size(); ++r) {
        if (toolList.rows.value(r, 0).toString() == code) {
            rows << toolList.rows.row(r);
            // Row ids are copied with their rows, so later deletes by id still reach the right
            // candidate.
            ids << toolList.rowIds.value(r);
        }
    }
    CandidateRows filtered;
    filtered.rows = QueryRows(toolList.rows.fields(), rows);
    filtered.rowIds = ids;
    return filtered;
}

} // namespace zq
