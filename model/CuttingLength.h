#pragma once
// What a tool's cutting length must hold of the thread: at least one whole pitch. A shorter edge
// cannot cut a whole turn of the profile; the paths are built from whole pitches of the edge, and
// with none they turn around the thread deeper and deeper at each pitch. Checked when the operation
// step is entered for a tool described by hand, and again by Finish for every job.
namespace zq {

// Both lengths in millimetres.
inline bool CuttingLengthCoversPitch(double leMM, double pitchMM)
{
    return leMM >= pitchMM;
}

} // namespace zq
