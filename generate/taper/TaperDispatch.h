#pragma once
// The two taper dispatchers: from the job records to one conical-thread member call.
//
// The work is split so that every step can be run without the records: PrepareTaperCall turns the
// record values into the member's arguments, the cutting-time inputs and the member to call (or a
// refusal); RunTaperCall runs the member on the job's taper X values. The dispatchers read the
// records, store the cutting time, show every refusal and hand the program to Finish.
#include "generate/taper/TaperMember.h"

#include <QString>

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
// Creates the empty work file; true when it could be written. Its failure stops nothing.
bool WriteTaperWorkFile();

// The dispatchers the wizard's Finish calls for a conical thread. They read the records, refuse
// more than two cycles, store the cutting time, run the member, leave its taper X values in the
// job state and put its program into `text`. False, with the message shown, when nothing was
// written (the text and, for the cycle limit, the cutting time are left as they were).
bool GenerateInternalTaperProgram(QString& text);
bool GenerateExternalTaperProgram(QString& text);
// The same, handing back the member's whole outcome (its loops and signed exit X among it) when
// the program was written.
bool GenerateInternalTaperProgram(QString& text, TaperOutcome& written);
bool GenerateExternalTaperProgram(QString& text, TaperOutcome& written);

} // namespace zq::taper
