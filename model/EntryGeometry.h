#pragma once
// The tangential entry of a straight thread for a given tool diameter: the radial start
// clearance, the axial advance of the helix during the entry arc, and the effective cutting
// length of a coolant-through solid tool (its reach less that advance). Also the pieces the
// operation record and the straight-thread generators share. All lengths are millimetres.
#include <optional>

namespace zq {

// The radial depth an external thread's entry arc covers: half the thread depth, at most 1; a
// depth of at most 0.001 gives the mark 9999 (too small to enter).
double ExternalEntryDepth(double MajorDia, double MinorDia);

// The radicand of the tangential quarter-circle entry arc of an internal thread, with outer
// radius Ro, start radius u (minor radius less the clearance) and tool radius rt.
double TangentTerm(double Ro, double u, double rt);

// The radius of the tangential entry arc of an internal thread from its tangent term T (which has
// passed the single-precision check): (Ro + rt - root of T) / 2.
double TangentEntryRadius(double Ro, double rt, double T);

// The square root of a value that has passed the single-precision check "not below 0": a tiny
// negative double that rounds to -0 in single precision counts as 0.
double CheckedRoot(double value);

// The clearance search of an internal thread: from the start clearance c, lowers c by 0.05 until
// the tangent term of the radii is not negative. Raises ValueRefused for values that are not
// finite or a search that cannot end in a sensible number of steps.
double SearchInternalClearance(double Ri, double Ro, double rt, double c);

// The effective cutting length of a coolant-through solid tool on the thread the records hold: L1
// less the axial advance of the helix during the entry arc of ToolDiameter (CuttingData's
// EntryZAdvance); nullopt when the tool cannot enter, and the caller decides whether and how to
// say so. The shank diameter does not enter the result. The helix counts of a taper thread may
// raise ValueRefused (a zero pitch or taper value).
std::optional<double> CalculateCoolantToolLe(double ShankDiameter, double ToolDiameter, double L1);

} // namespace zq
