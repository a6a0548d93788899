#pragma once
// The two generators of a cylindrical thread program: they take the pass's values and cutting data
// (model/CuttingData.h, whose reads refresh their summary lines through its sink), compute the
// entry geometry, refuse a geometry that cannot be milled, and write the program block of the
// thread side, hand, method and dialect. They hand back what they wrote (or why not) as a value:
// the cutting time, the cycles and the refusal message are Finish's to store and to show.
#include "core/Notifier.h"

#include <QString>
#include <QtGlobal>

namespace zq {

class CuttingData;

enum class StraightOutcome {
    Generated,  // the block has written the program
    Refused,    // a check failed: `Refusal` says why, no cutting time, the text unchanged
    NoBlock,    // no block for the side, method or hand: the cutting time is known, text unchanged
};

struct StraightResult {
    StraightOutcome Outcome = StraightOutcome::NoBlock;
    Refusal Refused;  // the refusal as Finish shows it (text, icon, its language text)
    double CuttingTime = 0.0;  // minutes (Generated and NoBlock)
    qint32 Cycles = 0;         // the helix cycles the program was written with
    bool Generated() const { return Outcome == StraightOutcome::Generated; }
};

// Millimetre programs. `text` is replaced (ISO) or extended (conversational) only on success.
StraightResult GenerateStraightProgramMetric(QString& text, const CuttingData& data);
// Inch programs: the same geometry in millimetres, every length and feed written in inches.
StraightResult GenerateStraightProgramInch(QString& text, const CuttingData& data);

} // namespace zq
