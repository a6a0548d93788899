#pragma once
// The program as start-up builds it, on a copy of its folder, with private settings in metric
// units: the main window, the wizard, the summary and the program view, found by their names
// and driven through their own controls.
#include "tests/ui/main/StartUpTestSupport.h"

#include "ui/main/MDIForm1.h"

#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

class QLineEdit;
class QPushButton;

namespace zq {
class FrmTree;
class ResultCommands;
class frmCNCProgram;
class frmZQWizard;
}

// Texts in failure messages as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace zq::test {

class RealProgram {
public:
    // `locale`: the system language start-up finds, as a POSIX locale name.
    explicit RealProgram(const char* locale = "en_US.UTF-8");
    ~RealProgram();

    // False (with a test failure) when start-up did not bring the main window up.
    bool Start();

    template <typename T>
    T* Find(const QString& name) const;
    QLineEdit* Box(const QString& name) const;
    // Makes the main window the active one again (a closed tool window leaves none active
    // offscreen), so that focus can be checked.
    void Activate();

    // The thread steps for an internal right-hand ISO thread M16 x 1.5, 20 long, with the
    // material row as it stands after load; then Next to the tooling step.
    void WalkToTooling();
    // From the measurements step: Next, the climb method, Next; on the tooling step.
    void ClimbToTooling();
    // The first tool of the "Standard" family, one radial pass, then on to the operation step.
    void WalkToOperation();
    // Next pressed on the operation step (Finish).
    void Finish();

    StartUpFixture fixture;
    std::unique_ptr<ProgramSession> session;
    MDIForm1* main = nullptr;
    frmZQWizard* wizard = nullptr;
    FrmTree* tree = nullptr;
    frmCNCProgram* program = nullptr;
    ResultCommands* results = nullptr;
    QPushButton* next = nullptr;
    QPushButton* back = nullptr;
};

// Replaces the whole text of a box as typing would (textEdited and textChanged).
void TypeInto(QLineEdit* box, const QString& text);

template <typename T>
T* RealProgram::Find(const QString& name) const
{
    T* found = main->findChild<T*>(name);
    if (!found)
        ADD_FAILURE() << "no control " << name.toStdString();
    return found;
}

} // namespace zq::test
