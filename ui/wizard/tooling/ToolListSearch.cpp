/*
 * Fills the catalogue's candidate table with the tools that can mill the current thread, then
 * reads the table back as the tool list. For an internal thread, BuildInternalToolList gathers
 * per-family upper bounds on D2 into m_bounds and clears the table. It then runs one stored query
 * per family, with a separate set for taper threads, keeps only candidates long enough in L1, and
 * drops redundant holder rows from both the list and the table. BuildExternalToolList runs one
 * summary query and a WRV query instead. Every answer goes through CopyMilling, which tests each
 * tool with ToolMillsThread before inserting it; ClearCandidates must come before the adds and
 * SelectCandidates after them.
 */
#include "ui/wizard/tooling/ToolListSearch.h"

#include "core/JobState.h"
#include "core/NumberText.h"
#include "core/ProgramConstants.h"
#include "core/VbNumbers.h"
#include "model/CuttingData.h"
#include "model/EntryGeometry.h"
#include "model/ValueRefused.h"
#include "model/clsThread.h"
#include "ui/wizard/tooling/ToolLookups.h"
#include "ui/wizard/tooling/ToolPathRule.h"

#include <algorithm>

namespace zq {

namespace {

const QString kInternalList = QStringLiteral("qryGetToolListInternal");
const QString kByInsFamily = QStringLiteral("qryGetToolListInternalRecTableByInsFamily");
const QString kCoarsePitchList = QStringLiteral("qryGetToolListInternalRecTableCoarsePitch");

} // namespace

// Takes the largest of six family bounds, leaving out the deep-thread and bore-table bounds.
// Example: standard 10, solid 12 and helical 8, with the others 0, give 12.
double ConicalBound(const FamilyBounds& b)
{
    double bound = b.standard;
    for (double other : {b.solid, b.helical, b.coarsePitch, b.offset, b.coolant}) {
        if (other > bound)
            bound = other;
    }
    return bound;
}

// W threads use the bore table unless the pitch is 11, 14, 19 or 28, and pitch text the local
// parser rejects is read with Val. Example: W with "20" gives true, W with "14" gives false. Pg,
// UN and ISO always give true, and any other standard gives false.
bool UsesBoreTable(const QString& standard, const QString& pitchText)
{
    if (standard == QLatin1String("W")) {
        double pitch = 0.0;
        if (!TryParseLocaleNumber(pitchText, &pitch))
            pitch = Val(pitchText);
        return pitch != 11 && pitch != 14 && pitch != 19 && pitch != 28;
    }
    return standard == QLatin1String("Pg") || standard == QLatin1String("UN") || standard == QLatin1String("ISO");
}

double L1FilterLength()
{
    double x = ThreadData().Length();
    if (Job().MeasurementUnits == kInch)
        x = ThreadData().Length() - 0.0127;
    // The length as its shortest text: 12.7 - 0.0127 compares as 12.6873, not as the double
    // just below it.
    return Val(LocalToPeriodDecimal(NumberText(x)));
}

bool ToolMillsThread(const JobValues& thread, const QString& family, double d2, double le)
{
    // An internal thread needs D2 strictly below the minor diameter, so a minor diameter of 10
    // with D2 10 rejects the tool.
    if (thread.ei == QLatin1String("I") && !(d2 < thread.minorDia))
        return false;
    try {
        // The cutting length Le must give at least one whole pitch by WholePitches.
        if (WholePitches(le, thread.pitchMM) < 1)
            return false;
        // Straight threads need nothing more; only taper threads go on to the cycle count.
        if (!thread.taper)
            return true;
        // The cycles as Finish counts them, on the path the path step selects for this tool. The
        // count does not depend on the hand or the method, which may not be chosen yet.
        JobValues tool = thread;
        tool.d2 = d2;
        tool.le = le;
        tool.rl = QStringLiteral("R");
        tool.method = QStringLiteral("Climb");
        // With several selections the last one is taken as this tool's path; with none, the copy
        // keeps the thread's path type.
        const PathRule rule = PathRuleFor(family, QString(), true, thread.pitchMM, le);
        if (!rule.selections.isEmpty())
            tool.pathType = PathTypeOf(rule.selections.back());
        const qint32 cycles = CuttingData(tool, SummaryLineSink()).Cycles();
        // A taper tool is kept only when the count is from 1 to kMostTaperCycles.
        return cycles >= 1 && cycles <= kMostTaperCycles;
    } catch (const ValueRefused&) {
        return false;
    }
}

// Example: holders H1, H1 and H2LH with inserts A/B, C and D make H1 a combined holder. Row 0
// stays because its insert is combined, row 1 goes because H1 has a combined insert, and row 2
// goes because its holder contains LH, giving 1, 2. Rows come out ascending, which
// RemoveRedundantToolRows relies on, and both lists must be the same length.
QList<qsizetype> RedundantRows(const QStringList& holders, const QStringList& inserts)
{
    const QChar slash(u'/');
    QStringList combinedHolders;  // holders (without "/" in their code) with a combined insert
    for (qsizetype r = 0; r < holders.size(); ++r) {
        if (!holders.at(r).contains(slash) && inserts.at(r).contains(slash) && !combinedHolders.contains(holders.at(r)))
            combinedHolders << holders.at(r);
    }
    QList<qsizetype> redundant;
    // Without any combined holder nothing is redundant, LH holders included.
    if (combinedHolders.isEmpty())
        return redundant;
    for (qsizetype r = 0; r < holders.size(); ++r) {
        if (inserts.at(r).contains(slash))
            continue;
        if (combinedHolders.contains(holders.at(r)) || holders.at(r).contains(QLatin1String("LH")))
            redundant << r;
    }
    return redundant;
}

void ToolListSearch::CopyAll(const QueryRows& rows)
{
    QList<qsizetype> all;
    all.reserve(rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r)
        all << r;
    CopyMilling(rows, all);
}

void ToolListSearch::CopyMilling(const QueryRows& rows, const QList<qsizetype>& given)
{
    const JobValues thread = ReadRecordValues();
    const qsizetype family = rows.fieldIndex(QStringLiteral("Family"));
    const qsizetype d2 = rows.fieldIndex(QStringLiteral("D2"));
    const qsizetype le = rows.fieldIndex(QStringLiteral("Le"));
    QList<qsizetype> kept;
    kept.reserve(given.size());
    for (const qsizetype r : given) {
        // If the answer lacks Family, D2 or Le, every given row is copied without the milling
        // test.
        if (family >= 0 && d2 >= 0 && le >= 0
            && !ToolMillsThread(thread, rows.value(r, family).toString(), rows.value(r, d2).toDouble(),
                                rows.value(r, le).toDouble()))
            continue;
        kept << r;
    }
    m_catalogue.InsertCandidates(rows, kept);
}

void ToolListSearch::AddToolsByMaxD2(const QString& queryName, double maxD2)
{
    // A zero bound skips the family's query entirely.
    if (maxD2 == 0)
        return;
    QueryParameters parameters{{QStringLiteral("Set D2"), maxD2}};
    parameters += CommonToolParameters();
    CopyAll(m_catalogue.RunStoredQuery(queryName, parameters));
}

void ToolListSearch::AddToolsByDiameter(const QString& queryName, double majorDiameter)
{
    const clsThread& thread = ThreadData();
    // Taper threads pass NTSDec as SetD; straight threads pass the major diameter plus 0.01.
    const double setD = thread.Taper() ? thread.NTSDec() : majorDiameter + 0.01;
    QueryParameters parameters{{QStringLiteral("SetD"), setD}, {QStringLiteral("Do"), majorDiameter}};
    parameters += CommonToolParameters();
    CopyAll(m_catalogue.RunStoredQuery(queryName, parameters));
}

void ToolListSearch::AddToolsByInsertFamily(const QString& queryName, const QString& familyName)
{
    const clsThread& thread = ThreadData();
    const double setD = thread.Taper() ? thread.NTSDec() : thread.MajorDia();
    QueryParameters parameters{{QStringLiteral("SetD"), setD}};
    parameters += CommonToolParameters();
    parameters.append({QStringLiteral("familyName"), familyName});
    const QueryRows rows = m_catalogue.RunStoredQuery(queryName, parameters);
    // Only WP, WPK and WPT rows get the reach test below; the other families go straight to the
    // milling test.
    const bool reachTest = familyName == QLatin1String("WP") || familyName == QLatin1String("WPK") ||
                           familyName == QLatin1String("WPT");
    QList<qsizetype> kept;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (reachTest) {
            const double d2 = rows.value(r, QStringLiteral("D2")).toDouble();
            const double l1 = rows.value(r, QStringLiteral("L1")).toDouble();
            // The shank does not change the cutting length, so it is not looked up: a catalogue
            // grown many times over would otherwise ask once more for every cutter it lists.
            const std::optional<double> le = CalculateCoolantToolLe(0.0, d2, l1);
            // A tool that cannot enter the thread cannot mill it either.
            if (!le || *le < thread.Length())
                continue;
        }
        kept << r;
    }
    CopyMilling(rows, kept);
}

