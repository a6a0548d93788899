#pragma once
// The grid of jobs whose programs the interpreter tests prove: thread sizes of the shipped
// catalogue's standards x sides x hands x methods x controllers x units x paths x one or two
// passes x chamfer. Each job runs the wizard's Finish road on the real records with a tool the
// tooling step finds in the shipped catalogue.
//
// Conical threads join by adding their sizes to ConicalSizes().
#include "tests/interp/ProgramChecks.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

namespace zq::interp {

struct ThreadSize {
    QString standard;   // "ISO", "UN", ... "OTHER"
    QString pitch;      // as the pitch list shows it
    QString pitchUM;    // "mm" or "tpi"
    double majorMM = 0.0;
    double minorMM = 0.0;  // OTHER only
    QString nts;        // conical standards: the nominal size ("1/2")
    double lengthMM = 0.0;
    bool conical = false;
    QString sides = QStringLiteral("IE");  // the sides the catalogue has tools for
    bool chamferTool = false;              // the catalogue has a chamfering tool for the internal thread
    double typedD2 = 0.0;                  // OTHER CONICAL: the typed tool's cutting diameter (it has no shank)
};

const std::vector<ThreadSize>& CylindricalSizes();
const std::vector<ThreadSize>& ConicalSizes();

struct GridJob {
    ThreadSize size;
    QString ei;          // "I" or "E"
    QString rl;          // "R" or "L"
    QString method;      // "Climb" or "Conventional"
    QString controller;  // "Fanuc", "Mazatrol", "Siemens", "Mitsubishi", "Sinumeric840D",
                         // "Heidenhain", "Heidenhain-Vertical"
    QString units;       // "Metric" or "Inch"
    QString path;        // kPathContinues or kPathInterrupted
    int passes = 1;
    bool chamfer = false;
    int toolPick = 0;    // which of the tooling step's candidates (modulo their number)
    int coordinates = -1;  // -1 as the operation page ticks it (an internal thread incremental),
                           // 0 absolute, 1 incremental

    QString Name() const;  // a test name: letters, digits and "_"
    bool IsHeidenhain() const { return controller.startsWith(QLatin1String("Heidenhain")); }
    GridJob IsoTwin() const;  // the same job for Fanuc
};

// Test output names a job by its name.
inline void PrintTo(const GridJob& job, std::ostream* os)
{
    *os << job.Name().toStdString();
}

// The ISO jobs (five controllers) and the Heidenhain jobs (both spindles), each list in a fixed order.
std::vector<GridJob> IsoGrid();
std::vector<GridJob> HeidenhainGrid();

// What a Finish run gave, and the thread and tool in the program's length unit.
struct GeneratedJob {
    bool shown = false;
    QString program;
    QStringList messages;  // what Finish or the wizard steps said
    QString tool;          // family, holder and insert chosen
    ThreadSetting thread;
};

// Runs the job through the tooling step, the chamfer step and Finish. Needs the shipped catalogue.
GeneratedJob Generate(const GridJob& job);

} // namespace zq::interp
