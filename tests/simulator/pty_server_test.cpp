// The programmer on a real pseudo-terminal.
#include "simulator/pty_server.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <thread>

#include "tests/simulator/raw_host.h"

namespace korvane::sim {
namespace {

using namespace std::chrono_literals;

class PtyServerTest : public testing::Test {
 protected:
  // Run has to return before the thread can be joined, and the members are destroyed only after
  // this body.
  ~PtyServerTest() override { server.Stop(); }

  // As a host that opens the port, waits for `count` replies, and leaves.
  std::string Visit(const std::string& bytes, std::size_t count) {
    const Descriptor port(open(server.path().c_str(), O_RDWR | O_NOCTTY), "open");
    Checked(write(port.get(), bytes.data(), bytes.size()), "write");
    std::string replies;
    pollfd readable{port.get(), POLLIN};
    char byte = 0;
    while (replies.size() < count && poll(&readable, 1, 5000) > 0 &&
           read(port.get(), &byte, 1) == 1) {
      replies += byte;
    }
    return replies;
  }

  Programmer programmer;
  PtyServer server{programmer, {.paced_rate = 9600}};
  // Declared last, so that it starts after the server and the programmer exist and is joined
  // before they are destroyed.
  std::jthread thread{[this] { server.Run(); }};
};

TEST_F(PtyServerTest, PassesEveryByteAndRecoversFromAHostThatLeftInMidCommand) {
  // Bytes that a terminal in its usual mode would translate, or take as signals or flow control.
  const std::string controls = Raw({'\n', '\r', 0x03, 0x11, 0x13, 0x7F, 0xFF});
  // 100 bytes are announced but only 7 sent. The next visit's AT must not be swallowed as two of
  // the missing 93.
  EXPECT_EQ(Visit("ATL" + Raw({100, 1}) + controls, 8), "O" + controls);
  EXPECT_EQ(Visit("ATB", 2), Raw({'O', 1}));
}

TEST_F(PtyServerTest, PacesTheLine) {
  const auto start = std::chrono::steady_clock::now();
  // 47 bytes of ten bits take 48.96 ms at 9600 baud, and the reply brings the total to 50 ms.
  EXPECT_EQ(Visit(std::string(45, 0) + "AT", 1), "O");
  EXPECT_GE(std::chrono::steady_clock::now() - start, 49ms);
}

}  // namespace
}  // namespace korvane::sim
