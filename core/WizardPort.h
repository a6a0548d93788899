#pragma once
// What the job records reach of the wizard without knowing its window: the pitch list, the unit
// boxes beside the measurement boxes and the Next button. With no port registered the records
// still work: list and box writes are dropped.
#include <QString>

namespace zq {

// The six unit boxes of the measurements step.
enum class UnitBox { Pitch = 0, MajorDia = 1, Length = 2, MinorDia = 3, Le = 4, D2 = 5 };

class IWizardPort {
public:
    virtual ~IWizardPort() = default;
    // Empties the pitch list.
    virtual void ClearPitchList() = 0;
    // Appends one entry at the end of the pitch list.
    virtual void AppendPitch(const QString& pitchText) = 0;
    // Sets a unit box. `text` is what the box shows (in the current language); `unitCode` is the
    // unit as the thread record knows it ("mm", "tpi" or "in"). The wizard writes the code of the
    // pitch box, never its shown text, into the thread record's pitch unit.
    virtual void SetUnitBox(UnitBox box, const QString& text, const QString& unitCode) = 0;
    // Enables or disables the Next button.
    virtual void SetNextEnabled(bool enabled) = 0;
};

// The registration point. Null unregisters; the caller keeps ownership.
void SetWizardPort(IWizardPort* port);
IWizardPort* WizardPort();

} // namespace zq
