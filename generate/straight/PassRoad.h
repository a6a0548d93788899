#pragma once
// The road of one radial pass of a cylindrical thread, as the wizard's Finish runs it: the tool
// family's diameter rule, the coolant-through tool's cutting length, the generator of the
// measurement units, the controller adaptation, every "," made a "." and, for the vertical
// Heidenhain controller, the conversion to a vertical spindle. The thread and tooling
// values changed for the pass are restored afterwards.
#include "generate/straight/StraightGenerators.h"

#include <QString>

namespace zq {

// `program` arrives empty. Returns the generator's result; on a refusal the later stages do not
// run and the program stays empty. Conical threads are not handled here (Refused, no message).
StraightResult GenerateStraightPassProgram(QString& program);

} // namespace zq
