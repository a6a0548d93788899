/*
 * Turns a pass's cutting data into a taper program call and runs it. GenerateTaperPass reads the
 * values into a TaperRecordValues. PrepareTaperCall checks them, converts lengths to program
 * units, fits the entry arc and fills in the cutting-time geometry. RunTaperCall then hands the
 * arguments to the chosen member. Refusals travel as text in the call and the result, and the X
 * values passed in change only when a member writes.
 */
#include "generate/taper/TaperDispatch.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "core/VbNumbers.h"
#include "generate/taper/EntryArcFit.h"
#include "model/CuttingData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cmath>
#include <limits>
#include <optional>

namespace zq::taper {

namespace {

// One folder for the whole process, empty until SetTaperWorkFolder sets it; WriteTaperWorkFile
// reads it.
QString& WorkFolderOverride()
{
    static QString folder;
    return folder;
}

// Null when the units, hand or method text is not recognised, or when FindTaperMember has no
// member for the combination.
const TaperMember* ChooseMember(const TaperRecordValues& v)
{
    const auto units = UnitsOf(v.MeasurementUnits);
    const auto hand = HandOf(v.RL);
    const auto method = MethodOf(v.Method);
    if (!units || !hand || !method)
        return nullptr;
    return FindTaperMember(v.side, *units, *hand, *method, v.IsHeidenhain ? Dialect::Heidenhain : Dialect::Iso);
}

// Rounds Q to a whole number and clamps it to the 16-bit range, so 40000.4 gives 32767 and -40000
// gives -32768.
qint16 BlockKind(double q)
{
    const int whole = RoundToInt(q);
    if (whole < std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    if (whole > std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    return static_cast<qint16>(whole);
}

TaperCall Refuse(TaperCall call, const QString& message)
{
    call.refusal = message;
    return call;
}

} // namespace

QString TooManyCyclesText(ThreadSide side)
{
    if (side == ThreadSide::Internal)
        return GetText(1190) + QStringLiteral("\r\n") + GetText(1221);
    return GetText(1187);
}

QString NoTaperMemberText()
{
    return Message(Msg::NoProgramForSideHandMethod);
}

TaperCall PrepareTaperCall(const TaperRecordValues& v)
{
    TaperCall call;
    TaperArgs& a = call.args;
    a.T = v.TaperValue;
    // The whole part, as the summary shows it and the straight programs write it, however large:
    // Finish refuses a speed with more digits than a program writes before any pass.
    a.N = Int(v.N_SpindleSpeed);
    a.Q = BlockKind(v.Q);
    a.teeth = v.TEETH;
    a.cycles = static_cast<double>(v.CYCLES);
    // Refuses before any other check and sets tooManyCycles, which GenerateTaperPass shows with
    // the information icon instead of the exclamation.
    if (a.cycles > kMostTaperCycles) {
        call.tooManyCycles = true;
        return Refuse(call, TooManyCyclesText(v.side));
    }

    // The first value that is not finite ends the call with ValueNotNumber.
    for (double value : {v.MinorDia, v.MajorDia, v.PitchMM, v.D2, v.TaperValue, v.N_SpindleSpeed, v.Q,
                         v.F2_FeedAtToolCentre, v.F2_ApproachFeedAtToolCenter, v.Zr_ZAxisRetraction})
        if (!std::isfinite(value))
            return Refuse(call, Message(Msg::ValueNotNumber));
    if (std::fabs(v.MinorDia) > kLargestDiameterMM || std::fabs(v.MajorDia) > kLargestDiameterMM
        || std::fabs(v.D2) > kLargestDiameterMM)
        return Refuse(call, Message(Msg::DiameterTooLarge));

    const bool inch = v.MeasurementUnits == QLatin1String("Inch");
    // Only the radii and the pitch are converted, inch lengths being divided by 25.4; feeds and
    // the retraction go to the member as read.
    const auto programUnits = [inch](double mm) { return inch ? mm / kMmPerInch : mm; };
    a.Rmin = programUnits(v.MinorDia / 2);
    a.Rmaj = programUnits(v.MajorDia / 2);
    a.pitch = programUnits(v.PitchMM);
    a.Rt = programUnits(v.D2 / 2);
    a.feed = v.F2_FeedAtToolCentre;
    a.approachFeed = v.F2_ApproachFeedAtToolCenter;
    a.Zr = v.Zr_ZAxisRetraction;

    if (v.side == ThreadSide::Internal) {
        // The start clearance, fitted so that an entry arc exists, and the arc's radius.
        double s = a.Rmin - a.Rt;
        double majorDia = 2 * a.Rmaj, minorDia = 2 * a.Rmin, toolDia = 2 * a.Rt;
        // Flag 1 means millimetres; the fit lowers s in steps until its single-precision test
        // finds an entry arc, then caps it.
        FitEntryArcClearance(majorDia, minorDia, toolDia, s, inch ? 0 : 1);
        const double u = a.Rmin - s;
        // The same discriminant the fit tests, with u = Rmin - s, now in double precision; a
        // negative or not-a-number b refuses.
        const double b = (a.Rmaj - 2 * u) * 2 * a.Rt + a.Rt * a.Rt - a.Rmaj * a.Rmaj + 2 * u * u;
        if (!(b >= 0))
            return Refuse(call, Message(Msg::ToolTooLargeForBore));
        // t is the entry arc's radius; when it equals Rmaj the angle's denominator would be zero,
        // so the call is refused instead.
        const double t = (a.Rmaj + a.Rt - std::sqrt(b)) / 2;
        if (a.Rmaj - t == 0)
            return Refuse(call, Message(Msg::EntryArcNoAngle));
        const double entryAngle = std::atan(t / (a.Rmaj - t));
        a.s = s;
        a.t = t;
        // The cutting-time values are in millimetres for both units: inch radii are multiplied
        // back by 25.4.
        call.time.entryAngleDeg = entryAngle * 360 / kTwoPiSevenDecimals;
        call.time.entryRadius = inch ? t * kMmPerInch : t;
        call.time.helixRadius = inch ? a.Rmaj * kMmPerInch : a.Rmaj;
    } else {
        // The entry arc of the cutting time: from a point 1 mm outside the major radius at 45
        // degrees, touching the root circle.
        const double K = 90 * kPiSevenDecimals / 360;
        const double Sx = (v.MajorDia / 2 + 1) * std::cos(K);
        const double Sy = (v.MajorDia / 2 + 1) * std::sin(K);
        const double m = v.MinorDia / 2 - Sx;
        // A zero m would divide by zero in the radius below.
        if (m == 0)
            return Refuse(call, Message(Msg::EntryArcNoRadius));
        // rho is the radius of the circle centred on the X axis through (MinorDia / 2, 0) and the
        // start point; with major 20 mm and minor 18 mm, Sx = Sy = 11 x 0.7071 = 7.778, m = 1.222
        // and rho = (1.493 + 60.50) / 2.444 = 25.37 mm.
        const double rho = (m * m + Sy * Sy) / (2 * m);
        call.time.entryAngleDeg = 45;
        call.time.entryRadius = rho;
        call.time.helixRadius = inch ? a.Rmaj * kMmPerInch : a.Rmaj;
    }
    // A null member is not refused here, so the caller can still compute the cutting time from
    // call.time.
    call.member = ChooseMember(v);
    return call;
}

TaperOutcome RunTaperCall(const TaperCall& call, TaperXValues& state)
{
    if (!call.refusal.isEmpty())
        return Refused(call.refusal);
    if (!call.member)
        return Refused(NoTaperMemberText());
    // The member works on a copy, so a member that does not write leaves the caller's X values as
    // they were.
    TaperXValues after = state;
    TaperOutcome outcome = RunTaperMember(*call.member, call.args, after);
    if (outcome.written)
        state = after;
    return outcome;
}

void SetTaperWorkFolder(const QString& folder)
{
    WorkFolderOverride() = folder;
}

bool WriteTaperWorkFile()
{
    // Without a folder of its own the work file goes to the application's folder when that is a
    // program folder (it holds the catalogue); a test binary's folder is left alone.
    QString folder = WorkFolderOverride();
    if (folder.isEmpty()) {
        folder = QCoreApplication::applicationDirPath();
        // Returns false without creating anything when no folder is set and the application's
        // folder lacks the catalogue file.
        if (folder.isEmpty() || !QFile::exists(QDir(folder).filePath(QStringLiteral("ZQCNCGen.db"))))
            return false;
    }
    QFile file(QDir(folder).filePath(QStringLiteral("ZQCNC.TXT")));
    // Opening with Truncate creates or empties the work file; nothing is written to it.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

TaperPassResult GenerateTaperPass(ThreadSide side, const CuttingData& data, const TaperXValues& before)
{
    TaperPassResult result;
    // Every refusal returns the X values passed in.
    result.xValues = before;
    const auto refuse = [&result](const QString& text, MessageIcon icon) {
        result.refusal = Refusal{text, icon, QString(), 0};
        return result;
    };
    const JobValues& job = data.job();
    TaperRecordValues v;
    v.side = side;
    // The cycle limit first, in the order the values are read: nothing else is read when it refuses.
    v.TaperValue = job.taperValue;
    v.N_SpindleSpeed = data.N();
    v.Q = data.Q();
    v.TEETH = data.Teeth();
    v.CYCLES = data.Cycles();
    if (v.CYCLES > 2)
        return refuse(TooManyCyclesText(side), MessageIcon::Information);
    v.MeasurementUnits = job.measurementUnits;
    v.MinorDia = job.minorDia;
    v.MajorDia = job.majorDia;
    v.PitchMM = data.PitchMM();
    v.D2 = job.d2;
    v.F2_FeedAtToolCentre = data.F2();
    v.F2_ApproachFeedAtToolCenter = data.F2a();
    v.Zr_ZAxisRetraction = job.zr;
    v.IsHeidenhain = job.isHeidenhain;
    v.RL = job.rl;
    v.Method = job.method;
    result.cycles = v.CYCLES;

    const TaperCall call = PrepareTaperCall(v);
    if (!call.refusal.isEmpty())
        return refuse(call.refusal, call.tooManyCycles ? MessageIcon::Information : MessageIcon::Exclamation);
    // The time is computed and marked known before the member check, so a pass with no member
    // still reports its cutting time.
    result.cuttingTime = data.CuttingTime(call.time.entryAngleDeg, call.time.entryRadius, call.time.helixRadius, 0, 0, 0);
    result.timeKnown = true;
    if (!call.member)
        return refuse(NoTaperMemberText(), MessageIcon::Exclamation);

    TaperXValues state = before;
    const TaperOutcome outcome = RunTaperCall(call, state);
    if (!outcome.written)
        return refuse(outcome.refusal, MessageIcon::Exclamation);
    result.written = true;
    result.xValues = state;
    result.outcome = outcome;
    return result;
}

} // namespace zq::taper
