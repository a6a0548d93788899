#include "ui/main/MainWindowCommands.h"

#include "ui/main/FrmTree.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/MainWindowUnits.h"
#include "ui/main/ResultCommands.h"
#include "ui/main/frmCNCProgram.h"

#include <memory>

namespace zq {

MainWindowCommands CreateMainWindowCommands(MDIForm1& mainWindow)
{
    MainWindowCommands commands;
    auto* tree = qobject_cast<FrmTree*>(mainWindow.Child(ChildRole::Tree).widget);
    auto* program = qobject_cast<frmCNCProgram*>(mainWindow.Child(ChildRole::ProgramView).widget);
    if (tree && program) {
        auto* results = new ResultCommands(tree, program, &mainWindow);
        commands.saveSummary = [results] { results->SaveSummary(); };
        commands.saveProgram = [results] { results->SaveProgramAndSummary(); };
        commands.printSummary = [results] { results->PrintSummary(); };
        commands.printProgram = [results] { results->PrintProgram(); };
        commands.copySummary = [results] { results->CopySummary(); };
        commands.copyProgram = [results] { results->CopyProgram(); };
        // The save, print and copy buttons of the two windows are wired by ResultCommands itself.
    }
    // Options > Units of Measure and Options > Tooling rewrite the wizard and the summary.
    auto units = std::make_shared<MainWindowUnitsTarget>(mainWindow);
    commands.measurementUnits = [units](int index) { ChangeMeasurementUnits(index, *units); };
    commands.toolingUnits = [units](int index) { ChangeToolingUnits(index, *units); };
    return commands;
}

} // namespace zq
