#pragma once
// The units commands' view of the running program: the main window's menu ticks, the wizard's
// boxes, step and materials grid, and the data summary's root line.
#include "ui/wizard/logic/UnitsChange.h"

namespace zq {

class MDIForm1;

class MainWindowUnitsTarget final : public IUnitsChangeTarget {
public:
    explicit MainWindowUnitsTarget(MDIForm1& mainWindow) : m_main(mainWindow) {}

    void SetMeasurementChecks(bool metric) override;
    void SetToolingChecks(bool metric) override;
    QString BoxText(UnitsBox box) override;
    void RewriteBox(UnitsBox box, const QString& text) override;
    void SetUnitBox(UnitBox box, const QString& text, const QString& unitCode) override;
    int WizardStep() override;
    void SetWizardStep(int step) override;
    int MaterialRow() override;
    void SetMaterialRow(int row) override;
    void FillMaterialList() override;
    void FillDefaultChamferGap() override;
    void SetSummaryRootText(const QString& text) override;
    void KillOperation() override;
    void ProcessEvents() override;
    void SetBusy(bool busy) override;

private:
    MDIForm1& m_main;
};

} // namespace zq
