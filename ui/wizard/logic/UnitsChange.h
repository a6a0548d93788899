#pragma once
// The main window's two unit commands: Options > Units of Measure (Metric or Inch) and Options >
// Tooling (Metric or Inch). The records always hold millimetres, so a change of measurement
// units converts no record: it rewrites what the wizard shows, clears the calculated values and
// sends the wizard back to the material step. A change of tooling units sends the wizard back to
// the tooling step so that the tool list is built again.
#include <QString>

namespace zq {

// The wizard boxes that show a length of the records (and the minor diameter typed for the
// special standards).
enum class UnitsBox { MajorDia, Length, Le, D2, MinorDia };

// The six unit boxes beside them: txtUM(0) to txtUM(3) on the measurements step (pitch, Do,
// length, Di), txtUM(4) and txtUM(5) beside the manual tool's Le and D2.
enum class UnitBox { Pitch = 0, MajorDia = 1, Length = 2, MinorDia = 3, Le = 4, D2 = 5 };

// What the commands rewrite: the main window's menu ticks and summary root, the wizard's boxes
// and its step. The main window implements it (forwarding to the wizard).
class IUnitsChangeTarget {
public:
    virtual ~IUnitsChangeTarget() = default;
    // The ticks of Units of Measure > Metric / Inch and of Tooling > Metric / Inch.
    virtual void SetMeasurementChecks(bool metric) = 0;
    virtual void SetToolingChecks(bool metric) = 0;
    // A box's text, and a rewrite of it that does NOT store the shown value back into its record
    // (the record keeps its exact millimetres; only what is shown changes).
    virtual QString BoxText(UnitsBox box) = 0;
    virtual void RewriteBox(UnitsBox box, const QString& text) = 0;
    // A unit box shows `text` (the language's word) and keeps `unitCode` ("mm" or "in") beside it.
    virtual void SetUnitBox(UnitBox box, const QString& text, const QString& unitCode) = 0;
    // The wizard's step (0 to 8); setting it runs the step's entry.
    virtual int WizardStep() = 0;
    virtual void SetWizardStep(int step) = 0;
    // The materials grid's current row, and the refill of the list in the language in force.
    virtual int MaterialRow() = 0;
    virtual void SetMaterialRow(int row) = 0;
    virtual void FillMaterialList() = 0;
    // The chamfer gap box gets its default in the units in force.
    virtual void FillDefaultChamferGap() = 0;
    // The text of the data summary's root line.
    virtual void SetSummaryRootText(const QString& text) = 0;
    // Forgets a generated program: the summary's calculated lines and the program view go.
    virtual void KillOperation() = 0;
    // Lets pending window events run.
    virtual void ProcessEvents() = 0;
    // The busy pointer on and off.
    virtual void SetBusy(bool busy) = 0;
};

// Units of Measure: index 0 Metric, 1 Inch.
void ChangeMeasurementUnits(int index, IUnitsChangeTarget& target);
// Tooling: index 0 Metric, 1 Inch.
void ChangeToolingUnits(int index, IUnitsChangeTarget& target);

// What a length box shows in the units given: millimetres "##0.###", inches "##0.####".
QString LengthBoxText(double millimetres, const QString& measurementUnits);

} // namespace zq
