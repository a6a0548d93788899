/*
 * Keeps the materials grid's chosen row and its highlight in step. Fill reloads the table and
 * restores a chosen row. Every user move, whether through the current cell or a click on the
 * viewport, ends in ChooseRow and ChooseCurrent, which bold the row and pass its name to the
 * callback. The m_moving flag marks the grid's own cell and selection changes, so the two signal
 * handlers ignore them instead of choosing again.
 */
#include "ui/wizard/pages/MaterialsGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>

namespace zq {

MaterialsGrid::MaterialsGrid(std::function<MaterialsTable()> load, std::function<void(const QString&)> chosen,
                             QWidget* parent)
    : QTableWidget(parent), m_load(std::move(load)), m_chosen(std::move(chosen))
{
    setObjectName(QStringLiteral("gridMaterials"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid; the arrow keys, Home, End and the page keys choose a material.
    setTabKeyNavigation(false);
    viewport()->installEventFilter(this);
    // Eight materials in view at least.
    setMinimumHeight(8 * verticalHeader()->defaultSectionSize() + 2 * frameWidth());

    // Any selection the user makes is snapped back to the chosen name cell, so the highlight never
    // strays from the chosen row.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_moving)
            KeepChosenHighlighted();
    });
    // A move into the group letter (a cell merged over the group's rows) keeps the row it came
    // from.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column, int previousRow, int) {
        if (row < 0 || m_moving)
            return;
        const int span = rowSpan(row, 0);
        // Example: a group letter spans rows 3 to 6. Moving left from row 5 reports row 3, and
        // since 5 lies in [3, 7), row 5 stays chosen.
        if (column == 0 && span > 1 && previousRow >= row && previousRow < row + span)
            row = previousRow;
        // An exception raised while choosing, such as one from the name callback, is dropped so
        // that it never leaves the signal handler.
        try {
            ChooseRow(row);
        } catch (const std::exception&) {
        }
    });
}

void MaterialsGrid::Fill()
{
    // m_moving stays true for the whole refill, so the handlers ignore the cell and selection
    // changes it causes.
    const QScopedValueRollback<bool> moving(m_moving, true);
    {
        const QSignalBlocker blocker(this);
        clearSpans();
        setRowCount(0);
        setColumnCount(0);
    }
    // The load runs with the grid already empty, so an exception from it leaves an empty grid.
    const MaterialsTable table = m_load();

    const QSignalBlocker blocker(this);
    setRowCount(static_cast<int>(table.rows.size()));
    setColumnCount(table.columns);
    if (table.columns > 0)
        setColumnWidth(0, 300 / 15);
    if (table.columns > 1)
        setColumnWidth(1, 6300 / 15);
    for (int r = 0; r < table.rows.size(); ++r) {
        const QStringList& cells = table.rows.at(r);
        // Each row takes its colour from its own group letter; value() gives an empty string for a
        // cell missing from a short row.
        const unsigned colour = GroupColour(cells.value(0));
        for (int c = 0; c < table.columns; ++c) {
            auto* item = new QTableWidgetItem(cells.value(c));
            item->setBackground(QColor::fromRgb(colour));
            setItem(r, c, item);
        }
    }
    // Each group letter once beside its materials.
    int start = 0;
    // Example: for letters A, A, B, at r = 2 the letter changes and rows 0–1 merge; at r = 3 the
    // end closes the single B row, unmerged. An empty table runs no pass.
    for (int r = 1; r <= table.rows.size(); ++r) {
        const bool ends = r == table.rows.size() || table.rows.at(r).value(0) != table.rows.at(start).value(0);
        if (ends) {
            if (r - start > 1)
                setSpan(start, 0, r - start, 1);
            start = r;
        }
    }

    const int row = MaterialRowToChoose(m_chosenRow, rowCount());
    if (row < 0) {
        m_chosenRow = -1;
        return;
    }
    m_chosenRow = row;
    // The blocker is still active, so this move fires no currentCellChanged; ChooseCurrent then
    // bolds the row and reports its name.
    setCurrentCell(row, table.columns > 1 ? 1 : 0);
    ChooseCurrent();
    ShowChosen();
}

void MaterialsGrid::KeepChosenHighlighted()
{
    const int row = m_chosenRow;
    if (row < 0 || row >= rowCount() || columnCount() < 2)
        return;
    const QList<QTableWidgetItem*> selected = selectedItems();
    if (selected.size() == 1 && selected.first() == item(row, 1))
        return;
    const QScopedValueRollback<bool> moving(m_moving, true);
    // This runs under m_moving, so the selectionChanged handler does not call back here; the early
    // return above also ends any repeat.
    selectionModel()->select(model()->index(row, 1), QItemSelectionModel::ClearAndSelect);
}

void MaterialsGrid::ShowChosen()
{
    const int row = m_chosenRow;
    if (row < 0 || row >= rowCount() || columnCount() < 2)
        return;
    {
        const QScopedValueRollback<bool> moving(m_moving, true);
        if (currentRow() != row || currentColumn() != 1)
            setCurrentCell(row, 1);
    }
    KeepChosenHighlighted();
    scrollToItem(item(row, 1), QAbstractItemView::EnsureVisible);
    // A grid not yet laid out scrolls once its size is known.
    QTimer::singleShot(0, this, [this] {
        const int chosen = m_chosenRow;
        if (chosen >= 0 && chosen < rowCount() && columnCount() > 1)
            scrollToItem(item(chosen, 1), QAbstractItemView::EnsureVisible);
    });
}

void MaterialsGrid::ChooseRow(int row)
{
    if (row < 0 || row >= rowCount() || columnCount() < 2)
        return;
    {
        const QScopedValueRollback<bool> moving(m_moving, true);
        setCurrentCell(row, 1);
    }
    ChooseCurrent();
    ShowChosen();
}

void MaterialsGrid::ChooseCurrent()
{
    if (rowCount() == 0 || columnCount() < 2)
        return;
    // A current cell on the letter column, or no current cell, moves to the name column of its row
    // (row 0 when there is none), with signals blocked.
    if (currentColumn() <= 0) {
        const QSignalBlocker blocker(this);
        setCurrentCell(currentRow() < 0 ? 0 : currentRow(), 1);
    }
    const int row = currentRow();
    const int column = currentColumn();
    const auto setBold = [this, column](int r, bool bold) {
        if (QTableWidgetItem* cell = item(r, column)) {
            QFont font = cell->font();
            font.setBold(bold);
            cell->setFont(font);
        }
    };
    // The previous chosen row loses its bold first. In Fill the row already equals m_chosenRow, so
    // the same fresh cell ends up bold.
    if (m_chosenRow >= 0)
        setBold(m_chosenRow, false);
    setBold(row, true);
    m_chosenRow = row;
    const QTableWidgetItem* name = item(row, 1);
    if (m_chosen)
        m_chosen(name ? name->text() : QString());
}

bool MaterialsGrid::eventFilter(QObject* watched, QEvent* event)
{
    // A click chooses the row under the pointer, also on a group letter merged over several
    // rows, and never leaves the grid without a highlighted material.
    if (watched == viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const int row = rowAt(mouse->position().toPoint().y());
            if (row >= 0) {
                setFocus(Qt::MouseFocusReason);
                try {
                    ChooseRow(row);
                } catch (const std::exception&) {
                }
            }
            // The click is consumed even when it falls below the last row, so Qt's own press
            // handling never clears or moves the selection.
            return true;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

} // namespace zq
