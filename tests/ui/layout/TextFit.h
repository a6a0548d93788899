#pragma once
// Whether the texts of a window show whole: every shown label, button, frame caption, locked
// box and grid heading is at least as large as its text in its own font.
#include "tests/ui/main/StartUpTestSupport.h"

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace zq {
class FrmTree;
class MDIForm1;
class frmZQWizard;
} // namespace zq

namespace zq::test {

// Lets every deferred layout and re-arrangement run, also on a busy machine: posted events and
// zero timers for a fifth of a second.
void SettleLayouts();

// The program as start-up builds it in a language (metric units answered), its main window
// shown and laid out.
struct LaidOutProgram {
    explicit LaidOutProgram(const char* locale);
    StartUpFixture fixture;
    std::unique_ptr<ProgramSession> session;
    MDIForm1* main = nullptr;
    frmZQWizard* wizard = nullptr;
    FrmTree* tree = nullptr;
};

// One line per control whose text does not fit: its name, its text, the room it has and what
// the text needs. Controls that are not shown are left out.
QStringList CutTexts(const QWidget* root);

// Shows every control of the page that start-up leaves hidden (the notices, the manual tool
// fields, the grids), so that the largest state of the page is laid out.
void ShowEveryControl(QWidget* page);

} // namespace zq::test