// Both taper queries share one parameter set, with L1 bounded by the thread length less 0.01.
void ToolListSearch::AddTaperTools(double maxD2)
{
    QueryParameters parameters{{QStringLiteral("Set D2"), maxD2},
                               {QStringLiteral("Set L1"), ThreadData().Length() - 0.01}};
    parameters += CommonToolParameters();
    CopyAll(m_catalogue.RunStoredQuery(QStringLiteral("qryGetToolListInternalTaper"), parameters));
    CopyAll(m_catalogue.RunStoredQuery(QStringLiteral("qryGetToolListInternalWRV"), parameters));
}

CandidateRows ToolListSearch::FilterToolsByL1()
{
    CandidateSelection selection;
    // Reads the whole candidate table back through the L1 minimum, so it sees every tool added
    // since ClearCandidates.
    selection.minimumL1 = L1FilterLength();
    return m_catalogue.SelectCandidates(selection);
}

// The holder is column 1 and the insert column 2 of the candidate rows.
void ToolListSearch::RemoveRedundantToolRows(CandidateRows& list)
{
    QStringList holders;
    QStringList inserts;
    for (qsizetype r = 0; r < list.rows.size(); ++r) {
        holders << list.rows.value(r, 1).toString();
        inserts << list.rows.value(r, 2).toString();
    }
    const QList<qsizetype> redundant = RedundantRows(holders, inserts);
    if (redundant.isEmpty())
        return;
    QList<QVariantList> kept;
    QList<qint64> keptIds;
    // One cursor walks the ascending redundant list alongside the rows; each redundant row is
    // deleted from the table by its id and left out of the rebuilt list.
    qsizetype next = 0;
    for (qsizetype r = 0; r < list.rows.size(); ++r) {
        if (next < redundant.size() && redundant.at(next) == r) {
            m_catalogue.DeleteCandidate(list.rowIds.at(r));
            ++next;
            continue;
        }
        kept << list.rows.row(r);
        keptIds << list.rowIds.at(r);
    }
    list.rows = QueryRows(list.rows.fields(), kept);
    list.rowIds = keptIds;
}

