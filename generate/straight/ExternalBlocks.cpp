// External cylindrical threads: no block is written yet, so an external thread gives no program.
#include "generate/straight/StraightBlocks.h"

namespace zq {

bool WriteExternalIsoBlock(const StraightInputs&, const StraightGeometry&, StraightMember,
                           const ProgramNumbers&, ProgramLines&)
{
    return false;
}

bool WriteExternalConversationalBlock(const StraightInputs&, const StraightGeometry&, StraightMember,
                                      const ProgramNumbers&, ProgramLines&)
{
    return false;
}

} // namespace zq
