// The real serial port, over pseudo-terminals and in real time.
#include "platform/serial/serial_port.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <thread>
#include <utility>

#include "framework/link/bring_up.h"
#include "framework/link/firmware.h"
#include "framework/link/frame.h"
#include "framework/link/registers.h"
#include "framework/link/transfers.h"
#include "simulator/pty_server.h"
#include "tests/support/scratch.h"
#include "tests/support/simulator_process.h"

namespace korvane::test {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;

constexpr BufferMapping kMapping{.DeviceEnd = 0xFFF, .BufferEnd = 0xFFF};

// A program's end of the link, with COM1 selected.
struct Station {
  // The lambda looks while_waiting up at each call, so a test can exchange it after the port is
  // built. It holds this, so a Station must stay where it was constructed.
  explicit Station(std::vector<std::string> paths)
      : port(std::move(paths), [this] { while_waiting(); }) {}

  // Starts as a function that does nothing, since calling an empty std::function throws.
  std::function<void()> while_waiting = [] {};
  SystemClock clock;
  SerialPort port;
  LinkState link{.line = port, .clock = clock, .ComPortIndex = 0};
};

// As a program that waits for its user.
void Idle(std::chrono::milliseconds length) {
  // The test itself makes no call to the port here, so whatever the port does meanwhile is driven
  // by Qt's event loop.
  QEventLoop loop;
  QTimer::singleShot(length, &loop, &QEventLoop::quit);
  loop.exec();
}

// std::clock counts the processor time of the whole process, not the time that passes, so a
// sleeping wait adds next to nothing and a busy one its full length. The result is in
// microseconds, and multiplying before the division keeps the fractions of a second.
Duration ProcessorTimeOf(const std::function<void()>& action) {
  const std::clock_t start = std::clock();
  action();
  return Duration((std::clock() - start) * 1'000'000 / CLOCKS_PER_SEC);
}

class SerialPortTest : public testing::Test {
 protected:
  void SetUp() override {
    // The station was built with a name that did not exist yet, so the link has to be made before
    // the first command opens the port.
    Plug(simulator);
    ASSERT_TRUE(TestLink(link));
  }

  // The port keeps its name from one simulator to the next, as a USB adapter's does.
  void Plug(const SimulatorProcess& process) const {
    // Throws if the name is still there, so an earlier simulator must be unplugged first.
    std::filesystem::create_symlink(process.port(), path);
  }

  // The name goes too, since the system soon gives the terminal's number to somebody else.
  void Unplug(SimulatorProcess& process) const {
    std::filesystem::remove(path);
    process.Kill();
  }

  Transfer Upload(const Bytes& bytes) {
    EXPECT_TRUE(SendBufferRange(link, 0, bytes.size()));
    return UploadRange(link, bytes, no_progress);
  }

