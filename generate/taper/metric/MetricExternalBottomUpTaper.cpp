#include "generate/taper/TaperFamilies.h"

namespace zq::taper {

TaperOutcome WriteMetricExternalBottomUpTaper(const TaperMember& member, const TaperArgs&, TaperXValues&)
{
    return NotBuiltYet(member);
}

} // namespace zq::taper
