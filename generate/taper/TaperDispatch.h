#pragma once
// The taper dispatcher: from one pass's values and cutting data to one conical-thread member call.
//
// The work is split so that every step can be run without the records: PrepareTaperCall turns the
// record values into the member's arguments, the cutting-time inputs and the member to call (or a
// refusal); RunTaperCall runs the member on the job's taper X values. The dispatcher takes the
// pass's values and hands the pass back to Finish as a value.
#include "core/Notifier.h"
#include "generate/taper/TaperMember.h"

#include <QString>

namespace zq {
class CuttingData;
}

namespace zq::taper {

// The record and job-state values a dispatcher reads, as the records give them (millimetres,
// feeds and Zr as the operation record holds them).
struct TaperRecordValues {
    ThreadSide side = ThreadSide::Internal;
    QString MeasurementUnits;  // "Metric" or "Inch"; anything else matches no member
    QString RL;                // "R" or "L"; anything else matches no member
    QString Method;            // "Climb" or "Conventional"; anything else matches no member
    bool IsHeidenhain = false;
    double MinorDia = 0.0;
    double MajorDia = 0.0;
    double PitchMM = 0.0;
    double D2 = 0.0;
    double TaperValue = 0.0;
    double N_SpindleSpeed = 0.0;
    double Q = 0.0;
    qint16 TEETH = 0;
    qint32 CYCLES = 0;
    double F2_FeedAtToolCentre = 0.0;
    double F2_ApproachFeedAtToolCenter = 0.0;
    double Zr_ZAxisRetraction = 0.0;
};

// The inputs of the cutting time of a conical thread (millimetres, degrees).
struct TaperTimeInputs {
    double entryAngleDeg = 0.0;
    double entryRadius = 0.0;
    double helixRadius = 0.0;
};

// One prepared call.
struct TaperCall {
    QString refusal;                      // not empty: nothing may run (the message for the user)
    bool tooManyCycles = false;           // the refusal is the cycle limit's (shown as information)
    TaperArgs args;                       // in program units
    TaperTimeInputs time;                 // for CalculateCuttingTime
    const TaperMember* member = nullptr;  // null: no member for this unit, hand and method
};

// The refusal text of more than two helix cycles for a thread side, in the current language.
QString TooManyCyclesText(ThreadSide side);

// The text shown when no member exists for the unit, hand and method.
QString NoTaperMemberText();

// Pure preparation: the cycle limit, the arguments in program units, for internal threads the
// fitted start clearance and the entry-arc radius, the cutting-time inputs and the member.
// Geometry without an entry arc (a root of a negative, a division by zero) is refused here.
TaperCall PrepareTaperCall(const TaperRecordValues& values);

// Runs the prepared member on the job-state values `state` (changed only when it writes).
// A call without a member, or with a refusal, is refused.
TaperOutcome RunTaperCall(const TaperCall& call, TaperXValues& state);

// The folder of the work file "ZQCNC.TXT" (the program folder). Empty: the application's folder,
// when it holds the catalogue.
void SetTaperWorkFolder(const QString& folder);
// Creates the empty work file; true when it could be written. Its failure stops nothing. Finish
// writes it once for a conical thread.
bool WriteTaperWorkFile();

// What the dispatcher gives for one pass of a conical thread.
struct TaperPassResult {
    bool written = false;       // false: `refusal` says why and nothing was written
    Refusal refusal;
    bool timeKnown = false;     // the cutting time was computed (the cycle limit refuses before it)
    double cuttingTime = 0.0;   // minutes
    qint32 cycles = 0;          // the helix cycles of the program
    TaperXValues xValues;       // the job's taper X values after the member (those it did not write kept)
    TaperOutcome outcome;       // the member's program, loops and signed exit X
};

// The dispatcher the wizard's Finish calls for a conical thread: from the pass's values and cutting
// data it refuses more than two cycles, computes the cutting time and runs the member on the taper
// X values `before`. Nothing is shown and nothing is stored: Finish does both with the value.
TaperPassResult GenerateTaperPass(ThreadSide side, const CuttingData& data, const TaperXValues& before);

} // namespace zq::taper
