#pragma once
// The two generators of a cylindrical thread program: they read the job records, compute the
// entry geometry, refuse a geometry that cannot be milled, store the cutting time and write the
// program block of the thread side, hand, method and dialect.
#include <QString>

namespace zq {

enum class StraightOutcome {
    Generated,  // the block has written the program
    Refused,    // a check failed: the message has been shown, no cutting time, the text unchanged
    NoBlock,    // no block for the side, method or hand: the cutting time is stored, text unchanged
};

struct StraightResult {
    StraightOutcome Outcome = StraightOutcome::NoBlock;
    int TextId = 0;   // the language text of a refusal (0 when it has none)
    QString Message;  // the message shown for a refusal
    bool Generated() const { return Outcome == StraightOutcome::Generated; }
};

// Millimetre programs. `text` is replaced (ISO) or extended (conversational) only on success.
StraightResult GenerateStraightProgramMetric(QString& text);
// Inch programs: the same geometry in millimetres, every length and feed written in inches.
StraightResult GenerateStraightProgramInch(QString& text);

} // namespace zq
