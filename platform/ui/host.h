// Everything outside itself that a program runs on. Tests put in a simulated line and clock.
#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/serial_line.h"
#include "platform/speaker.h"
#include "platform/ui/desktop.h"

namespace korvane {

struct Host {
  SerialLine& line;
  Clock& clock;
  ui::Desktop& desktop;
  Speaker& speaker;
  ProgramPlaces places;
};

}  // namespace korvane
