#pragma once
// A conical-thread program turned from absolute into incremental coordinates, one radial pass at a
// time, after the controller adaptation and before the vertical-spindle conversion. The converters
// do not parse G-code: they recognise the line kinds the taper generators write by fixed texts and
// rewrite each recognised move as the difference from the same axis on an earlier line of the
// absolute program.
#include <QString>

namespace zq {

// What the taper generator says of the program it wrote. The conversational converters need the
// exit of each loop, which no line of the program states (the exit arc is written as a turn about
// a centre).
struct TaperLoops {
    bool twoLoops = false;  // the program cuts two helix loops
    double exitX1 = 0.0;    // signed X where loop 1's exit arc ends, as the program writes it
    double exitX2 = 0.0;    // the same for loop 2
};

struct IncrementalJob {
    bool external = false;  // EI "E"
    bool inch = false;      // MeasurementUnits "Inch"
    TaperLoops loops;
};

// Chooses the converter by the controller's dialect (a conversational program is still in the
// horizontal-spindle form) and the thread side; an index outside the controller table leaves the
// text unchanged.
// A converted text ends every line with CR LF.
void ConvertToIncremental(QString& text, int controllerIndex, const IncrementalJob& job);

} // namespace zq
