/*
 * Routes one cylindrical thread to its block: method and hand pick the member, the inch and
 * Heidenhain flags pick the number words, and the EI letter picks the internal or external writer.
 */
#include "generate/straight/StraightBlocks.h"

namespace zq {

bool WriteStraightBlock(const StraightInputs& in, const StraightGeometry& g, ProgramLines& lines)
{
    StraightMember member;
    if (!SelectStraightMember(in.Method, in.RL, &member))
        return false;
    const ProgramNumbers numbers(in.Inch ? ProgramUnit::Inch : ProgramUnit::Metric,
                                 in.IsHeidenhain ? ProgramDialect::Conversational : ProgramDialect::Iso);
    if (in.EI == QLatin1String("I")) {
        if (in.IsHeidenhain)
            WriteInternalConversationalBlock(in, g, member, numbers, lines);
        else
            WriteInternalIsoBlock(in, g, member, numbers, lines);
        return true;
    }
    if (in.EI == QLatin1String("E")) {
        return in.IsHeidenhain ? WriteExternalConversationalBlock(in, g, member, numbers, lines)
                               : WriteExternalIsoBlock(in, g, member, numbers, lines);
    }
    // Any EI other than "I" or "E" writes nothing.
    return false;
}

} // namespace zq
