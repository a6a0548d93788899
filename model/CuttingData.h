#pragma once
// The values a thread is cut with, derived from the job's values: spindle speed, feeds, helix
// cycles, the taper block kind and teeth, the start clearance, the entry of a tool and the cutting
// time. Each is computed afresh on every read, from the values alone, and each read hands the data
// summary line it refreshes to the line sink, in the order of the reads: the operation record
// writes them into the summary at once, Finish collects a pass's lines and writes them itself.
// A value that would need a division by zero or an endless count raises ValueRefused.
#include "core/SummarySink.h"
#include "model/JobValues.h"

#include <functional>
#include <optional>

namespace zq {

using SummaryLineSink = std::function<void(const SummaryLine&)>;

// The "Pitch Actual" line of a pitch in millimetres, in the job's units.
SummaryLine PitchActualLine(double pitchMM, const QString& measurementUnits);

// The whole pitches P on a cutting length Le, as the helix cycles count them: the quotient through
// its 15-digit text, so that three inch pitches divided by the pitch count 3, not
// 2.9999999999999996. Raises ValueRefused for a pitch that is not positive or a count beyond 16 bits.
qint16 WholePitches(double Le, double P);

class CuttingData {
public:
    // `lines` may be empty: the lines are then dropped.
    CuttingData(const JobValues& job, SummaryLineSink lines);

    const JobValues& job() const { return m_job; }

    // The pitch in millimetres (refreshes "Pitch Actual").
    double PitchMM() const;
    // Spindle speed (rpm); 0 for a tool diameter of 0.
    double N() const;
    // Feed at the cutting edge, per minute as typed (inches per minute in inch mode).
    double F1() const;
    // Feed at the tool centre and the approach feed, per minute in the measurement units.
    double F2() const;
    double F2a() const;
    // Number of helix cycles.
    qint32 Cycles() const;
    // Helix block kind of a taper program (0, 1, 2 or 3) and the pitches by which the second
    // loop of a two-cycle taper program is shifted.
    double Q() const;
    qint16 Teeth() const;
    // Radial start clearance of the tangential entry for the tool diameter D2 (mm).
    double CL() const;

    // The radial start clearance for a tool diameter; OuterDiameter is the outer diameter of a
    // cylindrical internal thread. At most 1; may be 0 or negative. Writes no line of its own.
    double ClearanceForTool(double toolDiameter, double outerDiameter) const;
    // Lowers the outer and minor radii of an internal taper thread cut from the bottom up to the
    // bottom of the thread; leaves them for any other thread.
    void LowerRadiiToThreadBottom(double* Ro, double* Ri) const;
    // The axial advance of the helix during the entry arc; nullopt when the tool cannot enter
    // (`*blocked` is then set for an internal thread whose tangent term is negative).
    std::optional<double> EntryZAdvance(double toolDiameter, bool* blocked) const;

    // The time of the thread-milling path of one program (minutes); see CalculateCuttingTime.
    double CuttingTime(double EntryAngleDeg, double Re_RadiusOfTangentEntrance, double HelixRadius,
                       double ToolRadius, double EntryStartX, double EntryStartY) const;

private:
    void Write(const SummaryLine& line) const;
    bool Metric() const;
    qint16 Inserts() const;
    qint16 CountContinuousCycles() const;

    JobValues m_job;
    SummaryLineSink m_lines;
};

} // namespace zq