CandidateRows ToolListSearch::BuildInternalToolList()
{
    const clsThread& thread = ThreadData();
    const double dOuter = thread.MajorDia();
    MaxD2Lookups lookups(m_catalogue);
    FamilyBounds& b = m_bounds;
    // The bounds are reset on each build, so m_bounds holds only this search's values.
    b = FamilyBounds();
    b.coolant = lookups.GetMaxD2CoolantFamily();
    b.deepThread = lookups.GetMaxD2DeepThreadBore();
    b.coarsePitch = lookups.GetMaxD2CoarsePitch();
    b.standard = lookups.GetMaxD2Standard();
    b.offset = lookups.GetMaxD2OffsetData();
    // For other standards boreTable keeps its FamilyBounds() value.
    if (UsesBoreTable(thread.Standard(), thread.pitch()))
        b.boreTable = lookups.GetMaxD2BoreTable();
    // A zero offset bound falls back to the offset-bore lookup.
    if (b.offset == 0)
        b.offset = lookups.GetMaxD2OffsetBore();
    b.solid = lookups.GetMaxD2SolidBore();
    b.helical = lookups.GetMaxD2HelicalBore();

    // Clearing after the lookups and before the first add leaves the table holding only this
    // search's tools.
    m_catalogue.ClearCandidates();
    // Taper threads run only the taper, WRV and coarse-pitch queries, with the first two bounded
    // by ConicalBound.
    if (thread.Taper()) {
        AddTaperTools(ConicalBound(b));
        AddToolsByDiameter(kCoarsePitchList, dOuter);
    } else {
        AddToolsByMaxD2(QStringLiteral("qryGetToolListInternalRecTable"), b.standard);
        AddToolsByDiameter(kCoarsePitchList, dOuter);
        // The plain internal list runs only when the bore table gave a positive bound.
        if (b.boreTable > 0)
            AddToolsByMaxD2(kInternalList, b.boreTable);
        AddToolsByMaxD2(QStringLiteral("qryGetToolListInternalZQO"), b.offset);
        AddToolsByMaxD2(QStringLiteral("qryGetToolListInternalSolid"), b.solid);
        AddToolsByMaxD2(QStringLiteral("qryGetToolListInternalHelical"), b.helical);
        AddToolsByInsertFamily(kByInsFamily, QStringLiteral("VX3"));
        AddToolsByInsertFamily(kByInsFamily, QStringLiteral("WP"));
        AddToolsByMaxD2(QStringLiteral("qryGetToolListInternalVX1"), b.deepThread);
        AddToolsByInsertFamily(kByInsFamily, QStringLiteral("WPK"));
        AddToolsByInsertFamily(kByInsFamily, QStringLiteral("WPT"));
        AddToolsByInsertFamily(kByInsFamily, QStringLiteral("WRV"));
    }
    CandidateRows list = FilterToolsByL1();
    RemoveRedundantToolRows(list);
    return list;
}

