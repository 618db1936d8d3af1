#include "framework/link/timing.h"

namespace korvane {

Duration TickLimit(const Clock& clock, int ticks) {
  return (ticks + 1) * kTick - clock.Now() % kTick;
}

void Delay1ms(Clock& clock) { DelayMilliseconds(clock, 1); }

void DelayMilliseconds(Clock& clock, int count) {
  if (count > 0) clock.Sleep(std::chrono::milliseconds(count));
}

void BeepError(Speaker& speaker, Clock& clock) {
  speaker.Beep();
  for (int more = 0; more < 2; ++more) {
    DelayMilliseconds(clock, 1000);
    speaker.Beep();
  }
}

}  // namespace korvane
