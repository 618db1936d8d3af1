// The framework's windows are tested in Alvern, the program that uses all of them as they are.
#pragma once

#include <gmock/gmock.h>

#include "framework/devices/program.h"
#include "framework/shell/mapping_dialog.h"
#include "tests/support/rig.h"
#include "tests/support/wire.h"

namespace korvane::test {

// An AMD 87C51 (4 K, two lock bits, 32 bytes of encryption) on a programmer of 128 K.
class AlvernFixture : public testing::Test {
 protected:
  AlvernFixture() { rig.Start(alvern::kDefinition, "AMD", "87C51"); }
  // A test takes the boxes that it expects.
  ~AlvernFixture() override { EXPECT_THAT(rig.boxes, testing::IsEmpty()); }

  void Choose(std::string_view manufacturer, std::string_view type) {
    rig.ChooseDevice(manufacturer, type);
    rig.Forget();
  }

  void PutInBuffer(std::size_t address, const Bytes& bytes) {
    std::ranges::copy(bytes, rig.programmer.buffer().data() + address);
  }
  Bytes InBuffer(std::size_t address, std::size_t count) {
    return Slice(rig.programmer.buffer(), address, count);
  }

  // Device start and end, buffer start and end, checksum and memory size.
  std::string MappingBox() const {
    std::string texts = rig.main_window().Text(kDeviceStartLine);
    for (const int id :
         {kDeviceEndLine, kBufferStartLine, kBufferEndLine, kChecksumText, kMemorySizeText}) {
      texts += " " + rig.main_window().Text(id);
    }
    return texts;
  }

  Window OpenEditor() {
    rig.main_window().Click(kEdit);
    rig.line.ClearTranscript();
    return Rig::Popup("Editor");
  }

  Path Here(std::string_view name) const { return rig.host.places.current_directory / name; }

  Rig rig{sim::Memory::k128K};
};

// What follows every transfer while the whole of a 4 K device is mapped.
inline std::string Whole4K() { return Mapping(0, 0, {0x00, 0x10, 0x01}); }
inline std::string Checksum4K() { return Frame('S', {0, 0, 0, 0x00, 0x10, 0x01}) + Zeros(1); }

inline std::string WriteTable(const std::string& table) {
  return Frame('Y', {0x01, 0x00, 0xFF, 0x00, 0x01}) + table;
}

}  // namespace korvane::test