  ScratchDirectory scratch;
  const Path path = scratch.path() / "tty";
  SimulatorProcess simulator;
  Station station{{path}};
  LinkState& link = station.link;
  NoProgress no_progress;
};

TEST_F(SerialPortTest, CarriesFirmwareAndEveryByteValueBothWays) {
  QueryProgrammerMemory(link);
  EXPECT_EQ(link.ProgrammerMemoryKB, 512);
  const ProgramPlaces places{.current_directory = scratch.path(), .program_directory = KORVANE_BIN};
  ASSERT_EQ(LoadMonitorFile(link, places), FirmwareResult::kLoaded);

  Bytes written(256);
  // Each byte value occurs once, including those that a terminal not in raw mode would interpret
  // or change, such as carriage return and XOFF.
  for (int i = 0; i < 256; ++i) written[i] = i;
  Bytes read(256);
  EXPECT_EQ(WriteBufferBlock(link, kMapping, 0x7FF00, written), Transfer::kDone);
  EXPECT_EQ(DownloadBuffer(link, kMapping, 0x7FF00, read), Transfer::kDone);
  EXPECT_EQ(read, written);
  // 0 + 1 + ... + 255 = 255 * 256 / 2 = 32640 = 0x7F80.
  EXPECT_EQ(QueryBufferChecksum(link, 0x7FF00, 0x7FFFF), 0x7F80);
}

TEST_F(SerialPortTest, LosesNothingOfMoreThanTheSystemsQueueHolds) {
  const Bytes bytes = RandomBytes(0x80000);
  ASSERT_TRUE(SendBufferRange(link, 0, bytes.size()));
  ASSERT_TRUE(SendFrame(link, 'U', bytes));
  // Sixteen bits wide so that it wraps as the programmer's checksum does.
  std::uint16_t sum = 0;
  for (const std::uint8_t byte : bytes) sum += byte;
  EXPECT_EQ(QueryBufferChecksum(link, 0, 0x7FFFF), sum);

  // A sum is blind to order, so the last 64 bytes, from 0x80000 - 0x40 = 0x7FFC0 on, are compared
  // one by one as well.
  Bytes last(64);
  EXPECT_EQ(DownloadBuffer(link, kMapping, 0x7FFC0, last), Transfer::kDone);
  EXPECT_EQ(last, Slice(bytes, 0x7FFC0, 64));
}

TEST_F(SerialPortTest, ACommandWithoutAReplyLeavesWhileTheProgramIsIdle) {
  SignalPass(link);
  // Nothing calls the port after the signal, so only the event loop can send it. The simulator is
  // killed before its output is read, so the command must have arrived within this time.
  Idle(200ms);
  simulator.Kill();
  EXPECT_EQ(simulator.ReadLine(), "pass");
}

TEST_F(SerialPortTest, DropsALateReplyBeforeTheNextFrame) {
  // The reply to 'e' is left unread. Sleeping does not run the event loop, so the reply is still
  // with the system when the next frame starts; idling gives the port the chance to have read it
  // already. In both cases it must not pass for the answer to the check.
  for (const bool read_by_event_loop : {false, true}) {
    ASSERT_TRUE(SendFrame(link, 'e'));
    ASSERT_TRUE(station.port.Drain());
    read_by_event_loop ? Idle(100ms) : std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(CheckSocketAdapter(link)) << read_by_event_loop;
  }
}

TEST_F(SerialPortTest, WaitsAsleepAndKeepsTheWindowsAlive) {
  int calls = 0;
  station.while_waiting = [&] { ++calls; };
  const Duration start = station.clock.Now();
  EXPECT_LT(ProcessorTimeOf([&] { EXPECT_FALSE(station.port.Receive(200ms)); }), 30ms);
  EXPECT_GE(station.clock.Now() - start, 200ms);
  EXPECT_GE(calls, 2);
}

TEST_F(SerialPortTest, TakesAReplyThatCameDuringASlowRepaint) {
  bool painted = false;
  station.while_waiting = [&] {
    // Only the first call sends and sleeps. It lasts 150 ms, so the 50 ms of Receive are over when
    // it returns, yet the reply came in meanwhile and has to be taken before the wait is given up.
    if (std::exchange(painted, true)) return;
    SendLinkBytes(link, ToBytes("AT"));
    station.port.Drain();
    std::this_thread::sleep_for(150ms);
  };
  EXPECT_EQ(station.port.Receive(50ms), 'O');
}

TEST_F(SerialPortTest, GivesUpOnAQueueThatNeverEmptiesAndSleepsMeanwhile) {
  // The simulator is frozen with an upload announced, so nobody takes the bytes that follow and
  // the queue stays full.
  ASSERT_TRUE(SendBufferRange(link, 0, 0x80000) && SendFrame(link, 'U'));
  simulator.Freeze();
  SendLinkBytes(link, Bytes(0x80000));
  const Duration start = station.clock.Now();
  EXPECT_LT(ProcessorTimeOf([&] { EXPECT_FALSE(WaitTransmitterEmpty(link)); }), 300ms);
  EXPECT_LT(station.clock.Now() - start, 10s);
  EXPECT_TRUE(WaitTransmitterEmpty(link));  // nothing is left that could go out later
}

TEST_F(SerialPortTest, APortThatVanishesInAnUploadFailsItAndIsOpenedAgain) {
  simulator.Freeze();  // so that the queue is full when it goes
  // Runs from inside the wait below, so the port disappears while bytes are still queued.
  station.while_waiting = [&] { Unplug(simulator); };
  SendLinkBytes(link, Bytes(0x80000));
  EXPECT_FALSE(WaitTransmitterEmpty(link));
  // A terminal whose other end is gone keeps reporting itself as ready, so a port that went on
  // watching it would keep the event loop busy.
  EXPECT_LT(ProcessorTimeOf([] { Idle(200ms); }), 30ms);

  const SimulatorProcess next;
  Plug(next);
  EXPECT_TRUE(TestLink(link));
  EXPECT_EQ(Upload(Bytes(0x100, 1)), Transfer::kDone);
  // 256 bytes of value 1 add up to 0x100.
  EXPECT_EQ(QueryBufferChecksum(link, 0, 0xFF), 0x100);
}

TEST_F(SerialPortTest, APortThatVanishesInADownloadFailsItWithoutSpinning) {
  int waits = 0;
  station.while_waiting = [&] {
    // Compared for equality, so that the simulator is unplugged once, although the waits go on
    // after the fiftieth.
    if (++waits == 50) Unplug(simulator);
  };
  Bytes bytes(4096);
  EXPECT_LT(ProcessorTimeOf([&] {
              EXPECT_EQ(DownloadBuffer(link, kMapping, 0, bytes), Transfer::kDownloadFailed);
              Idle(200ms);
            }),
            100ms);
  EXPECT_EQ(SendCommand(link, 'B'), FrameResult::kNoAnswer);
  EXPECT_FALSE(TestLink(link));
}

TEST_F(SerialPortTest, APortThatVanishesWhileIdleCostsNothingAndIsOpenedAgain) {
  Unplug(simulator);
  for (const bool with_unsent_command : {false, true}) {
    SimulatorProcess current;
    Plug(current);
    ASSERT_TRUE(TestLink(link));
    // The signal is still unsent when the port goes, as the event loop has not run since. In the
    // second round the idle time thus begins with output that can go nowhere.
    if (with_unsent_command) SignalIdle(link);
    Unplug(current);
    EXPECT_LT(ProcessorTimeOf([] { Idle(200ms); }), 30ms) << with_unsent_command;
  }
}

TEST_F(SerialPortTest, SaysWhichPortCannotBeOpenedAndWhy) {
  const std::string missing = scratch.path() / "missing";
  // The second name is the port that the fixture's station already holds. Indices count from 0 and
  // the messages from 1, so Probe(1) speaks of COM2, and index 3 lies beyond the list.
  Station second({missing, path});
  testing::internal::CaptureStderr();
  EXPECT_FALSE(second.port.Probe(1));
  EXPECT_FALSE(second.port.Open(0));
  EXPECT_FALSE(second.port.Open(3));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "COM2 (" + path.string() + ") can't be opened: busy, another program holds it\n" +
                "COM1 (" + missing + ") can't be opened: no such serial port\n" +
                "COM4 (no device) can't be opened: no such serial port\n");
  // The refused attempts must not have disturbed the station that holds the port.
  EXPECT_TRUE(CheckSocketAdapter(link));
}

