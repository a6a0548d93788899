#pragma once
// Turns a conversational program written for a horizontal spindle (tool axis Y, circles in the XZ
// plane) into one for a vertical spindle: Y becomes Z, Z becomes Y with its sign reversed, and the
// signs the exchange leaves behind are tidied.
#include <QString>

namespace zq {

// One program line for the vertical spindle (the line without its CR LF).
QString ConvertLineToVertical(const QString& line);

// Converts the whole program text in place. Every line of the result, the last included, ends with
// CR LF; a text that already ended with CR LF gains one empty line. Works in memory: no work file,
// and the job's ProgramStamp is not touched. Returns true.
bool ConvertToHeidenhainVertical(QString& text);

} // namespace zq
