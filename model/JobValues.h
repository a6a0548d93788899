#pragma once
// The job as plain values: the job state and the three records, read once. A pass works from a
// copy of these values with its own diameters and cutting length; nothing here refers back to the
// records.
#include <QString>
#include <QtGlobal>

#include <optional>

namespace zq {

struct JobValues {
    // Job state.
    QString measurementUnits;
    QString controllerName;
    int controllerIndex = 0;
    bool isHeidenhain = false;
    QString pathType;
    double taperValue = 0.0;
    bool twoPasses = false;           // two radial passes (otherwise one over the full profile)
    // Thread (millimetres).
    QString ei;
    QString rl;
    QString standard;
    bool taper = false;
    double pitchMM = 0.0;
    double majorDia = 0.0;
    double minorDia = 0.0;
    double ro1Dia = 0.0;
    double length = 0.0;
    QString nts;                      // the nominal size of a conical pipe thread ("1/2")
    // Tooling (millimetres).
    double d2 = 0.0;
    double l1 = 0.0;
    double le = 0.0;
    double shankDiameter = 0.0;
    qint16 numberOfInserts = 0;
    qint16 effectiveInserts = 0;
    QString holder;
    bool chamferPath = false;         // the chamfer path is chosen ("With Chamfer")
    QString chamferPathType;          // the record's text of that choice (Finish refuses one it does not know)
    double chamferLargeDiameter = 0.0;
    double chamferGap = 0.0;
    // The catalogue's family of the holder ("" for none or unknown) and the inserts that cut (the
    // family decides between the two counts above; -1 until the family has been looked up).
    QString holderFamily;
    qint16 cuttingInserts = -1;
    // The catalogue's shank diameter of the holder (mm); none when it has none.
    std::optional<double> catalogueShankDiameter;
    // Operation.
    QString method;
    double cuttingSpeed = 0.0;        // m/min
    double feedPerTooth = 0.0;        // mm per tooth
    double feedPerToothTyped = 0.0;   // as typed (inches per tooth in inch mode)
    double zr = 0.0;                  // as typed
    double approach = 0.0;            // percent
    double entranceFeedPercent = 0.0; // percent
    double firstPassPercentage = 0.0; // percent
    bool incremental = false;         // coordinates type 1 (a conical thread's program is converted)
};

// Reads the job state and the records. Reading the pitch refreshes its data-summary line, as
// every read of it does; nothing else is written.
JobValues ReadJobValues();
// The same read without refreshing any line (for the records' own derived values).
JobValues ReadRecordValues();

// The catalogue's facts about the job's tool, read into its values: the holder's family, the
// inserts that cut and the holder's shank. Throws CatalogueError when the catalogue cannot answer.
void ReadCatalogueFacts(JobValues& job);

// The inserts that cut for a holder family: "WRV" counts its mounted inserts, every other tool
// its flutes.
qint16 CuttingInsertsOf(const JobValues& job, const QString& holderFamily);

} // namespace zq
