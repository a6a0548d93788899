#pragma once
// Rewrites a generated program for the controller the user chose: the tool comment line that tells
// the operator which cutting diameter the program expects, and the program-number, offset, arc-radius
// and end-of-program words some controllers want in their own form.
#include <QString>

namespace zq {

// What the adaptation needs of the job; Finish fills it from the job's values.
struct ControllerAdaptationInputs {
    QString ControllerName;      // "Fanuc", "Mazatrol", "Siemens", "Heidenhain", ...
    int ControllerIndex = 0;     // 0 Fanuc .. 6 Sinumeric840D; picks the tool comment line
    QString MeasurementUnits;    // "Metric" writes the diameter in mm, anything else in inches
    bool Taper = false;          // conical thread (Mazatrol places "G94" after the program's own line 3)
    double D2 = 0.0;             // tool cutting diameter in millimetres
};

// The tool comment line of the given inputs; an index outside 0..6 gives an empty text.
QString GetToolCommentLine(const ControllerAdaptationInputs& inputs);

// Rewrites the program text (lines separated by CR LF) for the given controller, in place.
// The result has CR LF between lines and none after the last, unless the text already ended with one.
void AdaptProgramText(QString& text, const ControllerAdaptationInputs& inputs);

} // namespace zq
