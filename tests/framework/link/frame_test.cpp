// The command frame and the small commands around an operation.
#include "framework/link/frame.h"

#include "tests/support/link_fixture.h"

namespace korvane::test {
namespace {

using FrameTest = LinkFixture;

TEST_F(FrameTest, GoesThroughWithoutCtsAndClearsTheLastError) {
  line.faults.cts_off = true;
  // A stale error is planted here, so that kNone below proves the frame cleared it.
  link.LastErrorCode = LinkError::kNoAnswer;
  EXPECT_TRUE(SendFrame(link, 'W', {0x08, 0x12}));
  EXPECT_EQ(TakeSent(), "ATW\x08\x12");
  EXPECT_EQ(link.LastErrorCode, LinkError::kNone);
  EXPECT_TRUE(line.dtr_and_rts());
}

// The programmer's 'O' answers the "AT", before the command letter goes out, so a refused frame
// leaves no letter or operand on the line. Without DSR the "AT" is still sent, but the failure
// comes at once instead of after 5 ticks.
TEST_F(FrameTest, WhenRefusedSendsNoOperandsAndDropsTheModemLines) {
  const struct {
    sim::Faults faults;
    LinkError error;
    int ticks;
  } cases[] = {{{.refuse_after_frames = 0}, LinkError::kNoAnswer, 5},
               {{.dsr_off = true}, LinkError::kNotReady, 0}};
  for (const auto& c : cases) {
    line.faults = c.faults;
    line.SetModemOutputs(true);
    EXPECT_EQ(TicksOf([&] { EXPECT_FALSE(SendFrame(link, 'W', {0x08, 0x12})); }), c.ticks);
    EXPECT_EQ(TakeSent(), "AT");
    EXPECT_EQ(link.LastErrorCode, c.error);
    EXPECT_FALSE(line.dtr_and_rts());
  }
}

TEST_F(FrameTest, IsRefusedByAnyAnswerButO) {
  ASSERT_TRUE(SendFrame(link, 'L', {0x10, 0x01}));  // now the programmer echoes
  // The 'L' frame has announced 16 bytes of driver, so the programmer takes the next "AT" as data
  // and echoes it. A wrong answer gives the same result as silence.
  EXPECT_EQ(SendCommand(link, 'B'), FrameResult::kNoAnswer);
}

TEST_F(FrameTest, OfflineSendsNothingAndDoesNotWait) {
  link.OfflineMode = true;
  EXPECT_EQ(SendCommand(link, 'B'), FrameResult::kOffline);
  EXPECT_EQ(link.LastErrorCode, LinkError::kOffline);
  EXPECT_FALSE(PollStartKey(link));
  EXPECT_FALSE(SendLinkByte(link, 0));
  EXPECT_FALSE(ReceiveLinkByte(link, 100));
  EXPECT_EQ(TakeSent(), "");
  // The clock has not moved, so none of the calls above sat out a timeout.
  EXPECT_EQ(clock.Now(), Duration(0));
}

TEST_F(FrameTest, ALateReplyDoesNotShiftTheLaterOnes) {
  // The one timely reply is the 'O'; the adapter code comes after its wait has ended. Unless the
  // second check discards that leftover byte, it would read it as the answer to its own "AT" and
  // fail too.
  line.faults.late_after_replies = 1;
  EXPECT_FALSE(CheckSocketAdapter(link));
  EXPECT_TRUE(CheckSocketAdapter(link));
}

TEST_F(FrameTest, TellsAWrongAdapterFromASilentOne) {
  EXPECT_TRUE(CheckSocketAdapter(link));
  EXPECT_EQ(TakeSent(), "ATB");

  // The wrong code stands in the low half of the failing address, except in the logic programs.
  programmer.set_adapter_code(2);
  link.ErrorAddress = 0x12345678;
  EXPECT_FALSE(CheckSocketAdapter(link));
  EXPECT_EQ(link.LastErrorCode, LinkError::kWrongAdapter);
  // The upper half 0x1234 is kept, and the lower half 0x5678 gives way to 0x0102, which ends in
  // the code 2 that was read.
  EXPECT_EQ(link.ErrorAddress, 0x12340102U);

  link.dialect.adapter_code_in_error_address = false;
  link.ErrorAddress = 0x5678;
  EXPECT_FALSE(CheckSocketAdapter(link));
  EXPECT_EQ(link.ErrorAddress, 0x5678U);

  // The 'O' still arrives, so the frame succeeds and the full 130 ticks go to the missing code.
  // That is what separates kNoAdapterReply from kWrongAdapter.
  line.faults.mute_after_replies = 1;
  EXPECT_EQ(TicksOf([&] { EXPECT_FALSE(CheckSocketAdapter(link)); }), 130);
  EXPECT_EQ(link.LastErrorCode, LinkError::kNoAdapterReply);
}

TEST_F(FrameTest, SilenceIsNoPressOfTheStartKey) {
  EXPECT_FALSE(PollStartKey(link));
  programmer.PressStartKey();
  EXPECT_TRUE(PollStartKey(link));
  EXPECT_EQ(TakeSent(), "ATJATJ");

  // The poll is accepted and then gets no key state; after 30 ticks that counts as not pressed.
  line.faults.mute_after_replies = 1;
  EXPECT_EQ(TicksOf([&] { EXPECT_FALSE(PollStartKey(link)); }), 30);
}

TEST_F(FrameTest, SignalsInBothDialects) {
  SetOperationMode(link);
  SignalIdle(link);
  SignalPass(link);
  EXPECT_EQ(TakeSent(), Frame('T', {0x06}) + "ATVATF");

  // In this dialect each signal is preceded by a write of 0 to register 0x42, so the order of the
  // four frames matters, not just their presence.
  link.dialect.clears_signal_register = true;
  SignalIdle(link);
  SignalPass(link);
  EXPECT_EQ(TakeSent(), Register(0x42, 0) + "ATV" + Register(0x42, 0) + "ATF");
}

}  // namespace
}  // namespace korvane::test
