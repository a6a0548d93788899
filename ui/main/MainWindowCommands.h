#pragma once
// Menu commands of the main window whose work lives outside it: saving, printing and copying the
// results, and changing the measurement and tooling units. The main window calls them through
// this table; CreateMainWindowCommands is the one place where they are wired.
#include <functional>

namespace zq {

class MDIForm1;

struct MainWindowCommands {
    std::function<void()> saveSummary;       // File > Save > Summary
    std::function<void()> saveProgram;       // File > Save > CNC Program
    std::function<void()> printSummary;      // File > Print > Summary
    std::function<void()> printProgram;      // File > Print > CNC Program
    std::function<void()> copySummary;       // Edit > Copy > Summary
    std::function<void()> copyProgram;       // Edit > Copy > CNC Program
    std::function<void(int)> measurementUnits;  // Options > Units of Measure: 0 Metric, 1 Inch
    std::function<void(int)> toolingUnits;      // Options > Tooling: 0 Metric, 1 Inch
};

// The commands of the program; a command left empty makes its item do nothing.
MainWindowCommands CreateMainWindowCommands(MDIForm1& mainWindow);

} // namespace zq
