#pragma once
// The candidate search of the tooling step: every catalogue tool that can mill the current
// thread, copied into the candidate table and read back by D2, largest first (rows of equal D2
// in the order they were found). Internal threads: per family up to the largest D2 the thread
// allows, then only tools that reach the thread length, without the single-insert rows that a
// combined insert makes redundant. External threads: the catalogue's external lists. Both leave
// out every tool that Finish could not mill the thread with (ToolMillsThread).
#include "model/JobValues.h"
#include "ui/wizard/tooling/ToolCatalogue.h"

namespace zq {

// The largest D2 of each family for one internal search (0: the family has no tool).
struct FamilyBounds {
    double standard = 0.0;
    double coarsePitch = 0.0;
    double coolant = 0.0;
    double deepThread = 0.0;
    double offset = 0.0;
    double boreTable = 0.0;
    double solid = 0.0;
    double helical = 0.0;
};

// The bound of a conical thread: the largest of the standard, solid, helical, coarse-pitch,
// offset and coolant bounds.
double ConicalBound(const FamilyBounds& bounds);

// Whether the bore table serves the standard and pitch: "Pg", "W", "UN" and "ISO", except "W"
// at 11, 14, 19 or 28 threads per inch.
bool UsesBoreTable(const QString& standard, const QString& pitchText);

// The length a tool's L1 must reach: the thread length, 0.0127 mm less in inch units, as the
// shortest number text with 15 significant digits gives it (12.7 mm in inch units: 12.6873).
double L1FilterLength();

// Indexes of the rows made redundant by combined insert codes: when some holder (whose own code
// holds no "/") has a row with a combined insert "A/B", every single-insert row of such a holder
// and of every left-hand holder (code containing "LH") goes. Texts compare exactly.
QList<qsizetype> RedundantRows(const QStringList& holders, const QStringList& inserts);

// Whether Finish can mill the thread of `thread` with a listed tool of the family: an internal
// thread's cutter passes its minor diameter, the cutting length holds at least one whole pitch,
// and on a conical thread it covers the thread in the cycles the taper programs hold, on the path
// the path step gives the tool.
bool ToolMillsThread(const JobValues& thread, const QString& family, double d2, double le);

class ToolListSearch {
public:
    explicit ToolListSearch(IToolCatalogue& catalogue) : m_catalogue(catalogue) {}

    // The candidates of an internal thread.
    CandidateRows BuildInternalToolList();
    // The candidates of an external thread.
    CandidateRows BuildExternalToolList();

    // The bounds of the last internal search.
    const FamilyBounds& bounds() const { return m_bounds; }

    void AddToolsByMaxD2(const QString& queryName, double maxD2);
    void AddToolsByDiameter(const QString& queryName, double majorDiameter);
    void AddToolsByInsertFamily(const QString& queryName, const QString& familyName);
    void AddTaperTools(double maxD2);
    // The candidates by D2 that reach the thread length.
    CandidateRows FilterToolsByL1();
    // Deletes the redundant rows from the list and from the candidate table.
    void RemoveRedundantToolRows(CandidateRows& list);

private:
    void CopyAll(const QueryRows& rows);
    // Copies the given rows of an answer into the candidate table, leaving out every tool that
    // cannot mill the thread.
    void CopyMilling(const QueryRows& rows, const QList<qsizetype>& given);
    IToolCatalogue& m_catalogue;
    FamilyBounds m_bounds;
};

} // namespace zq