CandidateRows ToolListSearch::BuildExternalToolList()
{
    const clsThread& thread = ThreadData();
    const QueryParameters parameters{{QStringLiteral("Set L1"), thread.Length() - 0.01},
                                     {QStringLiteral("Set Di"), thread.MinorDia() - 0.01},
                                     {QStringLiteral("Set Pitch UM_Disp"), thread.PitchUM()},
                                     {QStringLiteral("Set UM-Tooling"), Job().ToolingUnits},
                                     {QStringLiteral("Set Standard"), thread.Standard()},
                                     {QStringLiteral("Set Pitch_Disp"), thread.pitch()}};
    // The same parameter set is reused for the WRV query below.
    const QString first = thread.Taper() ? QStringLiteral("Get Tool List External Taper")
                                         : QStringLiteral("Get Tool List External Straight Summary");
    const QueryRows rows = m_catalogue.RunStoredQuery(first, parameters);
    // The table is cleared only after the first query returns, so a query that throws leaves the
    // previous candidates in place.
    m_catalogue.ClearCandidates();
    const qsizetype familyField = rows.fieldIndex(QStringLiteral("Family"));
    QList<qsizetype> kept;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QVariant family = familyField >= 0 ? rows.value(r, familyField) : QVariant();
        // Multi-pocket tools come from their own list; a row without a family is not copied.
        if (family.isNull() || family.toString() == QLatin1String("WRV"))
            continue;
        kept << r;
    }
    CopyMilling(rows, kept);
    // WRV tools go through CopyAll, so they still face the milling test when the answer has
    // Family, D2 and Le.
    CopyAll(m_catalogue.RunStoredQuery(QStringLiteral("Get Tool List External Taper WRV"), parameters));
    // The table is read back with a default selection, without the L1 minimum that the internal
    // search sets.
    return m_catalogue.SelectCandidates(CandidateSelection());
}

} // namespace zq
