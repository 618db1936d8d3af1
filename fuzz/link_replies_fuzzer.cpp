// Any replies to the transfers, the firmware downloads and the memory-device programs' workers.
// None succeeds after a refused frame or a missing reply. One that succeeds has done its work, and
// no write changes a byte outside its range.
#include <algorithm>

#include "framework/buffer/buffer.h"
#include "framework/link/bring_up.h"
#include "framework/link/firmware.h"
#include "framework/operations/workers.h"
#include "fuzz/support/programs.h"
#include "fuzz/support/shared_rig.h"
#include "fuzz/support/unruly_line.h"

namespace korvane::fuzz {
namespace {

using test::Bytes;

// Serves as the workers' panel too, so that one input decides the device, the range, the replies
// and the Escape key.
struct Bench final : OperationPanel {
  Bench(Input& input, test::Rig& rig)
      : input(input),
        rig(rig),
        line(input, rig.programmer),
        program(PickProgram<MemoryProgram>(input)),
        device(*PickType(input, program.devices).device),
        link{.line = line, .clock = rig.clock, .dialect = program.shell.link} {
    // Write copies its bytes into an image of this size, so it has to exceed the greatest address
    // plus length that is drawn below.
    rig.programmer.buffer().resize(8 * 1024);  // quicker to compare
    // DeviceEnd is the last address, not one past it. The start is limited by the end, so it has
    // to be drawn second: an end of 100 and a drawn start of 300 give the single address 100.
    mapping.DeviceEnd = std::min(input.Scaled(11), device.DeviceSize - 1);
    mapping.DeviceStart = std::min(input.Scaled(11), mapping.DeviceEnd);
  }

  void DrawCounter(std::string_view /*text*/) override {}
  bool EscapePressed() override { return input.OneIn(32); }

  // Lets a job excuse wrong contents when the replies to that command letter were tampered with.
  [[nodiscard]] bool Garbled(char letter) const {
    return line.mishaps().garbled.find(letter) != std::string::npos;
  }

  // The order of these members matters: device is picked from program, and link refers to line and
  // program.
  Input& input;
  test::Rig& rig;
  UnrulyLine line;
  const MemoryProgram& program;
  const DeviceRecord& device;
  LinkState link;
  BufferMapping mapping;
};

// Each job tells whether it has succeeded.

bool Identify(Bench& bench) { return IdentifyProgrammer(bench.link); }

bool AskVersion(Bench& bench) {
  return QueryDriverVersion(bench.link).outcome == DriverVersion::Outcome::kRead;
}

// Any checksum that arrives counts as success; its value is not compared.
bool Sum(Bench& bench) {
  return QueryBufferChecksum(bench.link, 0, bench.input.Scaled(10)).has_value();
}

bool SendMonitor(Bench& bench) {
  const bool loaded = LoadMonitorFile(bench.link, bench.rig.host.places) == FirmwareResult::kLoaded;
  // Holds after a failure as well: unless the link has noted the failure, the programmer must
  // really have the monitor.
  EXPECT_TRUE(bench.link.MonitorLoadFailed || bench.rig.programmer.monitor_loaded());
  return loaded;
}

bool SendDriver(Bench& bench) {
  NoProgress none;
  const FirmwareResult result =
      LoadDriverFile(bench.link, bench.rig.host.places, bench.device.traits.driver,
                     bench.program.shell.firmware.echo, none);
  // The link may remember a driver id only while the programmer holds a driver, even if this
  // download failed.
  EXPECT_TRUE(bench.link.LoadedDriverId == kNoDriverId || bench.rig.programmer.driver());
  return result == FirmwareResult::kLoaded;
}

bool Download(Bench& bench) {
  const std::uint32_t address = bench.input.Scaled(12);
  Bytes bytes(1 + bench.input.Scaled(9));
  if (DownloadBuffer(bench.link, bench.mapping, address, bytes) != Transfer::kDone) return false;
  // Garbled data can still end in kDone, so the bytes are compared only when no download reply was
  // garbled.
  if (!bench.Garbled(protocol::kDownload)) {
    EXPECT_EQ(bytes, test::Slice(bench.rig.programmer.buffer(), address, bytes.size()));
  }
  return true;
}

// All bytes have one value, so a single write, a block and a fill can be checked against the same
// expected image.
bool Write(Bench& bench) {
  const int way = bench.input.Below(3);
  const std::uint32_t address = bench.input.Scaled(12);
  const Bytes bytes(way == 0 ? 1 : 1 + bench.input.Scaled(9), bench.input.Byte());
  const Bytes before = bench.rig.programmer.buffer();
  Bytes written = before;
  std::ranges::copy(bytes, written.begin() + address);

  const Transfer result =
      way == 0   ? WriteBufferByte(bench.link, bench.mapping, address, bytes[0])
      : way == 1 ? WriteBufferBlock(bench.link, bench.mapping, address, bytes)
                 : FillProgrammerBuffer(bench.link, bench.mapping, address, bytes.size(), bytes[0]);
  const Bytes& after = bench.rig.programmer.buffer();
  // A write is whole or absent. It may land and still report failure, as when its reply is lost,
  // but it may not report success with the buffer unchanged, unless the bytes were there before.
  EXPECT_TRUE(after == written || (after == before && result != Transfer::kDone));
  return result == Transfer::kDone;
}

bool ReadTable(Bench& bench) {
  EncryptionTable table{};
  const bool done = ReadEncryptionTable(bench.link, table) == Transfer::kDone;
  // The table starts as zeros, and a failed read has to leave it so.
  EXPECT_TRUE(done || table == EncryptionTable{}) << "half a table was kept";
  return done;
}

bool Operate(Bench& bench) {
  constexpr Worker kOperations[] = {ProgramDevice,   ReadDevice,       BlankCheckDevice,
                                    VerifyDevice,    EraseDevice,      SecureDevice,
                                    ProgramLockBit1, ProgramEncryption};
  MemoryJob job{bench.link, bench.mapping, bench.device, bench.program.workers, &bench};
  if (bench.input.Pick(kOperations)(job) != Status::kOk) return false;
  EXPECT_FALSE(bench.line.mishaps().failed_operation);
  // After a success the programmer's registers must hold the range that was asked for, or the work
  // was done elsewhere.
  const sim::Mapping range = bench.rig.programmer.registers().mapping();
  EXPECT_EQ(range.device_start, bench.mapping.DeviceStart);
  EXPECT_EQ(range.buffer_start, bench.mapping.BufferStart);
  EXPECT_EQ(range.length, DeviceSpan(bench.mapping));
  return true;
}

}  // namespace

void Fuzz(Input& input) {
  // Operate stands twice, which gives it two of the ten entries.
  constexpr bool (*kJobs[])(Bench&) = {Operate,  Identify, AskVersion, Sum,        SendMonitor,
                                       Download, Write,    ReadTable,  SendDriver, Operate};
  Bench bench(input, FreshRig());
  // The driver is sent only if the monitor has loaded. Both run before the first BeginJob and must
  // succeed whatever the input holds.
  EXPECT_TRUE(SendMonitor(bench) && SendDriver(bench));
  for (int jobs = 0; jobs < 12 && input.has_more(); ++jobs) {
    bench.line.BeginJob();
    // A failed job may have met any mishap, so only successes are checked below. What it left in
    // the link carries over to the next job.
    if (!input.Pick(kJobs)(bench)) continue;
    EXPECT_FALSE(bench.line.mishaps().refused_frame);
    EXPECT_EQ(bench.line.mishaps().unanswered, "");
  }
}

}  // namespace korvane::fuzz
