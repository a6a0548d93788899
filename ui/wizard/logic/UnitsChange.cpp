/*
 * Carries out the two unit commands against an IUnitsChangeTarget. A measurement change always
 * saves the setting and sets the ticks. Only when the units really change does it set the job's
 * units, rewrite the boxes from the millimetre records, convert the typed minor diameter, relabel
 * the unit boxes and drop the generated program. It then returns to the material step and
 * refreshes the summary root and the chamfer gap. Each step runs in Guarded, so one failing step
 * does not stop the rest, and BusyPointer keeps the busy pointer on for the whole command.
 */
#include "ui/wizard/logic/UnitsChange.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/ProgramConstants.h"
#include "core/Settings.h"
#include "core/VbNumbers.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/logic/ProgramReset.h"

#include <exception>

namespace zq {

namespace {


// Every step of the measurement command ignores its own failure and the command goes on.
template <typename Step>
void Guarded(Step step)
{
    // Only std::exception and its subclasses are swallowed; any other exception still leaves the
    // command.
    try {
        step();
    } catch (const std::exception&) {
    }
}

class BusyPointer {
public:
    // The destructor turns the pointer off on every exit, including the early return and any
    // exception.
    explicit BusyPointer(IUnitsChangeTarget& target) : m_target(target) { m_target.SetBusy(true); }
    ~BusyPointer() { m_target.SetBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    IUnitsChangeTarget& m_target;
};

bool SpecialStandard()
{
    const QString standard = ThreadData().Standard();
    // These are the codes of the two special standards, whose pitch box carries a unit of its own.
    return standard == QStringLiteral("OTHER CONICAL") || standard == QStringLiteral("OTHER");
}

void SetUnitBoxes(IUnitsChangeTarget& target, bool metric)
{
    const QString text = GetText(metric ? 1293 : 1294);
    const QString code = metric ? QStringLiteral("mm") : QStringLiteral("in");
    // The pitch box is left out here; it is relabelled only for the special standards.
    for (UnitBox box : {UnitBox::MajorDia, UnitBox::Length, UnitBox::MinorDia, UnitBox::Le, UnitBox::D2})
        target.SetUnitBox(box, text, code);
}

void RewriteLengthBoxes(IUnitsChangeTarget& target)
{
    const QString units = Job().MeasurementUnits;
    // Each shown length is recomputed from the record's millimetres, so going back and forth never
    // adds rounding drift.
    target.RewriteBox(UnitsBox::MajorDia, LengthBoxText(ThreadData().MajorDia(), units));
    target.RewriteBox(UnitsBox::Length, LengthBoxText(ThreadData().Length(), units));
    target.RewriteBox(UnitsBox::Le, LengthBoxText(ToolingData().Le(), units));
    target.RewriteBox(UnitsBox::D2, LengthBoxText(ToolingData().D2(), units));
}

// The typed minor diameter converted by the factor when the box holds a number.
void RewriteMinorDiameter(IUnitsChangeTarget& target, double factor)
{
    double value = 0.0;
    // The minor diameter has no record, so its typed text is scaled instead; text that is not a
    // number is left as typed.
    if (TryParseLocaleNumber(target.BoxText(UnitsBox::MinorDia).trimmed(), &value))
        target.RewriteBox(UnitsBox::MinorDia, NumberText(value * factor));
}

} // namespace

QString LengthBoxText(double millimetres, const QString& measurementUnits)
{
    // Any units text other than kMetric is shown as inches.
    if (measurementUnits == kMetric)
        return FormatNumber(millimetres, u"##0.###");
    // Millimetres show up to three decimals and inches up to four, with at least one integer
    // digit.
    return FormatNumber(millimetres / kMmPerInch, u"##0.####");
}

void ChangeMeasurementUnits(int index, IUnitsChangeTarget& target)
{
    BusyPointer busy(target);
    JobState& job = Job();
    // Any index other than 0 or 1 only switches the busy pointer on and off.
    if (index == 0) {
        Guarded([&] { SaveSetting(kAppKey, kSectionOptions, QStringLiteral("UM"), kMetric); });
        Guarded([&] { target.SetMeasurementChecks(true); });
        // The conversion runs only on a real change, so choosing Metric twice does not scale the
        // minor diameter twice.
        if (job.MeasurementUnits != kMetric) {
            job.MeasurementUnits = kMetric;  // first: the boxes' handlers see the new units
            Guarded([&] { RewriteLengthBoxes(target); });
            Guarded([&] { RewriteMinorDiameter(target, kMmPerInch); });
            Guarded([&] { SetUnitBoxes(target, true); });
            Guarded([&] {
                if (SpecialStandard())
                    target.SetUnitBox(UnitBox::Pitch, GetText(1293), QStringLiteral("mm"));
            });
            Guarded([&] {
                target.KillOperation();
                job.ProgramGenerated = false;
            });
        }
    } else if (index == 1) {
        Guarded([&] { SaveSetting(kAppKey, kSectionOptions, QStringLiteral("UM"), kInch); });
        Guarded([&] { target.SetMeasurementChecks(false); });
        // Any current value other than kMetric counts as inch already.
        if (job.MeasurementUnits == kMetric) {
            job.MeasurementUnits = kInch;
            Guarded([&] {
                if (SpecialStandard())
                    target.SetUnitBox(UnitBox::Pitch, GetText(1294), QStringLiteral("in"));
            });
            Guarded([&] { RewriteLengthBoxes(target); });
            Guarded([&] { RewriteMinorDiameter(target, 1 / kMmPerInch); });
            Guarded([&] { SetUnitBoxes(target, false); });
            Guarded([&] {
                target.KillOperation();
                job.ProgramGenerated = false;
            });
        }
    } else {
        return;
    }
    // Below step 2 nothing happens; at step 2 the list is refilled without a message; past step 2
    // a message is shown and the wizard goes back to step 2.
    Guarded([&] {
        const int step = target.WizardStep();
        if (step < 2)
            return;
        if (step > 2)
            ShowMessage(QStringLiteral("Please choose your material again"), MessageIcon::Information);
        // The row is read before the refill and set again after it, narrowed to 16 bits.
        const int row = static_cast<qint16>(target.MaterialRow());
        target.FillMaterialList();
        target.SetWizardStep(2);
        target.SetMaterialRow(row);
    });
    Guarded([&] { target.SetSummaryRootText(QStringLiteral("Ormath Thread ") + job.MeasurementUnits + QStringLiteral(" Data")); });
    Guarded([&] { target.FillDefaultChamferGap(); });
}

// Unlike the measurement command, these steps are not guarded, so an exception leaves the function
// (BusyPointer still clears the pointer). The step is reset even when the units did not change.
void ChangeToolingUnits(int index, IUnitsChangeTarget& target)
{
    // Checked before BusyPointer, so an invalid index does not flash the busy pointer.
    if (index != 0 && index != 1)
        return;
    BusyPointer busy(target);
    const bool metric = index == 0;
    SaveSetting(kAppKey, kSectionOptions, QStringLiteral("UMTooling"), metric ? kMetric : kInch);
    target.SetToolingChecks(metric);
    Job().ToolingUnits = metric ? kMetric : kInch;
    const int step = target.WizardStep();
    // Past step 4 the wizard goes back to 4. At step 4 it goes to 3 and then 4 so that step 4's
    // entry runs again. Events are processed so that the page is shown before the message box.
    if (step > 4) {
        target.SetWizardStep(4);
        target.ProcessEvents();
        ShowMessage(GetText(1050), MessageIcon::Information);
    } else if (step == 4) {
        target.SetWizardStep(3);
        target.SetWizardStep(4);
        target.ProcessEvents();
        ShowMessage(QStringLiteral("Choose your new holder"), MessageIcon::Information);
    }
}

} // namespace zq
