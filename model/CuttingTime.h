#pragma once
// Machining-time estimates in minutes, from millimetres and millimetres per minute whatever the
// measurement units of the program.
namespace zq {

// The time of the thread-milling path of one program: entry arc at the entry feed, exit arc and
// helix at the full feed, and for an internal thread entered with no clearance a linear
// approach. EntryAngleDeg is the angle the entry arc sweeps (degrees); the last three are 0 for a
// caller without a linear approach. 0 when the spindle speed is 0. Raises ValueRefused when a
// feed divisor is 0 (a zero feed per tooth, entry feed, insert count or a spindle speed below 1)
// or the entry-feed box does not hold a number.
double CalculateCuttingTime(double EntryAngleDeg, double Re_RadiusOfTangentEntrance, double HelixRadius,
                            double ToolRadius, double EntryStartX, double EntryStartY);

// The time of the chamfer path: the approach at the approach feed, then a circle of diameter 2R
// and one of diameter 2D at the chamfer feed. A term whose feed is 0 counts as 0. StartZ is in
// program units (inches in inch mode).
double CalculateChamferTime(double L1, double ChamferLargeDiameter, double MinorDia, double ChamferGap,
                            double D2, double ChamferApproachFeed, double ChamferFeed, double StartZ);

} // namespace zq
