// The link's units of time, and the error signal.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/clock.h"
#include "platform/speaker.h"

namespace korvane {

// Time-outs are counted in ticks, 18.2 to the second.
inline constexpr Duration kTick{54'900};

// The wait for a byte that is limited by a count of status polls, a microsecond each.
constexpr Duration PollLimit(std::uint32_t polls) { return std::max(Duration(polls), 5 * kTick); }

// The time from now until the tick count has changed `ticks` + 1 times.
Duration TickLimit(const Clock& clock, int ticks);

void Delay1ms(Clock& clock);
void DelayMilliseconds(Clock& clock, int count);

// Three beeps, a second apart.
void BeepError(Speaker& speaker, Clock& clock);

}  // namespace korvane
