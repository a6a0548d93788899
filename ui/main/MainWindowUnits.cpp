/*
 * Connects the units-change operations to the main window. Each call looks up the wizard or the
 * summary among the main window's children at call time and forwards to it. If that child is
 * absent or of another type, the call does nothing, or returns empty text, 0 or -1. The units
 * menus' check marks are set by item name, pairing a family name with the suffixes (0) and (1).
 */
#include "ui/main/MainWindowUnits.h"

#include "ui/main/FrmTree.h"
#include "ui/main/MDIForm1.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAction>
#include <QApplication>
#include <QCursor>

namespace zq {

namespace {

// qobject_cast returns null when the widget is missing or is not a frmZQWizard, and every caller
// checks for that.
frmZQWizard* WizardOf(const MDIForm1& main)
{
    return qobject_cast<frmZQWizard*>(main.Child(ChildRole::Wizard).widget);
}

// (0) is the Metric item and (1) the Inch item. For example, Tick(main, "mnuOptionsUM", false)
// unchecks mnuOptionsUM(0) and checks mnuOptionsUM(1). Missing items are skipped.
void Tick(const MDIForm1& main, const QString& family, bool metric)
{
    if (QAction* item = main.Item(family + QStringLiteral("(0)")))
        item->setChecked(metric);
    if (QAction* item = main.Item(family + QStringLiteral("(1)")))
        item->setChecked(!metric);
}

} // namespace

void MainWindowUnitsTarget::SetMeasurementChecks(bool metric)
{
    Tick(m_main, QStringLiteral("mnuOptionsUM"), metric);
}

void MainWindowUnitsTarget::SetToolingChecks(bool metric)
{
    Tick(m_main, QStringLiteral("mnuOToolingUM"), metric);
}

QString MainWindowUnitsTarget::BoxText(UnitsBox box)
{
    const frmZQWizard* wizard = WizardOf(m_main);
    return wizard ? wizard->UnitsBoxText(box) : QString();
}

void MainWindowUnitsTarget::RewriteBox(UnitsBox box, const QString& text)
{
    // The box's change handler would store the rounded text back into its record; the record
    // keeps its exact millimetres, so the handler is held off while the text is replaced.
    if (frmZQWizard* wizard = WizardOf(m_main))
        wizard->RewriteUnitsBox(box, text);
}

void MainWindowUnitsTarget::SetUnitBox(UnitBox box, const QString& text, const QString& unitCode)
{
    if (frmZQWizard* wizard = WizardOf(m_main))
        wizard->SetUnitBox(box, text, unitCode);
}

int MainWindowUnitsTarget::WizardStep()
{
    const frmZQWizard* wizard = WizardOf(m_main);
    // Step 0 is returned when there is no wizard.
    return wizard ? wizard->Tab() : 0;
}

void MainWindowUnitsTarget::SetWizardStep(int step)
{
    if (frmZQWizard* wizard = WizardOf(m_main))
        wizard->SetTab(step);
}

int MainWindowUnitsTarget::MaterialRow()
{
    const frmZQWizard* wizard = WizardOf(m_main);
    // -1 stands for no row when there is no wizard.
    return wizard ? wizard->MaterialRow() : -1;
}

void MainWindowUnitsTarget::SetMaterialRow(int row)
{
    if (frmZQWizard* wizard = WizardOf(m_main))
        wizard->ChooseMaterialRow(row);
}

void MainWindowUnitsTarget::FillMaterialList()
{
    if (frmZQWizard* wizard = WizardOf(m_main))
        wizard->FillList();
}

void MainWindowUnitsTarget::FillDefaultChamferGap()
{
    if (frmZQWizard* wizard = WizardOf(m_main))
        wizard->FillDefaultChamferGap();
}

void MainWindowUnitsTarget::SetSummaryRootText(const QString&)
{
    // The summary builds the same root text from the units in force.
    if (auto* tree = qobject_cast<FrmTree*>(m_main.Child(ChildRole::Tree).widget))
        tree->RefreshRootText();
}

void MainWindowUnitsTarget::KillOperation()
{
    if (frmZQWizard* wizard = WizardOf(m_main))
        wizard->KillOperation();
}

void MainWindowUnitsTarget::ProcessEvents()
{
    QCoreApplication::processEvents();
}

// Calls must come in pairs: each true pushes a wait cursor onto Qt's override stack, and each
// false pops one.
void MainWindowUnitsTarget::SetBusy(bool busy)
{
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace zq
