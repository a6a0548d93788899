#pragma once
// zqcnc-job --generator ARGSFILE [--state]: one taper member, or the taper dispatch, called
// directly with the numbers of an INI file.
#include <QStringList>

// Runs the generator mode when the arguments ask for it and gives the exit status (0 written,
// 1 refused, 2 a file that cannot be read); -1 when the arguments are not the generator mode's.
int RunGeneratorModeIfAsked(const QStringList& arguments);
