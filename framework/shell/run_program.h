// The entry of every executable.
#pragma once

#include <functional>
#include <memory>

#include "framework/shell/shell.h"

namespace korvane {

// Starts the program on the real ports, clock and desktop, and returns its exit code.
int RunProgram(int argc, char** argv, const std::function<std::unique_ptr<Shell>(Host&)>& start);

}  // namespace korvane
