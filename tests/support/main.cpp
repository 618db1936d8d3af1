// The test binaries' main: every test has an off-screen desktop to open windows on.
#include <gmock/gmock.h>

#include "tests/support/rig.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const korvane::test::OffscreenDesktop desktop;
  return RUN_ALL_TESTS();
}
