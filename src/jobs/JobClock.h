#pragma once
// The stamps of the job clocks: the network clock as decimal text (TimeHelper::GetNowTimeString).
// Elapsed time is never negative (a clock behind a stamp counts 0 and leaves the stamp) and a
// stamp never moves back, so time is counted once even when the clock jumps back and forth.

#include <optional>
#include <string>

namespace JobClock {

// Whole or fractional seconds from the stamp to the clock, at least 0; nothing for an empty
// stamp or one that is no time (logged).
std::optional<double> Elapsed(const std::string& stamp);
// The stamp moved to the clock now, unless it is already later.
void Restamp(std::string& stamp);
std::string Now();

}  // namespace JobClock
