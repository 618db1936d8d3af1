// Mordane on the simulated programmer. The tests of the edition's shared code run it too.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "logic/mordane/program.h"
#include "tests/support/fuses.h"
#include "tests/support/rig.h"
#include "tests/support/wire.h"

namespace korvane::test {

// Two types of 2916 fuses: the first travels as a byte for each, the second as an image.
inline constexpr std::string_view kUnpackedType = "EP320IDC";
inline constexpr std::string_view kPackedType = "EP220";
inline constexpr int kSmallFuseCount = 2916;

inline constexpr const char* kDownloadBox = "DOWNLOAD: RS232 ERROR !";
inline constexpr const char* kUploadBox = "UPLOAD: RS232 ERROR !";

class MordaneRig : public Rig {
 public:
  MordaneRig() = default;
  explicit MordaneRig(std::string_view altera_type) {
    Start(logic::mordane::kDefinition, "ALTERA", altera_type);
  }

  void StartOffline() {
    line.faults.silence_after_bytes = 0;
    Start(logic::mordane::kDefinition);
  }

  void GoOnLine() {
    line.LiftFaults();
    Open(kIoSetup, [](Window box) { box.Click(ui::kOk); });
  }

  void LoadFuses(std::string_view fuses) {
    RunFileCommand(kLoad, MakeFile("design.jed", JedecText(fuses)));
  }

  // Loads random fuses, forgets the traffic, and returns them.
  std::string LoadRandomFuses(int count = kSmallFuseCount, unsigned seed = 1) {
    std::string fuses = RandomFuses(count, seed);
    LoadFuses(fuses);
    Forget();
    return fuses;
  }

  [[nodiscard]] Path SavedPath() const { return host.places.current_directory / "saved.jed"; }

  SavedJedec Save() {
    std::filesystem::remove(SavedPath());
    RunFileCommand(kSave, SavedPath());
    return ParseSavedJedec(ReadFile(SavedPath()));
  }

  Window OpenEditor() const {
    main_window().Click(kEdit);
    return Popup("Editor");
  }

  [[nodiscard]] std::string ShownChecksum() const { return main_window().Text(kChecksumText); }

  [[nodiscard]] std::string BufferText(int count = kSmallFuseCount) const {
    return ToText(Slice(programmer.buffer(), 0, count));
  }
  void PutInBuffer(std::string_view text) { std::ranges::copy(text, programmer.buffer().begin()); }
};

}  // namespace korvane::test
