/*
 * Writes the chosen standard into the thread record, then announces the result to every step. It
 * clears the pitch list, appends each pitch of the standard (special-tooling mode included), and
 * sets the unit boxes from the standard's pitch unit and the job's measurement units.
 */
#include "ui/wizard/StepContext.h"

#include "core/ILanguageManager.h"
#include "ui/wizard/logic/UnitsChange.h"

namespace zq {

void StepContext::WriteStandard(const QString& standard) const
{
    Thread().SetStandard(standard);

    IStepServices& wizard = Wizard();
    wizard.Announce({StepNews::Kind::PitchListCleared});
    for (const QString& pitch : StandardPitchList(Catalogue(), standard, Job().SpecialToolingMode))
        wizard.Announce({StepNews::Kind::PitchAppended, 0, pitch});

    const bool metric = Job().MeasurementUnits == kMetric;
    const StandardPitchUnit unit = PitchUnitOfStandard(Catalogue(), standard, metric);
    // With a length unit, all six length boxes show the language's word. Otherwise only the pitch
    // box shows the code. When there is no length unit and the code is empty, the boxes stay as
    // they were.
    if (unit.lengthUnit) {
        // The box shows the language's word; the code travels beside it.
        const QString text = GetText(metric ? 1293 : 1294);
        for (UnitBox box : {UnitBox::Pitch, UnitBox::Le, UnitBox::D2, UnitBox::MajorDia, UnitBox::Length,
                            UnitBox::MinorDia})
            wizard.SetUnitBox(static_cast<int>(box), text, unit.code);
    } else if (!unit.code.isEmpty()) {
        wizard.SetUnitBox(static_cast<int>(UnitBox::Pitch), unit.code, unit.code);
    }
}

} // namespace zq
