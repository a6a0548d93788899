/*
 * Builds the materials grid's data from the catalogue. LoadMaterialsTable copies the materials
 * query into text cells, GroupColour and MaterialRowToChoose serve the grid's colouring and
 * selection, and MaterialNameById looks up a single name.
 */
#include "ui/wizard/logic/MaterialsList.h"

#include "core/CatalogueConnection.h"

namespace zq {

MaterialsTable LoadMaterialsTable(CatalogueConnection& catalogue, int languageId)
{
    const QueryRows answer = catalogue.RunStoredQuery(QStringLiteral("qryGetMaterialsList"),
                                                      {{QStringLiteral("langID"), languageId}});
    MaterialsTable table;
    const int n = static_cast<int>(answer.fields().size());
    table.columns = n;
    for (qsizetype r = 0; r < answer.size(); ++r) {
        QStringList cells;
        const QVariantList& row = answer.row(r);
        for (int c = 0; c < n; ++c) {
            // Column c takes field n−1−c, so with three fields column 0 holds field 2. A row
            // shorter than the field list gives empty cells.
            const int field = n - 1 - c;
            const QVariant value = field < row.size() ? row.at(field) : QVariant();
            cells << (value.isNull() ? QString() : value.toString());
        }
        table.rows << cells;
    }
    return table;
}

unsigned GroupColour(const QString& groupLetter)
{
    if (groupLetter == QStringLiteral("P"))
        return 0xC0C0FF;
    if (groupLetter == QStringLiteral("M"))
        return 0xFFFFC0;
    if (groupLetter == QStringLiteral("K"))
        return 0xFFC0C0;
    return 0xFFC0FF;
}

// A wanted row past the end falls back to the last row: row 7 of 5 rows gives 4. A negative wanted
// row gives -1 even on a filled list.
int MaterialRowToChoose(int wantedRow, int rowCount)
{
    if (rowCount <= 0)
        return -1;
    if (wantedRow < 0)
        return -1;
    return wantedRow < rowCount ? wantedRow : rowCount - 1;
}

QString MaterialNameById(CatalogueConnection* catalogue, int matID)
{
    if (!catalogue)
        return QString();
    try {
        const QueryRows answer = catalogue->RunStoredQuery(QStringLiteral("qryGetMaterialNameByID"),
                                                           {{QStringLiteral("matID"), matID}});
        // An empty answer or an empty first row gives "" rather than reading a cell that is not
        // there.
        if (answer.isEmpty() || answer.row(0).isEmpty())
            return QString();
        return answer.value(0, 0).toString();
    } catch (const std::exception&) {
        return QString();
    }
}

} // namespace zq
