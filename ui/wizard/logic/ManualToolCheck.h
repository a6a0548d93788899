#pragma once
// The checks of a manually described tool, made when the operation step is entered: a program is
// never made from a tool whose cutting diameter or effective length the user cannot see in the
// tooling step's boxes.
#include "ui/wizard/tooling/ToolingStep.h"

#include <QString>

namespace zq {

// What the checks read: the tooling step's manual boxes as they stand, and the thread.
struct ManualToolInput {
    QString cutterName;
    QString insertName;
    QString d2;
    QString le;
    QString flutes;
    bool pitchListShown = false;  // the pitch is chosen from the list (a catalogue standard)
    QString standard;             // the thread record's standard code
    QString minorDiaText;         // the minor-diameter box of the measurements step
    bool internal = false;        // the thread record's EI is "I"
    double pitchMM = 0.0;         // the thread record's pitch in millimetres
    double minorDiaMM = 0.0;      // the thread record's minor diameter in millimetres
    bool metric = true;           // the measurement units; the boxes hold inches otherwise
};

struct ManualToolVerdict {
    int textId = 0;                // 0: the tool is usable; else 1144, 1123 or 1071
    bool ok() const { return textId == 0; }
};

// Whether the operation step must check a manual tool: the pitch list reads "OTHER", the standard
// is "OTHER" or "OTHER CONICAL", the holder is "Default", or the tooling step shows the manual
// fields.
bool NeedsManualToolChecks(const QString& pitchListText, const QString& standard, const QString& holder,
                           bool manualFieldsShown);

// The checks, first failure wins:
// 1. a box empty, D2 or Le 0, or no flute: 1144 (fields hidden before);
// 2. D2 or Le not a number above 0: 1144;
// 3. Le (in mm) below the pitch: 1123 (fields hidden after when the pitch list is shown);
// 4. an internal thread whose minor diameter is below D2: 1071 - for "OTHER" and "OTHER CONICAL"
//    the minor-diameter box is compared, for every other standard the thread record.
ManualToolVerdict CheckManualTool(const ManualToolInput& input);

// What the operation step's entry knows of the other steps for the checks: the pitch list's
// text and whether it is shown, the minor-diameter box, and the tooling step's manual fields.
struct ManualToolOnEntry {
    QString pitchListText;
    bool pitchListShown = false;
    QString minorDiaText;
    bool fieldsShown = false;
    ManualToolBoxes boxes;
};

// The checks as the operation step is entered, on the job's records. A tool that needs no
// checks, or passes them, is usable (textId 0); a usable tool described by hand is stored once
// more from the boxes, so the records hold the tool the user sees there and never one chosen
// earlier.
ManualToolVerdict CheckAndStoreManualTool(const ManualToolOnEntry& entry);

} // namespace zq
