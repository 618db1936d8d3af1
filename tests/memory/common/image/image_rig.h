// Gorvath, set up for a chip of 512 bytes.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "framework/shell/save_dialog.h"
#include "memory/gorvath/program.h"
#include "tests/support/rig.h"
#include "tests/support/wire.h"

namespace korvane::test {

class ImageTest : public testing::Test {
 protected:
  static constexpr std::size_t kChipSize = 0x200;
  static constexpr const char* kFetchFailed = "DOWNLOAD RS232 ERROR!: Error message";

  ImageTest() { rig.Start(memory::gorvath::kDefinition, "ZILOG", "Z86E02"); }

  void SetProgrammerBytes(const Bytes& bytes) {
    std::ranges::copy(bytes, rig.programmer.buffer().begin());
  }
  Bytes ProgrammerBytes() { return Slice(rig.programmer.buffer(), 0, kChipSize); }

  // Types a range into the save dialog.
  static Rig::Script Range(const char* start, const char* end) {
    return [=](Window box) {
      box.Enter(kSaveStartField, start);
      box.Enter(kSaveEndField, end);
    };
  }

  // A range of the image, as a save gives it.
  Bytes Saved(const char* start = "0", const char* end = "1FF") {
    const Path path = rig.host.places.current_directory / "saved.bin";
    std::filesystem::remove(path);
    rig.SaveData(path, Range(start, end));
    return ToBytes(ReadFile(path));
  }

  Window Edit() {
    rig.main_window().Click(kEdit);
    return Rig::Popup("Editor");
  }

  Rig rig;
  const Bytes data = RandomBytes(kChipSize);
};

}  // namespace korvane::test
