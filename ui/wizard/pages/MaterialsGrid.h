#pragma once
// The materials grid of the measurements step ("gridMaterials"): the catalogue's materials by
// group, each group letter once beside its materials in the group's colour. The highlighted row
// is the chosen material: every move of the current cell, a click (also on a group letter
// merged over several rows) and the arrow, Home, End and page keys choose, and the thread
// record takes the material's name.
#include "ui/wizard/logic/MaterialsList.h"

#include <QTableWidget>

#include <functional>

namespace zq {

class MaterialsGrid : public QTableWidget {
    Q_OBJECT
public:
    // `load` gives the materials table in the shown language (catalogue errors reach the caller
    // of Fill); `chosen` receives the chosen material's name.
    MaterialsGrid(std::function<MaterialsTable()> load, std::function<void(const QString&)> chosen,
                  QWidget* parent = nullptr);

    // Refills the grid, keeping the chosen row (the last row of a shorter list; -1 when empty).
    void Fill();
    // The chosen material's row (-1 none), 4 before the first fill.
    int ChosenRow() const { return m_chosenRow; }
    // Makes `row` the current (highlighted) row, chooses its material and scrolls it into view;
    // a row outside the grid changes nothing.
    void ChooseRow(int row);
    // Shows the chosen material's row highlighted and in view, choosing nothing.
    void ShowChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The current cell's row becomes the chosen one, in bold, and its name goes to the record.
    void ChooseCurrent();
    // The highlight stands on the chosen material's name cell alone.
    void KeepChosenHighlighted();

    std::function<MaterialsTable()> m_load;
    std::function<void(const QString&)> m_chosen;
    int m_chosenRow = 4;
    bool m_moving = false;  // the grid itself moves its current cell
};

} // namespace zq
