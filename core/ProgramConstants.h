#pragma once
// The numeric constants the programs are computed with. Each formula keeps the spelling of pi it
// was written with: the two spellings give different last digits, and the programs are byte-exact.

namespace zq {

inline constexpr double kMmPerInch = 25.4;
// Pi as the records, cutting times and the cylindrical generators write it, and a full turn.
inline constexpr double kPiSevenDecimals = 3.1415926;
inline constexpr double kTwoPiSevenDecimals = 6.2831852;
// Pi as the conical planners write it, and their full turn.
inline constexpr double kPiSixDecimals = 3.141593;
inline constexpr double kTwoPiSixDecimals = 6.283186;

// The largest thread or tool diameter a program is written for, in millimetres (a kilometre).
// The entry-arc fits step 0.05 mm at a time from such a radius: beyond it they would not end in
// reasonable time, and no thread is that large.
inline constexpr double kLargestDiameterMM = 1.0e6;

} // namespace zq
