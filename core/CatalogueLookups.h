#pragma once
// The catalogue look-ups the job records and the wizard share: an insert's cutting-length type,
// a holder's family and shank, and what a standard offers (its pitches and pitch unit).
#include <QString>
#include <QStringList>

#include <optional>

namespace zq {

class CatalogueConnection;

// The cutting-length type of an insert ("1.5D", "2.0D", "3.0D" ...); "" on every failure
// (no database, no query, no row, an empty field).
QString LookupInsertLeType(const QString& insertOC);

// The family code of a holder. A missing query or parameter throws CatalogueError to the caller;
// a failed run, no row or an empty field answers "".
QString LookupHolderFamily(const QString& holderOC);

// The shank diameter (mm) of a holder or solid cutter ("GetShankDiameter"); nullopt on every
// failure (no database, no query, no row, a field that is not a number).
std::optional<double> CatalogueShankDiameter(const QString& holderOC);

// The same against a given connection (the three above use the job's catalogue).
QString LookupInsertLeType(CatalogueConnection* db, const QString& insertOC);
QString LookupHolderFamily(CatalogueConnection* db, const QString& holderOC);
std::optional<double> CatalogueShankDiameter(CatalogueConnection* db, const QString& holderOC);

// The pitch choices of a standard as the catalogue lists them ("Get Pitch from Standard"), in
// its order, each as the catalogue holds it (a number field in the user's number form);
// "OTHER" last when `otherLast` (special-tooling mode). A catalogue that is missing or cannot be
// read throws CatalogueError.
QStringList StandardPitchList(CatalogueConnection* catalogue, const QString& standard, bool otherLast);

// The unit a standard's pitch is given in.
struct StandardPitchUnit {
    // "mm", "tpi" or "in"; empty when the catalogue names none.
    QString code;
    // True for the special standards "OTHER" and "OTHER CONICAL": their pitch is typed in the
    // job's length unit ("mm" metric, "in" inch), the unit of every length box as well.
    bool lengthUnit = false;
};
// The catalogue standards' unit comes from "Get UM from Standard"; the special standards read no
// catalogue. A catalogue that is missing or cannot be read throws CatalogueError.
StandardPitchUnit PitchUnitOfStandard(CatalogueConnection* catalogue, const QString& standard, bool metric);

} // namespace zq
