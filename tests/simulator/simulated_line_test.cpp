// The in-process line: its pace, its rates and ports, and its faults.
#include "simulator/simulated_line.h"

#include <gtest/gtest.h>

#include "tests/simulator/raw_host.h"

namespace korvane::sim {
namespace {

using namespace std::chrono_literals;

class SimulatedLineTest : public testing::Test {
 protected:
  SimulatedLineTest() { line.Open(0); }

  bool Send(const std::string& text) { return line.Send(Bytes(text.begin(), text.end())); }

  // Returns all that comes back before the first time-out.
  std::string Exchange(const std::string& text) {
    // A failed send is not reported here; it shows only as missing replies.
    Send(text);
    std::string replies;
    while (const auto byte = line.Receive(100ms)) replies += static_cast<char>(*byte);
    return replies;
  }

  Programmer programmer;
  VirtualClock clock;
  SimulatedLine line{programmer, clock};
};

TEST_F(SimulatedLineTest, TheTimeOutStartsWhenTheSentBytesHaveLeft) {
  // 4096 bytes of ten bits take 4266.7 ms at 9600 baud, and the reply 1 ms more. Sending does not
  // move the clock, so a time-out of 5 ms is long enough only if it is counted from the end of the
  // sent bytes.
  Send(std::string(4094, 0) + "AT");
  EXPECT_EQ(clock.Now(), 0s);
  EXPECT_EQ(line.Receive(5ms), 'O');
  EXPECT_NEAR(clock.Now() / 1ms, 4268, 2);

  const Duration before = clock.Now();
  EXPECT_EQ(line.Receive(3s), std::nullopt);
  EXPECT_EQ(clock.Now() - before, 3s);
}

TEST_F(SimulatedLineTest, TrafficNeedsTheRightRateAndPort) {
  EXPECT_EQ(Exchange("ATT" + Raw({1})), "O");
  // The programmer has changed its rate and the line has not, so nothing is understood until the
  // line is set to 57600 too.
  EXPECT_EQ(Exchange("AT"), "");
  line.SetBaudRate(57600);
  EXPECT_EQ(Exchange("AT"), "O");

  EXPECT_FALSE(line.Probe(1));
  line.ports.insert(1);
  ASSERT_TRUE(line.Open(1));
  EXPECT_EQ(Exchange("AT"), "");
  EXPECT_FALSE(line.ReadModemInputs().dsr);
}

TEST_F(SimulatedLineTest, EachFaultStrikesAtItsPosition) {
  // After 11 bytes the x has just arrived, so silence loses y, z and the second pass. Muted
  // replies leave the programmer working, and it still counts both passes. Refusing the first
  // frame costs one pass. A wrong echo is the complement of the right one: y is 79h and comes back
  // as 86h.
  const std::string job = "ATFATl" + Raw({0x00, 0xF0, 3, 1}) + "xyzATF";
  const struct {
    Faults faults;
    std::string replies;
    int passes;
  } cases[] = {
      {{}, "OOxyzO", 2},
      {{.silence_after_bytes = 11}, "OOx", 1},
      {{.mute_after_replies = 3}, "OOx", 2},
      {{.refuse_after_frames = 0}, "OxyzO", 1},
      {{.wrong_after_echoes = 1}, "OOx\x86zO", 2},
  };
  for (const auto& c : cases) {
    programmer = Programmer();
    line.ClearTranscript();
    line.faults = c.faults;
    EXPECT_EQ(Exchange(job), c.replies);
    EXPECT_EQ(programmer.pass_count(), c.passes) << c.replies;
    EXPECT_EQ(line.sent(), job);
    EXPECT_EQ(line.received(), c.replies);
    line.LiftFaults();
    EXPECT_EQ(Exchange("ATB"), Raw({'O', 1})) << c.replies;
  }
  // The counts cover the last case alone: three frames of the job and one of ATB, three echoes,
  // and six replies plus two.
  EXPECT_EQ(line.counts().frames, 4U);
  EXPECT_EQ(line.counts().echoes, 3U);
  EXPECT_EQ(line.counts().replies, 8U);
}

TEST_F(SimulatedLineTest, ALateReplyShiftsTheNextUnlessItIsDiscarded) {
  line.faults.late_after_replies = 1;
  EXPECT_EQ(Exchange("ATB"), "O");
  EXPECT_EQ(Exchange("AT"), Raw({1, 'O'}));

  line.faults.late_after_replies = 0;
  // The AT before has left its frame open, so the letter alone completes the command.
  EXPECT_EQ(Exchange("B"), "");
  line.DiscardInput();
  EXPECT_EQ(Exchange("AT"), "O");
}

TEST_F(SimulatedLineTest, AVanishedPortHasToBeOpenedAgain) {
  line.on_send = [this](std::size_t count) { line.faults.port_vanished = count == 2; };
  EXPECT_FALSE(Send("ATB"));
  EXPECT_FALSE(line.Open(0));
  line.LiftFaults();
  EXPECT_EQ(Exchange("AT"), "");
  ASSERT_TRUE(line.Open(0));
  EXPECT_EQ(Exchange("AT"), "O");
}

}  // namespace
}  // namespace korvane::sim
