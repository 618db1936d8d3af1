// Finding the programmer, asking what it is, and letting go of it.
#include "framework/link/bring_up.h"

#include "tests/support/link_fixture.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;

// Brings the link up against a simulated programmer and checks the characters sent, the rate they
// went out at and the ticks spent waiting. State in link carries over from call to call:
// BaudDetectPending makes a search try the different rates, and what the programmer is believed to
// hold lasts until it has been away. The faults of the line stand in for silence, refusals and a
// lost port. kIdentification is the whole series of requests, so a prefix of it shows where an
// attempt gave up.
const std::string kIdentification = Frame('C', {0x56, 0x35}) + Frame('C', {0xA5, 0x0F}) +
                                    Frame('C', {0x3C, 0x81}) + Frame('C', {0x7E, 0x24}) +
                                    Frame('C', {0x19, 0xE2});

class BringUpTest : public LinkFixture {
 protected:
  BringUpTest() {
    link.BaudDetectPending = true;
    line.SetModemOutputs(false);
    line.on_send = [this](std::size_t) {
      // The last character sent tells, so an AT and the lone T that ends a search count alike.
      if (line.sent().back() == 'T') rates.push_back(line.baud_rate());
    };
  }

  std::vector<std::uint32_t> rates;  // at which each 'T' went out
};

TEST_F(BringUpTest, SearchesUpwardsAndSwitchesBothEndsToTheChosenRate) {
  programmer.set_baud_rate(38400);
  link.BaudRateIndex = 1;
  EXPECT_TRUE(DetectBaudRate(link));
  // The third AT is answered. T and the index 1 still go out at 38400, and after them both ends
  // change to 57600.
  EXPECT_EQ(TakeSent(), "ATATATT\x01");
  EXPECT_THAT(rates, ElementsAre(9600, 19200, 38400, 38400));
  EXPECT_EQ(programmer.baud_rate(), 57600);
  EXPECT_EQ(line.baud_rate(), 57600);
  EXPECT_TRUE(line.dtr_and_rts());

  rates.clear();
  line.faults.silence_after_bytes = 0;
  EXPECT_TRUE(DetectBaudRate(link));
  // Five AT and a T, as in the full search below, but at one rate.
  EXPECT_EQ(rates, std::vector<std::uint32_t>(6, 57600));  // a later search keeps to the rate
}

TEST_F(BringUpTest, SilenceFailsOnlyTheIdentification) {
  line.faults.silence_after_bytes = 0;
  // Each try ends at a change of the tick count, so the next one lasts all of its 16 periods.
  EXPECT_EQ(TicksOf([&] { EXPECT_TRUE(DetectBaudRate(link)); }), 15 + 4 * 16);
  EXPECT_EQ(TakeSent(), "ATATATATATT" + Zeros(1));
  EXPECT_THAT(rates, ElementsAre(9600, 19200, 38400, 57600, 115200, 115200));
  // The search returned true without an answer, but the flag stays set, so the rates are still
  // open; the identification is the first to report the failure.
  EXPECT_TRUE(link.BaudDetectPending);
  EXPECT_FALSE(IdentifyProgrammer(link));
}

TEST_F(BringUpTest, WithDsrOffOnlyOneDialectGoesOnToIdentify) {
  link.BaudDetectPending = false;
  line.faults.dsr_off = true;
  EXPECT_FALSE(TestLink(link));
  EXPECT_EQ(TakeSent(), "ATT" + Zeros(1));
  EXPECT_FALSE(line.dtr_and_rts());

  link.dialect.identifies_after_failed_detection = true;
  // DSR is off for the four characters of the search and on from the fifth, so the identification
  // can run. TestLink still returns false. This also replaces the recorder of rates.
  line.on_send = [&](std::size_t sent) { line.faults.dsr_off = sent <= 4; };
  EXPECT_FALSE(TestLink(link));
  EXPECT_EQ(TakeSent(), "ATT" + Zeros(1) + kIdentification);
}

TEST_F(BringUpTest, IdentificationStopsAtTheFirstBadExchange) {
  EXPECT_TRUE(IdentifyProgrammer(link));
  EXPECT_EQ(TakeSent(), kIdentification);

  line.faults.mute_after_replies = 3;
  // Three replies come; the next one is awaited for 25 ticks, and after that nothing more is sent.
  EXPECT_EQ(TicksOf([&] { EXPECT_FALSE(IdentifyProgrammer(link)); }), 25);
  EXPECT_EQ(TakeSent(), kIdentification.substr(0, 10));
}

TEST_F(BringUpTest, AProgrammerThatWasAwayIsNotTrustedToHoldAnything) {
  link.LoadedDriverId = 7;
  link.mapping_in_programmer.emplace();
  // A programmer that answers keeps its driver, so nothing has to be loaded again.
  EXPECT_TRUE(TestLink(link));
  EXPECT_EQ(link.LoadedDriverId, 7);

  line.faults.port_vanished = true;
  EXPECT_FALSE(TestLink(link));
  line.LiftFaults();
  // After the absence it may hold neither driver 7 nor the mapping, so both must be forgotten by
  // now, even though it answers again.
  EXPECT_TRUE(TestLink(link));
  EXPECT_EQ(link.LoadedDriverId, kNoDriverId);
  EXPECT_FALSE(link.mapping_in_programmer);
}

TEST_F(BringUpTest, PausesAfterTheSetupAndDropsTheLinesAfterQuitting) {
  // The outputs are on at first, so that the last check can see them drop.
  line.SetModemOutputs(true);
  SendInitialSetup(link);
  // The pause of 10 ms comes on top of the time that 6 characters take on the wire.
  EXPECT_GE(clock.Now(), std::chrono::milliseconds(10) + WireTime(6, 115200));
  ReleaseProgrammer(link);
  EXPECT_EQ(TakeSent(), Frame('g', {0x01, 0x00}) + "ATQ");
  EXPECT_FALSE(line.dtr_and_rts());
}

TEST_F(BringUpTest, MemoryIsUnchangedByARefusalAnd128KWithoutAnAnswer) {
  programmer = sim::Programmer(sim::Memory::k512K);
  programmer.set_baud_rate(115200);
  QueryProgrammerMemory(link);
  EXPECT_EQ(TakeSent(), "ATe");
  EXPECT_EQ(link.ProgrammerMemoryKB, 512);

  // The 512 from the answer before must survive the refusal.
  line.faults.refuse_after_frames = 0;
  QueryProgrammerMemory(link);
  EXPECT_EQ(link.ProgrammerMemoryKB, 512);

  // The one reply accepts the command, but the size does not follow. After 100 ticks 128 is
  // assumed, and the 512 is lost.
  line.faults.mute_after_replies = 1;
  EXPECT_EQ(TicksOf([&] { QueryProgrammerMemory(link); }), 100);
  EXPECT_EQ(link.ProgrammerMemoryKB, 128);
}

TEST_F(BringUpTest, AcknowledgesEachCharacterOfTheVersion) {
  const std::string request = Frame('G', {0x09, 0x80, 0x05, 0x01});
  EXPECT_EQ(QueryDriverVersion(link).text, "3.05 ");
  // A zero goes back for each of the five characters in "3.05 ", the blank included.
  EXPECT_EQ(TakeSent(), request + Zeros(5));

  // One reply accepts the request and two bring characters, hence two zeros before the text is cut
  // short.
  line.faults.mute_after_replies = 3;
  EXPECT_EQ(QueryDriverVersion(link).outcome, DriverVersion::Outcome::kCutShort);
  EXPECT_EQ(TakeSent(), request + Zeros(2));
}

}  // namespace
}  // namespace korvane::test
