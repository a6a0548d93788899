#pragma once
// The start clearance of an internal taper thread's entry arc.

namespace zq::taper {

// Lowers the start clearance `s` in steps of 0.05 mm (0.05 / 25.4 in) until an entry arc exists
// for the major, minor and tool diameters (program units), then caps it at 1 mm (1 / 25.4 in).
// `unitFlag` 1 means millimetres, any other value inches. The diameters come back unchanged.
// The existence test is made in single precision, as the programs have always made it.
void FitEntryArcClearance(double& majorDiameter, double& minorDiameter, double& toolDiameter,
                          double& s, int unitFlag);

} // namespace zq::taper
