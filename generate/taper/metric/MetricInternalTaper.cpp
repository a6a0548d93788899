#include "generate/taper/TaperFamilies.h"

namespace zq::taper {

TaperOutcome WriteMetricInternalTaper(const TaperMember& member, const TaperArgs&, TaperXValues&)
{
    return NotBuiltYet(member);
}

} // namespace zq::taper
