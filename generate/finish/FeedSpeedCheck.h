#pragma once
// The last look at a finished program before it is shown: a feed or a spindle speed written
// without a number, as zero or as a negative number would make the machine stand still in the cut
// or move the tool in a way nobody chose. Such a program is refused, whatever produced it.
#include "core/Notifier.h"

#include <QString>

#include <optional>

namespace zq {

// A feed word (F) or spindle-speed word (S) that is not a number above zero.
struct UnsafeWord {
    QString word;     // as written: "F", "F0", "F-211", "S0", "S"
    int line = 0;     // 1 for the first line
};

// The first feed or spindle-speed word of the program that is bare, zero or negative. A word is
// a letter F or S that does not follow another letter, outside the comments ("(...)", "\"...\"",
// and a line's rest after ";"); a letter after it makes it a named word ("FMAX"), which is left
// alone. Nothing for a program whose every feed and speed is above zero.
std::optional<UnsafeWord> FindUnsafeFeedOrSpeed(const QString& program);

// The refusal of a program with such a word (message 3171 in the current language), or nothing.
std::optional<Refusal> CheckProgramFeedsAndSpeeds(const QString& program);

} // namespace zq
