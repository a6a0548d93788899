#pragma once
// The row of the tool grid the later steps read: the tool chosen on the tooling step.
#include <QString>

namespace zq {

struct ChosenTool {
    QString family;   // column 0: the family code ("Standard", "WRV", "WPK", "VX1" ...)
    QString holder;   // column 1: holder (or solid cutter) ordering code
    QString insert;   // column 2: insert ordering code
    QString d2;       // column 5 as the candidate table holds it: millimetres
    QString flutes;   // column 8: flutes, inserts or pockets
};

} // namespace zq
