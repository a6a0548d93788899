#pragma once
// The writers of the six member families. Each writes the program of the member row it is given
// (hand, method and language), or refuses.
#include "generate/taper/TaperMember.h"

namespace zq::taper {

TaperOutcome WriteMetricInternalTaper(const TaperMember& member, const TaperArgs& args, TaperXValues& state);
TaperOutcome WriteMetricExternalTopDownTaper(const TaperMember& member, const TaperArgs& args, TaperXValues& state);
TaperOutcome WriteMetricExternalBottomUpTaper(const TaperMember& member, const TaperArgs& args, TaperXValues& state);
TaperOutcome WriteInchInternalTaper(const TaperMember& member, const TaperArgs& args, TaperXValues& state);
TaperOutcome WriteInchExternalTopDownTaper(const TaperMember& member, const TaperArgs& args, TaperXValues& state);
TaperOutcome WriteInchExternalBottomUpTaper(const TaperMember& member, const TaperArgs& args, TaperXValues& state);


} // namespace zq::taper
