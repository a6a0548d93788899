#include "generate/straight/StraightGeometry.h"

#include "core/JobState.h"
#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "core/VbNumbers.h"
#include "model/EntryGeometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zq {

namespace {

constexpr double kUnusableMark = 9999.0;  // marks a radial depth or an entry radius as unusable
constexpr qint32 kMostCycles = 32766;      // the cycle counter of the blocks is 16 bits wide

bool AllFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

bool SelectStraightMember(const QString& method, const QString& rl, StraightMember* member)
{
    if (method == QLatin1String("Conventional") && rl == QLatin1String("R"))
        *member = StraightMember::RightConventional;
    else if (method == QLatin1String("Climb") && rl == QLatin1String("R"))
        *member = StraightMember::RightClimb;
    else if (method == QLatin1String("Conventional") && rl == QLatin1String("L"))
        *member = StraightMember::LeftConventional;
    else if (method == QLatin1String("Climb") && rl == QLatin1String("L"))
        *member = StraightMember::LeftClimb;
    else
        return false;
    return true;
}

bool IsDownwardMember(const QString& ei, StraightMember member)
{
    if (ei == QLatin1String("I"))
        return member == StraightMember::RightConventional || member == StraightMember::LeftClimb;
    if (ei == QLatin1String("E"))
        return member == StraightMember::RightClimb || member == StraightMember::LeftConventional;
    return false;
}

int StraightCheckTextId(StraightCheck check)
{
    switch (check) {
    case StraightCheck::InvalidClearance:
        return 1115;
    case StraightCheck::InvalidTangentEntrance:
        return 1114;
    case StraightCheck::ClearanceTooBig:
        return 1051;
    case StraightCheck::RadialDepthTooSmall:
        return 1085;
    case StraightCheck::Passed:
    case StraightCheck::Unmillable:
    case StraightCheck::EntryThroughStock:
        break;
    }
    return 0;
}

QString UnmillableText()
{
    return Message(Msg::StraightNotComputable);
}

QString EntryThroughStockText()
{
    return Message(Msg::EntryThroughStock);
}

namespace {

// The lead-in of an external thread, in the frame of the right-hand Conventional member: the
// entry point E = (EntryStartX, -EntryStartY) lies below the X axis and the entry arc turns
// counterclockwise about (MinorRadius - Re, 0), so its unit tangent at E is
// t = (EntryStartY / Re, (Re - dX) / Re) and the tool (to the right of the path) stands at
// P = E + rt x n with n = ((Re - dX) / Re, -EntryStartY / Re). Going back from E along the tangent
// by L moves the tool to P - L x t; L is the length that puts the tool's centre at
// ExternalStartRadius from the axis, its edge on the clearance circle:
// |P - L x t| = ExternalStartRadius, the larger root of L x L - 2 x a x L + |P|^2 - S^2 = 0 with
// a = P . t. The other members mirror this point.
// Returns false when the rapid from the start point to that tool position would bring the tool's
// edge nearer to the axis than the major radius.
bool ComputeExternalLeadIn(StraightGeometry& g)
{
    const double Re = g.Re_RadiusOfTangentEntrance;
    const double rt = g.ToolRadius;
    const double S = g.ExternalStartRadius;
    const double tx = g.EntryStartY / Re;
    const double ty = (Re - g.dX) / Re;
    const double Px = g.EntryStartX + rt * ty;
    const double Py = -g.EntryStartY - rt * tx;
    const double a = Px * tx + Py * ty;
    g.LeadInLength = a + std::sqrt(a * a + S * S - (Px * Px + Py * Py));
    g.LeadInX = g.EntryStartX - g.LeadInLength * tx;
    g.LeadInY = g.EntryStartY + g.LeadInLength * ty;
    if (!AllFinite({g.LeadInLength, g.LeadInX, g.LeadInY}))
        return false;
    // The rapid runs straight from the start point (S, -ExternalStartY) to the tool's centre C
    // at the lead-in point; its point nearest the axis must keep the edge out of the stock.
    const double Cx = Px - g.LeadInLength * tx;
    const double Cy = Py - g.LeadInLength * ty;
    const double dx = Cx - S;
    const double dy = Cy + g.ExternalStartY;
    const double span = dx * dx + dy * dy;
    double u = span > 0 ? -(S * dx - g.ExternalStartY * dy) / span : 0.0;
    u = std::clamp(u, 0.0, 1.0);
    const double nearest = std::hypot(S + u * dx, -g.ExternalStartY + u * dy);
    return nearest - rt >= g.MajorRadius;
}

} // namespace

StraightGeometry ComputeStraightGeometry(const StraightInputs& in)
{
    StraightGeometry g;
    const bool internal = in.EI == QLatin1String("I");
    const bool external = in.EI == QLatin1String("E");

    // Values taken from the inputs. The inch records hold feeds and the retraction in inches.
    g.CutLength = in.PathType == kPathContinues ? 2 * in.PitchMM : in.Le;
    if (in.Inch) {
        g.HelixFeed = in.F2_FeedAtToolCentre * kMmPerInch;
        g.ApproachFeed = in.F2_ApproachFeedAtToolCenter * kMmPerInch;
        g.Zr = in.Zr_ZAxisRetraction * kMmPerInch;
    } else {
        g.HelixFeed = RoundHalfEven(in.F2_FeedAtToolCentre);
        g.ApproachFeed = RoundHalfEven(in.F2_ApproachFeedAtToolCenter);
        g.Zr = in.Zr_ZAxisRetraction;
    }

    if (external)
        g.dX = ExternalEntryDepth(in.MajorDia, in.MinorDia);
    g.MinorRadius = in.MinorDia / 2;
    g.MajorRadius = in.MajorDia / 2;
    const double outer = g.MajorRadius + in.CL_Clearance;
    const double inner = g.MinorRadius - g.dX;
    g.ClearanceDiscriminant = outer * outer - inner * inner;
    if (g.ClearanceDiscriminant < 0) {
        g.Check = StraightCheck::InvalidClearance;
        return g;
    }

    g.ClearanceRoot = std::sqrt(g.ClearanceDiscriminant);
    g.ToolRadius = in.D2 / 2;
    if (internal) {
        g.ThreadRadius = in.Ro1Dia / 2;
        const double u = g.MinorRadius - in.CL_Clearance;
        g.TangentTerm = TangentTerm(g.ThreadRadius, u, g.ToolRadius);
        if (static_cast<float>(g.TangentTerm) < 0) {
            g.Check = StraightCheck::InvalidTangentEntrance;
            return g;
        }
        g.Re_RadiusOfTangentEntrance = TangentEntryRadius(g.ThreadRadius, g.ToolRadius, g.TangentTerm);
    } else if (external) {
        g.Re_RadiusOfTangentEntrance =
            (outer * outer - g.MinorRadius * g.MinorRadius + 2 * g.MinorRadius * g.dX) / (2 * g.dX);
    }

    if (internal) {
        g.EntryAngle = std::atan(g.Re_RadiusOfTangentEntrance
                                 / (g.ThreadRadius - g.Re_RadiusOfTangentEntrance));
        g.EntryAngleDeg = 90;
        g.EntryStartX = g.ThreadRadius - g.Re_RadiusOfTangentEntrance;
        g.EntryArcX = g.Re_RadiusOfTangentEntrance;
        g.ExternalStartRadius = 0;
        g.EntryStartY = g.Re_RadiusOfTangentEntrance;
    } else if (external) {
        g.EntryAngle = std::atan(g.ClearanceRoot / (g.MinorRadius - g.dX));
        g.EntryAngleDeg = std::atan(g.ClearanceRoot / (g.Re_RadiusOfTangentEntrance - g.dX)) * 360
                          / kFullTurn;
        g.EntryStartX = g.MinorRadius - g.dX;
        g.EntryArcX = g.dX;
        g.ExternalStartRadius = g.MajorRadius + in.CL_Clearance + g.ToolRadius;
        g.EntryStartY = g.ClearanceRoot;
    }
    g.ExternalStartY = std::tan(g.EntryAngle) * g.ExternalStartRadius;
    g.ArcZ = g.EntryAngle * in.PitchMM / kFullTurn;
    g.ToolPitchCount = Int(g.CutLength / in.PitchMM);

    StraightMember member;
    if ((internal || external) && SelectStraightMember(in.Method, in.RL, &member)) {
        if (IsDownwardMember(in.EI, member)) {
            if (g.ToolPitchCount > 2)
                g.StartDepth = in.Length - (g.ToolPitchCount - 1) * ((in.CYCLES - 1) * in.PitchMM)
                               - g.ArcZ - in.CYCLES * in.PitchMM;
            else
                g.StartDepth = in.Length - g.ArcZ - in.CYCLES * in.PitchMM;
        } else {
            g.StartDepth = in.Length + g.ArcZ;
        }
    }
    g.CycleStep = g.ToolPitchCount * in.PitchMM - 2 * g.ArcZ - in.PitchMM;
    g.HelixRadius = internal ? g.ThreadRadius : g.MinorRadius;

    // Nothing printable comes of a zero pitch, a number that is not finite or a cycle count the
    // blocks cannot count: refuse it here rather than write "nan" or loop without end.
    if (!(in.PitchMM > 0) || in.CYCLES > kMostCycles
        || !AllFinite({g.HelixFeed, g.ApproachFeed, g.Zr, g.Re_RadiusOfTangentEntrance,
                       g.EntryAngle, g.EntryAngleDeg, g.EntryStartX, g.EntryStartY, g.ArcZ,
                       g.ToolPitchCount, g.StartDepth, g.CycleStep, g.HelixRadius, g.ToolRadius,
                       in.N_SpindleSpeed, g.ExternalStartY})) {
        g.Check = StraightCheck::Unmillable;
        return g;
    }

    if (internal && g.Re_RadiusOfTangentEntrance == kUnusableMark) {
        g.Check = StraightCheck::ClearanceTooBig;
        return g;
    }
    if (external) {
        if (g.dX == kUnusableMark || g.ClearanceRoot == kUnusableMark) {
            g.Check = StraightCheck::RadialDepthTooSmall;
            return g;
        }
        g.ExternalStartRadius = g.MajorRadius + in.CL_Clearance + g.ToolRadius;
        g.ExternalStartDistance = std::sqrt(g.ExternalStartY * g.ExternalStartY
                                            + g.ExternalStartRadius * g.ExternalStartRadius);
        if (!ComputeExternalLeadIn(g)) {
            g.Check = StraightCheck::EntryThroughStock;
            return g;
        }
    }
    return g;
}

} // namespace zq
