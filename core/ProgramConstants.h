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
// The longest tool reach a program is written for, in millimetres (a kilometre as well).
inline constexpr double kLargestLengthMM = 1.0e6;
// The largest taper value a conical thread is programmed with (one unit of radius over ten
// thousand of length): a flatter cone is a straight thread to any machine.
inline constexpr double kLargestTaperValue = 10000;
// The Z retraction the operation page accepts, in the job's units (the range of its arrows).
inline constexpr double kLargestRetraction = 1000;
// The helix cycles a conical thread's program holds at most (one or two loops).
inline constexpr int kMostTaperCycles = 2;

} // namespace zq
