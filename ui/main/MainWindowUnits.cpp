#include "ui/main/MainWindowUnits.h"

#include "ui/main/FrmTree.h"
#include "ui/main/MDIForm1.h"
#include "ui/wizard/frmZQWizard.h"
#include "ui/wizard/pages/ChamferPage.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

namespace zq {

namespace {

frmZQWizard* WizardOf(const MDIForm1& main)
{
    return qobject_cast<frmZQWizard*>(main.Child(ChildRole::Wizard).widget);
}

const char* BoxName(UnitsBox box)
{
    switch (box) {
    case UnitsBox::MajorDia: return "txtD0";
    case UnitsBox::Length: return "txtLength";
    case UnitsBox::Le: return "txtLe";
    case UnitsBox::D2: return "txtD2";
    case UnitsBox::MinorDia: return "txtDi";
    }
    return "";
}

QLineEdit* Box(const MDIForm1& main, UnitsBox box)
{
    frmZQWizard* wizard = WizardOf(main);
    return wizard ? wizard->findChild<QLineEdit*>(QString::fromLatin1(BoxName(box))) : nullptr;
}

QTableWidget* MaterialsGrid(const MDIForm1& main)
{
    frmZQWizard* wizard = WizardOf(main);
    return wizard ? wizard->findChild<QTableWidget*>(QStringLiteral("gridMaterials")) : nullptr;
}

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
    const QLineEdit* edit = Box(m_main, box);
    return edit ? edit->text() : QString();
}

void MainWindowUnitsTarget::RewriteBox(UnitsBox box, const QString& text)
{
    // The box's change handler would store the rounded text back into its record; the record
    // keeps its exact millimetres, so the handler is held off while the text is replaced.
    if (QLineEdit* edit = Box(m_main, box)) {
        const QSignalBlocker blocker(edit);
        edit->setText(text);
    }
}

int MainWindowUnitsTarget::WizardStep()
{
    const frmZQWizard* wizard = WizardOf(m_main);
    return wizard ? wizard->Tab() : 0;
}

void MainWindowUnitsTarget::SetWizardStep(int step)
{
    if (frmZQWizard* wizard = WizardOf(m_main))
        wizard->SetTab(step);
}

int MainWindowUnitsTarget::MaterialRow()
{
    const QTableWidget* grid = MaterialsGrid(m_main);
    return grid ? grid->currentRow() : -1;
}

void MainWindowUnitsTarget::SetMaterialRow(int row)
{
    QTableWidget* grid = MaterialsGrid(m_main);
    if (!grid || row < 0 || row >= grid->rowCount())
        return;
    grid->setCurrentCell(row, grid->currentColumn() < 0 ? 1 : grid->currentColumn());
}

void MainWindowUnitsTarget::FillMaterialList()
{
    if (frmZQWizard* wizard = WizardOf(m_main))
        wizard->FillList();
}

void MainWindowUnitsTarget::FillDefaultChamferGap()
{
    frmZQWizard* wizard = WizardOf(m_main);
    if (auto* chamfer = wizard ? wizard->findChild<ChamferPage*>() : nullptr)
        chamfer->FillDefaultChamferGap();
}

void MainWindowUnitsTarget::SetSummaryRootText(const QString&)
{
    // The summary builds the same root text from the units in force.
    if (auto* tree = qobject_cast<FrmTree*>(m_main.Child(ChildRole::Tree).widget))
        tree->RefreshRootText();
}

void MainWindowUnitsTarget::ProcessEvents()
{
    QCoreApplication::processEvents();
}

void MainWindowUnitsTarget::SetBusy(bool busy)
{
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace zq
