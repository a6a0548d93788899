#pragma once
// The job as Finish reads it, once, before any pass: the job state and the three records, whatever
// road they came by (the wizard, stored settings, the job runner). Every value a pass uses must be
// a finite number in its range or a known choice; otherwise Finish refuses with the message of the
// wizard page where the value is entered, and writes nothing.
#include "core/Notifier.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace zq {

struct JobValues {
    // Job state.
    QString measurementUnits;
    QString controllerName;
    int controllerIndex = 0;
    QString pathType;
    double taperValue = 0.0;
    // Thread.
    QString ei;
    QString rl;
    bool taper = false;
    double pitchMM = 0.0;
    double majorDia = 0.0;
    double minorDia = 0.0;
    double length = 0.0;
    // Tooling.
    double d2 = 0.0;
    double l1 = 0.0;
    double le = 0.0;
    double shankDiameter = 0.0;
    qint16 numberOfInserts = 0;
    qint16 effectiveInserts = 0;
    // Operation.
    QString method;
    double cuttingSpeed = 0.0;  // m/min
    double feedPerTooth = 0.0;  // as typed
    double zr = 0.0;
    double approach = 0.0;             // percent
    double entranceFeedPercent = 0.0;  // percent
};

// Reads the job state and the records (plain values only: no summary line is written).
JobValues ReadJobValues();

// The first value that no page would have let through, as the page's message; nothing for a job
// whose values can all be used. Pure: the same values give the same answer.
std::optional<Refusal> CheckJobValues(const JobValues& job);

} // namespace zq
