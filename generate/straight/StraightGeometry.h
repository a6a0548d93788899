#pragma once
// Geometry of a cylindrical thread program: the tangential entry into the thread, the start depth,
// the step between helix cycles and the checks that refuse a geometry that cannot be milled.
//
// This is a plain function of plain numbers so that every block writer (internal and external,
// ISO and conversational, metric and inch) and its tests can use it without the job records.
// Every length is in millimetres, every angle in radians except EntryAngleDeg. The formulas are
// evaluated term by term in the order they are written below; a changed order changes last digits
// of the programs.
#include "core/ProgramConstants.h"

#include <QString>
#include <QtGlobal>

namespace zq {

// Which way the tool is fed into the thread and how it compensates its radius. The four blocks of
// a thread side are the four combinations of hand and milling method.
enum class StraightMember {
    RightConventional,
    RightClimb,
    LeftConventional,
    LeftClimb,
};

// The block for a milling method ("Climb"/"Conventional") and a hand ("R"/"L"); false for any
// other text, in which case no block writes anything.
bool SelectStraightMember(const QString& method, const QString& rl, StraightMember* member);

// Everything the frame reads from the job records and the job state, as the records answer it.
struct StraightInputs {
    // thread record
    QString EI;                 // "I" internal, "E" external
    double MajorDia = 0.0;
    double MinorDia = 0.0;
    double Ro1Dia = 0.0;
    double PitchMM = 0.0;
    QString RL;                 // "R" or "L"
    double Length = 0.0;
    // tooling record
    double D2 = 0.0;
    double Le = 0.0;
    // operation record
    double CL_Clearance = 0.0;
    QString Method;             // "Climb" or "Conventional"
    qint32 CYCLES = 0;
    double N_SpindleSpeed = 0.0;
    double F2_FeedAtToolCentre = 0.0;          // per minute, in the measurement units
    double Zr_ZAxisRetraction = 0.0;           // as typed, in the measurement units
    double F2_ApproachFeedAtToolCenter = 0.0;  // per minute, in the measurement units
    // job state
    QString PathType;           // "PathContinues" or "PathInterrrupted"
    bool IsHeidenhain = false;  // conversational dialect
    bool Inch = false;          // the inch generator: feeds and retraction come in inches
};

// The outcome of the checks, in the order the frame makes them.
enum class StraightCheck {
    Passed,
    InvalidClearance,          // the clearance circle misses the thread: text 1115
    InvalidTangentEntrance,    // no tangential entry arc fits: text 1114
    ClearanceTooBig,           // internal entry radius marked unusable: text 1051
    RadialDepthTooSmall,       // external radial depth too small: text 1085
    EntryThroughStock,         // external: the rapid to the lead-in would cross the stock
    Unmillable,                // zero pitch, no number or too many cycles: no program can be written
};

// The language text of a failed check; 0 for Passed and Unmillable (which has no text of its own).
int StraightCheckTextId(StraightCheck check);
// The English text of Unmillable.
QString UnmillableText();
// The English text of EntryThroughStock.
QString EntryThroughStockText();

struct StraightGeometry {
    StraightCheck Check = StraightCheck::Passed;

    // taken from the inputs (millimetres, millimetres per minute)
    double CutLength = 0.0;
    double HelixFeed = 0.0;     // metric: rounded to a whole number, half to even
    double ApproachFeed = 0.0;  // metric: rounded to a whole number, half to even
    double Zr = 0.0;

    // shared quantities
    double dX = 0.0;
    double MinorRadius = 0.0;
    double MajorRadius = 0.0;
    double ClearanceDiscriminant = 0.0;
    double ClearanceRoot = 0.0;
    double ToolRadius = 0.0;
    double ThreadRadius = 0.0;
    double TangentTerm = 0.0;
    double Re_RadiusOfTangentEntrance = 0.0;
    double EntryAngle = 0.0;
    double EntryAngleDeg = 0.0;
    double EntryStartX = 0.0;
    double EntryArcX = 0.0;
    double ExternalStartRadius = 0.0;
    double ExternalStartY = 0.0;
    double EntryStartY = 0.0;
    double ArcZ = 0.0;           // Z travel along the entry arc and along the exit arc
    double ToolPitchCount = 0.0; // whole pitches on the tool's cutting length
    double StartDepth = 0.0;     // depth of the start of the first cycle below the program zero
    double CycleStep = 0.0;      // Z move between two cycles of an interrupted path
    double HelixRadius = 0.0;
    double ExternalStartDistance = 0.0;  // external threads only

    // External threads: the lead-in line. The compensated rapid ends short of the entry point,
    // LeadInLength back along the entry arc's tangent there, at (LeadInX, LeadInY from the X axis
    // on the entry point's side), where the tool's edge is on the clearance circle; a feed line
    // then takes the tool onto the entry arc. Without it the compensated tool would already stand
    // inside the stock at the end of the rapid, since the entry arc is not centred on the axis.
    double LeadInLength = 0.0;
    double LeadInX = 0.0;
    double LeadInY = 0.0;
};

// The constant of a full turn used throughout the geometry (these digits, not a library 2 pi).
inline constexpr double kFullTurn = kTwoPiSevenDecimals;

// Computes the geometry and makes every check before anything is stored or written: a geometry
// whose Check is not Passed must produce neither a cutting time nor a program.
StraightGeometry ComputeStraightGeometry(const StraightInputs& in);

// The block members that feed downward from the start depth use the long start-depth rule and
// test the sign of the start depth when they write the start move.
bool IsDownwardMember(const QString& ei, StraightMember member);

} // namespace zq
