#pragma once
// Catalogue lookups of the tooling step: the largest cutting diameter D2 each tool family allows
// for the current thread, the family names and descriptions, and the lookups by holder code.
// Every lookup reads the thread record and the tooling units afresh.
#include "ui/wizard/tooling/ToolCatalogue.h"

#include <optional>

namespace zq {

// "Set UM-Tooling", "Set Standard", "Set Pitch_Disp" and "Set Pitch UM_Disp" of the current job.
QueryParameters CommonToolParameters();

// The largest D2 (mm) of each family; 0 when no tool suits. Bore lookups take the minor diameter
// plus 0.001 and answer 0 for no row or an empty or unreadable value; range lookups take the
// major diameter (the decimal nominal size of a conical thread) and answer 0 for no row or an
// empty value. A missing query or parameter throws CatalogueError.
class MaxD2Lookups {
public:
    explicit MaxD2Lookups(IToolCatalogue& catalogue) : m_catalogue(catalogue) {}

    double GetMaxD2OffsetData();
    double GetMaxD2OffsetBore();
    double GetMaxD2BoreTable();
    double GetMaxD2DeepThreadBore();
    double GetMaxD2HelicalBore();
    double GetMaxD2SolidBore();
    double GetMaxD2ByFamily(const QString& familyName);
    double GetMaxD2CoarsePitch();
    double GetMaxD2CoolantFamily();
    double GetMaxD2Standard();

private:
    double BoreLookup(const QString& query, const QString& diameterParameter, const QString& field);
    double RangeLookup(const QString& query, double minimum, double maximum, const QString& familyName);
    IToolCatalogue& m_catalogue;
};

// The name a family is shown by: a fixed prefix and the language text; any other code unchanged.
QString GetFamilyDisplayName(const QString& familyCode);
// Field `fieldPosition` (0 to 4, anything else reads 0) of the catalogue's description of the
// family, "" when there is none or it cannot be read; the display name when `useDisplayName`.
QString GetFamilyDescription(IToolCatalogue& catalogue, const QString& familyCode, int fieldPosition,
                             bool useDisplayName);
// The shank diameter (mm) of a holder; nullopt when the catalogue has none.
std::optional<double> LookupShankDiameter(IToolCatalogue& catalogue, const QString& holderCode);
// The picture file of a holder; "" on every failure.
QString LookupPictureByHolder(IToolCatalogue& catalogue, const QString& holderCode);
// The plug insert that closes an empty pocket of a multi-pocket holder: always "Q60MX".
QString GetPlugInsertCode(const QString& holderCode);

} // namespace zq
