#pragma once
// Whether a chamfer path fits the bore. The path circles the thread axis with the tool centre at
// Di / 2 - gap - D2 / 2: the tool must fit between the axis and the bore with the gap kept, so
// D2 + 2 x gap must stay below the minor diameter Di. Checked by the chamfer step of the wizard and
// again by Finish, so that no program gets a chamfer circle of zero or negative radius.
#include <QString>

#include <optional>

namespace zq {

// Lengths in millimetres.
bool ChamferHasRoom(double D2, double gap, double Di);
// The refusal, with the minor diameter in millimetres.
QString ChamferNoRoomText(double Di);

// The chamfer step's starting values (mm): the gap it proposes, how far beyond the major diameter
// it proposes to chamfer, and the largest gap a new tooling record allows.
inline constexpr double kDefaultChamferGapMM = 0.02;
inline constexpr double kChamferBeyondMajorMM = 0.3;
inline constexpr double kInitialChamferGapMaxMM = 0.04;

// What a chamfering tool allows on a thread. Its chamfer edge reaches from the cutting diameter D2
// out to the shank S; the tool stands off the bore by the gap, and 0.02 mm more is kept between
// the edge's outer end and the chamfer. All in millimetres.
struct ChamferLimits {
    // The chamfer diameter proposed: a little beyond the major diameter, or as far as the edge
    // reaches with the default gap (and the initial largest gap to spare) when that is less - but
    // never a reach below the minor diameter, which no chamfer may be.
    double defaultDiameter = 0.0;
    // The largest chamfer diameter with the given gap: S - D2 + Di - 2 x gap.
    double largestDiameter = 0.0;
    // The largest gap: what the edge has left beyond the proposed chamfer diameter. None when that
    // is below 0 (a shank close to D2): then no largest gap can be worked out.
    std::optional<double> largestGap;
};
// D2 the cutting diameter, S the shank diameter, Do and Di the thread's major and minor diameters,
// gap the gap in force. The chamfer step and Finish both take their limits from here.
ChamferLimits ChamferLimitsOf(double D2, double S, double Do, double Di, double gap);

// The refusals of a chamfer diameter or a gap above its largest value (given in millimetres and
// shown in inches in inch mode).
QString ChamferTooLargeText(double largestDiameterMM, bool inch);
QString ChamferGapTooLargeText(double largestGapMM, bool inch);

// The tool family with a chamfering edge: the chamfering coolant-through cutter.
inline const QString kChamferingFamily = QStringLiteral("WPK");
// Whether the chamfer path is offered: on a thread that is not external ("E"), milled by a tool of
// the chamfering family. Any other tool would be driven out to the chamfer diameter without an
// edge to cut it, and an external thread has no bore mouth to chamfer. The chamfer step offers
// the path by this rule; Finish refuses a job that asks for it otherwise.
bool ChamferPathOffered(const QString& ei, const QString& family);
// The refusal of a chamfer path that is not offered.
QString ChamferNotOfferedText();

} // namespace zq
