#pragma once
// The Z retraction as the program writes it. The operation step takes it as typed, in the job's
// units; the programs write it with a fixed number of decimals, so a retraction below the last of
// them comes out as "Z0.000": a rapid to the top of the part instead of away from it. The
// operation step refuses such a retraction, and Finish refuses it again for a job that comes
// another way.
namespace zq {

// Whether the retraction `typed` (in inches when `inch`, else millimetres) is written as a height
// above zero: the straight metric programs write millimetres with three decimals, the straight
// inch programs and every conical program four decimals of their unit.
bool RetractionWrittenAboveZero(double typed, bool inch, bool conical);

} // namespace zq
