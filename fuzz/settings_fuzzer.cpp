// Any program's settings file. Whatever it holds, the port, the rate and the type exist, and the
// file that is written at the exit brings them back at the next start.
#include "framework/shell/settings.h"
#include "fuzz/support/programs.h"
#include "simulator/simulated_line.h"

namespace korvane::fuzz {
namespace {

template <typename Record>
std::string ReadAndWrite(std::string_view text, DeviceTable<Record> devices, LinkState link) {
  DeviceSelection selection = MakeSelection(devices);
  ParseSettings(text, link, selection);

  EXPECT_LT(static_cast<std::size_t>(link.ComPortIndex), link.ComPortPresent.size());
  EXPECT_LT(static_cast<std::size_t>(link.BaudRateIndex), protocol::BaudRateTable.size());
  EXPECT_LT(selection.SelectedManufacturer, devices.size());
  // A manufacturer without types has a placeholder.
  EXPECT_LT(selection.selected().SelectedType,
            std::max<std::size_t>(devices[selection.SelectedManufacturer].TypeCount, 1));
  return FormatSettings(link, selection);
}

}  // namespace

void Fuzz(Input& input) {
  static sim::Programmer programmer;
  sim::VirtualClock clock;
  sim::SimulatedLine line(programmer, clock);
  WithAnyProgram(input, [&](const auto& program) {
    const std::string written =
        ReadAndWrite(input.ConsumeRemainingBytesAsString(), program.devices, {line, clock});
    EXPECT_EQ(ReadAndWrite(written, program.devices, {line, clock}), written);
  });
}

}  // namespace korvane::fuzz
