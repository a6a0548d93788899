#pragma once
// Whether the texts of a window show whole: every shown label, button, frame caption, locked
// box and grid heading is at least as large as its text in its own font.
#include <QString>
#include <QStringList>

class QWidget;

namespace zq::test {

// One line per control whose text does not fit: its name, its text, the room it has and what
// the text needs. Controls that are not shown are left out.
QStringList CutTexts(const QWidget* root);

// Shows every control of the page that start-up leaves hidden (the notices, the manual tool
// fields, the grids), so that the largest state of the page is laid out.
void ShowEveryControl(QWidget* page);

} // namespace zq::test
