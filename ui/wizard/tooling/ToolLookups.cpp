/*
 * Builds catalogue query parameters from the current job and thread, runs stored queries through
 * the catalogue and reads the first answer row. The largest-D2 lookups share two paths. BoreLookup
 * sends the minor diameter and tolerates missing or unreadable values. RangeLookup sends a
 * diameter range and throws on a non-numeric maximum. The family-name, description, shank and
 * picture lookups catch CatalogueError and answer an empty result instead. No state is kept
 * between calls except the catalogue reference.
 */
#include "ui/wizard/tooling/ToolLookups.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/ProgramMessages.h"
#include "model/clsThread.h"

namespace zq {

namespace {

const QString kD2 = QStringLiteral("D2");
const QString kSetD = QStringLiteral("SetD");

// A number from a catalogue field; nullopt for an empty value or a text that is not a number.
std::optional<double> NumberOf(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace

// Reads the job and thread at each call, so a lookup always sends the values current at that
// moment.
QueryParameters CommonToolParameters()
{
    const clsThread& thread = ThreadData();
    return {{QStringLiteral("Set UM-Tooling"), Job().ToolingUnits},
            {QStringLiteral("Set Standard"), thread.Standard()},
            {QStringLiteral("Set Pitch_Disp"), thread.pitch()},
            {QStringLiteral("Set Pitch UM_Disp"), thread.PitchUM()}};
}

// The diameter parameter comes first and the four common ones are appended. A minor diameter of
// 10.106 is sent as 10.107.
double MaxD2Lookups::BoreLookup(const QString& query, const QString& diameterParameter, const QString& field)
{
    QueryParameters parameters{{diameterParameter, ThreadData().MinorDia() + 0.001}};
    parameters += CommonToolParameters();
    const QueryRows rows = m_catalogue.RunStoredQuery(query, parameters);
    // Checking the field index first keeps an answer without the field from throwing: it reads as
    // 0 like an empty answer.
    if (rows.isEmpty() || rows.fieldIndex(field) < 0)
        return 0.0;
    return NumberOf(rows.value(0, field)).value_or(0.0);
}

double MaxD2Lookups::RangeLookup(const QString& query, double minimum, double maximum, const QString& familyName)
{
    QueryParameters parameters{{QStringLiteral("Set Minimum Dia"), minimum},
                               {QStringLiteral("Set Maximum Diameter"), maximum}};
    parameters += CommonToolParameters();
    // A null family name leaves the familyName parameter out entirely. An empty but non-null text
    // still sends it.
    if (!familyName.isNull())
        parameters.append({QStringLiteral("familyName"), familyName});
    const QueryRows rows = m_catalogue.RunStoredQuery(query, parameters);
    if (rows.isEmpty())
        return 0.0;
    // Unlike BoreLookup, the field is not checked first, so a missing D2 column surfaces as an
    // exception rather than 0.
    const QVariant value = rows.value(0, kD2);  // throws for an answer without the field
    // A maximum over no tool is empty: no tool suits.
    if (value.isNull())
        return 0.0;
    const std::optional<double> number = NumberOf(value);
    // A value that is present but not numeric is an error of the query, not "no tool", so it stops
    // the search with a NoValue CatalogueError.
    if (!number)
        throw CatalogueError(Message(Msg::QueryD2NotNumber)
                                 .arg(query, value.toString()),
                             CatalogueError::Kind::NoValue);
    return *number;
}

double MaxD2Lookups::GetMaxD2OffsetData()
{
    return BoreLookup(QStringLiteral("qryGetMaxD2FromZQOdata"), kSetD, kD2);
}

double MaxD2Lookups::GetMaxD2OffsetBore()
{
    return BoreLookup(QStringLiteral("qryGetMaxD2FromBore-ZQO"), kSetD, kD2);
}

double MaxD2Lookups::GetMaxD2BoreTable()
{
    return BoreLookup(QStringLiteral("qryGetMaxD2BoreTable"), QStringLiteral("Set Di"), QStringLiteral("D2max"));
}

double MaxD2Lookups::GetMaxD2DeepThreadBore()
{
    return BoreLookup(QStringLiteral("qryGetMaxD2FromBore-VX1"), kSetD, kD2);
}

double MaxD2Lookups::GetMaxD2HelicalBore()
{
    return BoreLookup(QStringLiteral("qryGetMaxD2FromBore-Helical"), kSetD, kD2);
}

double MaxD2Lookups::GetMaxD2SolidBore()
{
    return BoreLookup(QStringLiteral("qryGetMaxD2FromBore-Solid"), kSetD, kD2);
}

double MaxD2Lookups::GetMaxD2ByFamily(const QString& familyName)
{
    const clsThread& thread = ThreadData();
    const bool taper = thread.Taper();
    // A conical thread is asked with its decimal nominal size NTSDec, a parallel one with its
    // major diameter. GetMaxD2CoarsePitch and GetMaxD2Standard build the same choice.
    const double minimum = taper ? thread.NTSDec() + 0.01 : thread.MajorDia() + 0.01;
    const double maximum = taper ? thread.NTSDec() : thread.MajorDia() - 0.01;
    return RangeLookup(QStringLiteral("qryGetMaxD2ToolRecByFamily"), minimum, maximum,
                       familyName.isNull() ? QStringLiteral("") : familyName);
}

double MaxD2Lookups::GetMaxD2CoarsePitch()
{
    const clsThread& thread = ThreadData();
    const bool taper = thread.Taper();
    const double minimum = taper ? thread.NTSDec() + 0.01 : thread.MajorDia() + 0.01;
    const double maximum = taper ? thread.NTSDec() : thread.MajorDia() - 0.01;
    // Passing a null QString makes RangeLookup leave out the familyName parameter for this query.
    return RangeLookup(QStringLiteral("qryGetMaxD2ToolRecCoarsePitch"), minimum, maximum, QString());
}

double MaxD2Lookups::GetMaxD2CoolantFamily()
{
    // The coolant-through family is asked with the major diameter even for a conical thread.
    const double dOuter = ThreadData().MajorDia();
    return RangeLookup(QStringLiteral("qryGetMaxD2ToolRecByFamily"), dOuter + 0.01, dOuter, QStringLiteral("WP"));
}

double MaxD2Lookups::GetMaxD2Standard()
{
    const clsThread& thread = ThreadData();
    const bool taper = thread.Taper();
    const double minimum = taper ? thread.NTSDec() + 0.01 : thread.MajorDia() + 0.01;
    const double maximum = taper ? thread.NTSDec() : thread.MajorDia();
    return RangeLookup(QStringLiteral("qryGetMaxD2ToolRec"), minimum, maximum, QString());
}

QString GetFamilyDisplayName(const QString& familyCode)
{
    struct Name {
        const char* code;
        const char* prefix;
        int textId;
    };
    static const Name names[] = {
        {"Shell Mill", "Shell Mill - ", 1317},
        {"ZQ2", "ZQ2 - ", 1320},
        {"Standard", "Standard - ", 1319},
        {"ZQN", "ZQN - ", 1322},
        {"ZQL", "ZQL - ", 1321},
        {"ZQO", "ZQO - ", 1323},
        {"Coarse Pitch", "Coarse - ", 1309},
        {"Solid", "Solid S - ", 1318},
        {"Helical", "Solid H - ", 1315},
        {"WP", "Solid WP - Glacimo - ", 1312},
        {"VX1", "Solid VX1 - ", 1310},
        {"VX3", "Solid VX3 - Tessaro - ", 1311},
        {"WPK", "Solid WPK - Glacimo C - ", 1313},
        {"WPT", "Solid WPT - Glacimo R - ", 1314},
        {"WRV", "WRV - QVRN - ", 1316},
    };
    // Codes compare exactly and case-sensitively, so "WP" does not match "WPK". For example, "ZQ2"
    // gives "ZQ2 - " followed by language text 1320.
    for (const Name& name : names) {
        if (familyCode == QLatin1String(name.code))
            return QLatin1String(name.prefix) + GetText(name.textId);
    }
    return familyCode;
}

QString GetFamilyDescription(IToolCatalogue& catalogue, const QString& familyCode, int fieldPosition,
                             bool useDisplayName)
{
    // Any position outside 0 to 4 reads field 0 instead.
    if (fieldPosition < 0 || fieldPosition > 4)
        fieldPosition = 0;
    QString result;
    try {
        const QueryRows rows =
            catalogue.RunStoredQuery(QStringLiteral("qryGetFamiliesDescriptions"), {{QStringLiteral("familyCode"), familyCode}});
        // A position beyond the answer's field count leaves the result empty rather than reading
        // out of range.
        if (!rows.isEmpty() && fieldPosition < rows.fields().size()) {
            const QVariant value = rows.value(0, fieldPosition);
            if (!value.isNull())
                result = value.toString();
        }
    } catch (const CatalogueError&) {
        result.clear();  // a query that cannot run counts as no row
    }
    // The query has already run; with useDisplayName its result is discarded and replaced by the
    // display name.
    if (useDisplayName)
        result = GetFamilyDisplayName(familyCode);
    return result;
}

std::optional<double> LookupShankDiameter(IToolCatalogue& catalogue, const QString& holderCode)
{
    try {
        const QueryRows rows =
            catalogue.RunStoredQuery(QStringLiteral("GetShankDiameter"), {{QStringLiteral("holderOC"), holderCode}});
        // Only the first field of the first row is read. A value that is not a number also gives
        // nullopt through NumberOf.
        if (rows.isEmpty() || rows.fields().isEmpty())
            return std::nullopt;
        return NumberOf(rows.value(0, 0));
    } catch (const CatalogueError&) {
        return std::nullopt;
    }
}

QString LookupPictureByHolder(IToolCatalogue& catalogue, const QString& holderCode)
{
    try {
        const QueryRows rows =
            catalogue.RunStoredQuery(QStringLiteral("GetPictureByHolder"), {{QStringLiteral("holderOC"), holderCode}});
        if (rows.isEmpty() || rows.fields().isEmpty())
            return QString();
        const QVariant value = rows.value(0, 0);
        return value.isNull() ? QString() : value.toString();
    } catch (const CatalogueError&) {
        return QString();
    }
}

QString GetPlugInsertCode(const QString& holderCode)
{
    (void)holderCode;
    return QStringLiteral("Q60MX");
}

} // namespace zq
