#pragma once
// Step 2: pitch, major diameter or nominal size, length, minor diameter and taper of the special
// standards, and the material. Every accepted input goes at once into the thread record (or the
// job's taper value); Next is enabled by the rule of MeasurementRules. The materials grid is
// its own widget (MaterialsGrid).
#include "ui/wizard/WizardPage.h"
#include "ui/wizard/logic/MeasurementRules.h"
#include "ui/wizard/logic/UnitsChange.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace zq {

class MaterialsGrid;

class MeasurementsPage : public WizardPage {
    Q_OBJECT
public:
    explicit MeasurementsPage(const StepContext& context);

    void Enter() override;
    LeaveResult Leave(int direction) override;
    void Tell(StepFacts& facts) const override;
    void Hear(const StepNews& news) override;
    void SetUIStrings() override;
    // The pitch label's tool tip by the pitch unit, and the N.T.S. caption's.
    void ActivateToolTips(bool really) override;

    // The input handlers.
    void cboPitch_Click();
    void cboNTS_Click();
    void txtPitch_Change();
    void txtD0_Change();
    void txtDi_Change();
    void txtLength_Change();
    void txtTaperValue_Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Message 3151 when the size at `sizeIndex` is an external taper pipe size no tool can mill.
    void TellSizeTooSmall(int sizeIndex) const;
    // Writes one of the unit boxes txtUM(0) to txtUM(3) with its unit code; another index
    // changes nothing.
    void SetUnitBox(int index, const QString& text, const QString& unitCode);
    // Writes a box as typing would: its change handling runs once with the new text.
    void WriteBox(QLineEdit* box, const QString& text);
    // Chooses the first pitch entry with this text (none when the list lacks it).
    void SelectPitch(const QString& pitchText);
    // Chooses a nominal size by index; -1 clears the list's choice, an index beyond the list
    // changes nothing.
    void SelectNominalSize(int index);
    // The pitch list and the Do box in place of the typed pitch and the nominal sizes.
    void ShowPitchAndMajorDiameter();
    // The standard's pitch list, filled without choosing a pitch, and its pitch unit (for the
    // special standards every unit box of the step, in the job's length unit).
    void ShowPitchList(const StandardOffer& offer);
    // What the standard chosen on step 1 offers, shown when it is not shown yet: the pitch list
    // and unit, the Do box, the pitch chosen again, the taper box, the nominal size kept; then
    // the nominal size list shows the thread's.
    void ShowStandardOffer();
    // The Next rule on the page as it stands.
    bool NextRuleAllows() const;
    // The materials grid refilled in the shown language, keeping the chosen row.
    void FillList();

    void ApplyLayout(MeasureFamily family);
    void SetPitchListVisible(bool visible);
    bool MetricUnits() const;
    QString ZeroText() const;
    QString PitchUnitCode() const;
    QString ChosenPitchText() const;
    void RunHandler(QLineEdit* box);
    QLineEdit* LengthBox(UnitsBox box) const;

    MeasurementRules m_rules;
    MeasureFamily m_family = MeasureFamily::Parallel;
    QGroupBox* m_frame2 = nullptr;
    QGridLayout* m_rows = nullptr;
    QComboBox* m_cboPitch = nullptr;
    QComboBox* m_cboNTS = nullptr;
    QLineEdit* m_txtPitch = nullptr;
    QLineEdit* m_txtD0 = nullptr;
    QLineEdit* m_txtDi = nullptr;
    QLineEdit* m_txtLength = nullptr;
    QLineEdit* m_txtTaperValue = nullptr;
    QLineEdit* m_txtUM[6] = {};
    QLabel* m_lblDefn[7] = {};
    QLabel* m_picture = nullptr;
    MaterialsGrid* m_grid = nullptr;
    // The standard offer shown (its choice count).
    int m_offerShown = 0;

    // Re-entry guards of the handlers.
    bool m_inPitchClick = false;
    bool m_inNtsClick = false;
    bool m_inPitchChange = false;
    bool m_inD0Change = false;
    bool m_inDiChange = false;
    bool m_inLengthChange = false;
    bool m_inTaperChange = false;
};

} // namespace zq
