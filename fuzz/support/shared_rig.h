// The one rig of a fuzzer's process; to make one for each input would take longer than the input.
#pragma once

#include "tests/support/rig.h"

namespace korvane::fuzz {

// No program is running on it, and its programmer has just been switched on.
test::Rig& FreshRig();

}  // namespace korvane::fuzz
