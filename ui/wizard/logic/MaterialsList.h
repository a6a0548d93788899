#pragma once
// The materials grid's content: one row per catalogue material in id order (row r is material
// id r + 1), the query's fields in reverse order, so column 0 holds the ISO group letter and
// column 1 the name in the shown language.
#include <QList>
#include <QString>
#include <QStringList>

namespace zq {

class CatalogueConnection;

struct MaterialsTable {
    int columns = 0;
    QList<QStringList> rows;  // cell texts; a null field gives an empty cell
};

// Runs "qryGetMaterialsList" with the language id (0 for English). Catalogue errors reach the
// caller.
MaterialsTable LoadMaterialsTable(CatalogueConnection& catalogue, int languageId);

// The background of a row by its group letter: "P" light blue, "M" light yellow, "K" light red,
// anything else light violet. Returned as 0xRRGGBB.
unsigned GroupColour(const QString& groupLetter);

// The row the grid chooses for a wanted row: the row itself when the grid has it, the last row
// when the list is shorter, -1 when the list is empty.
int MaterialRowToChoose(int wantedRow, int rowCount);

// The catalogue's own name of material `matID` ("qryGetMaterialNameByID"); "" when the id is
// unknown or on any error.
QString MaterialNameById(CatalogueConnection* catalogue, int matID);

} // namespace zq