TEST(SerialPortsTest, AllNineOfKorvanePortsWorkAndAreFreedInTurn) {
  std::array<SimulatorProcess, 9> simulators;
  std::string list;
  for (const SimulatorProcess& each : simulators) list += (list.empty() ? "" : ":") + each.port();
  setenv("KORVANE_PORTS", list.c_str(), 1);
  Station station(FindSerialPorts());
  // The environment belongs to the whole process, so the variable would otherwise reach later
  // tests. The list has been read by now.
  unsetenv("KORVANE_PORTS");

  ProbeComPorts(station.link);
  EXPECT_THAT(station.link.ComPortPresent, Each(true));
  for (int port = 8; port >= 0; --port) {
    station.link.ComPortIndex = port;
    ASSERT_TRUE(TestLink(station.link)) << port;
    SignalPass(station.link);
    // The answer also shows that the signal sent before it has arrived, since the line keeps the
    // order.
    ASSERT_TRUE(CheckSocketAdapter(station.link));
    // The first port found is held from the probe on, and let go when another one is opened.
    if (port == 8) {
      // A port held by the station would be refused as busy, so this succeeds only once it has
      // been let go.
      EXPECT_TRUE(SerialPort({simulators[0].port()}).Probe(0));
    }
    if (port == 7) {
      EXPECT_TRUE(SerialPort({simulators[8].port()}).Probe(0));
    }
  }
  for (SimulatorProcess& each : simulators) {
    each.Kill();
    // Braces evaluate from left to right, so the first line read is "pass" and the next is empty:
    // each simulator got the signal exactly once.
    EXPECT_THAT((std::array{each.ReadLine(), each.ReadLine()}), ElementsAre("pass", ""));
  }
}

// 500 bytes take 520 ms at 9600 baud, and the frame behind them allows 330 ms at most.
TEST(SerialPortsTest, TheTimeOutStartsWhenAllHasLeftThePort) {
  sim::Programmer programmer;
  sim::PtyServer server(programmer, {.paced_rate = 9600});
  // The thread is joined when it goes out of scope, so Stop has to be reached first. An ASSERT
  // that returned early would skip it.
  const std::jthread thread([&] { server.Run(); });
  Station station({server.path()});
  station.link.BaudRateIndex = 4;

  EXPECT_TRUE(DetectBaudRate(station.link));
  const Duration start = station.clock.Now();
  EXPECT_EQ(WriteArea(station.link, 0, 0, Bytes(500)), Transfer::kDone);
  EXPECT_TRUE(CheckSocketAdapter(station.link));
  // With start and stop bits a byte takes ten bits: 5000 / 9600 s = 520.8 ms.
  EXPECT_GE(station.clock.Now() - start, 520ms);
  server.Stop();
}

}  // namespace
}  // namespace korvane::test
