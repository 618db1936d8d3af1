// Downloading the monitor and the drivers.
#include "framework/link/firmware.h"

#include "tests/support/link_fixture.h"

namespace korvane::test {
namespace {

// The ids differ, so a load can tell the driver already in the programmer from another one.
constexpr Driver kFirst{"first", 1};
constexpr Driver kSecond{"second", 2};

class DownloadFirmwareTest : public LinkFixture {
 protected:
  // Both files are three bytes long, so each driver load in these tests announces the operands 3
  // and 1.
  DownloadFirmwareTest() {
    Put("first.bin", "one");
    Put("second.bin", "two");
  }

  void Put(const char* name, std::string_view bytes) { WriteFile(scratch.path() / name, bytes); }

  FirmwareResult Load(const Driver& driver, EchoRule rule = EchoRule::kStopAtWrongEcho) {
    return LoadDriverFile(link, places, driver, rule, no_progress);
  }

  ScratchDirectory scratch;
  // Initialised from scratch, so it has to stay declared after it.
  ProgramPlaces places{.current_directory = scratch.path(), .program_directory = scratch.path()};
};

TEST_F(DownloadFirmwareTest, AnnouncesTheSizeInTwoCounters) {
  // The low counter is the size modulo 256; the high one counts the 256-byte blocks begun, also
  // modulo 256. So 257 gives 1 and 2, and 0xFFFF gives 0xFF and 0x100, which goes out as 0.
  const struct {
    int size, low, high;
  } cases[] = {{1, 1, 1}, {256, 0, 1}, {257, 1, 2}, {0x1234, 0x34, 0x13}, {0xFFFF, 0xFF, 0}};
  for (const auto& c : cases) {
    const std::string file = ToText(RandomBytes(c.size));
    Put("MON.BIN", file);
    // Raised first, so that the last check sees the load itself drop the lines.
    line.SetModemOutputs(true);
    EXPECT_EQ(LoadMonitorFile(link, places), FirmwareResult::kLoaded);
    EXPECT_TRUE(TakeSent() == Frame('l', {0x00, 0xF0, c.low, c.high}) + file) << c.size;
    EXPECT_FALSE(line.dtr_and_rts());
  }
}

TEST_F(DownloadFirmwareTest, AMissingEmptyOrOversizeFileIsNotBegun) {
  EXPECT_EQ(LoadMonitorFile(link, places), FirmwareResult::kNotFound);
  EXPECT_TRUE(link.MonitorLoadFailed);
  // By the counter rule above, 0 and 0x10000 would both come out as 0 and 0, which leaves 0xFFFF
  // as the largest size that can be announced.
  for (const std::size_t size : {0, 0x10000, 0x10001}) {
    Put("MON.BIN", Zeros(size));
    EXPECT_EQ(LoadMonitorFile(link, places), FirmwareResult::kFailed) << size;
  }
  EXPECT_EQ(TakeSent(), "");

  Put("MON.BIN", "m");
  EXPECT_EQ(LoadMonitorFile(link, places), FirmwareResult::kLoaded);
  EXPECT_FALSE(link.MonitorLoadFailed);
}

TEST_F(DownloadFirmwareTest, ADriverIsSentOnceUnlessItHasNoId) {
  // Five loads make four downloads: the repeated kFirst is skipped, but the driver without an id
  // goes out both times and displaces kFirst, which must then be sent again.
  for (const Driver& driver : {kFirst, kFirst, Driver{"second"}, Driver{"second"}, kFirst}) {
    EXPECT_EQ(Load(driver), FirmwareResult::kLoaded);
  }
  const std::string start = Frame('L', {3, 1});
  EXPECT_EQ(TakeSent(), start + "one" + start + "two" + start + "two" + start + "one");
}

TEST_F(DownloadFirmwareTest, TheOldDriverIsGoneOnceTheCommandIsAccepted) {
  const std::string start = Frame('L', {3, 1});
  const struct {
    sim::Faults faults;
    EchoRule rule;
    std::string sent;
    int ticks;
    bool holds_the_old;
  } cases[] = {
      {{.refuse_after_frames = 0}, EchoRule::kStopAtWrongEcho, "AT", 5, true},
      {{.wrong_after_echoes = 1}, EchoRule::kStopAtWrongEcho, start + "tw", 0},
      {{.wrong_after_echoes = 1}, EchoRule::kSendToTheEnd, start + "two", 0},
      {{.mute_after_replies = 2}, EchoRule::kSendToTheEnd, start + "tw", 6},
  };
  // A wrong second echo ends the load after "tw" or, under kSendToTheEnd, lets the last byte go
  // and still fails it. In the last row the two replies are the 'O' and the echo of 't', so
  // silence after 'w' ends the load under kSendToTheEnd too.
  for (const auto& c : cases) {
    line.LiftFaults();
    ASSERT_EQ(Load(kFirst), FirmwareResult::kLoaded);
    TakeSent();
    line.faults = c.faults;
    EXPECT_EQ(TicksOf([&] { EXPECT_EQ(Load(kSecond, c.rule), FirmwareResult::kFailed); }), c.ticks);
    EXPECT_EQ(TakeSent(), c.sent);
    EXPECT_EQ(HoldsDriver(link, kFirst), c.holds_the_old);
    EXPECT_FALSE(HoldsDriver(link, kSecond));
  }
}

}  // namespace
}  // namespace korvane::test
