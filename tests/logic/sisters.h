// What the tests of Nessel, Orrin and Orrin's sisters share.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <string_view>

#include "framework/operations/operation_box.h"
#include "logic/ambrel/program.h"
#include "logic/bessin/program.h"
#include "logic/calmet/program.h"
#include "logic/nessel/program.h"
#include "logic/orrin/program.h"
#include "logic/qualen/program.h"
#include "logic/rastel/program.h"
#include "logic/sorvin/program.h"
#include "logic/tulvar/program.h"
#include "logic/ursel/program.h"
#include "logic/vandry/program.h"
#include "logic/yarrel/program.h"
#include "logic/zorvel/program.h"
#include "tests/support/fuses.h"
#include "tests/support/rig.h"
#include "tests/support/wire.h"

namespace korvane::test::sisters {

using namespace logic;  // NOLINT(google-build-using-namespace): for the programs' names
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

inline constexpr int kMessages = kMessageArea;
// Error texts and counted numbers share one field, so a test reads either of them here.
inline constexpr int kErrorField = kCounter;

inline std::string ShownChecksum(const Rig& rig) { return rig.main_window().Text(kChecksumText); }

inline void LoadFuses(Rig& rig, std::string_view fuses) {
  rig.RunFileCommand(kLoad, rig.MakeFile("design.jed", JedecText(fuses)));
}

inline SavedJedec SaveFuses(Rig& rig) {
  const Path path = rig.host.places.current_directory / "saved.jed";
  // Removes an earlier result first, so that a save that writes nothing cannot pass off the old
  // file as its own. A file that is not there is no error.
  std::filesystem::remove(path);
  rig.RunFileCommand(kSave, path);
  return ParseSavedJedec(ReadFile(path));
}

inline std::string BufferedFuses(const Rig& rig, std::size_t count) {
  return ToText(Slice(rig.programmer.buffer(), 0, count));
}

inline Path FirmwarePath(const Rig& rig, std::string_view name) {
  return rig.host.places.program_directory / name;
}

// Takes the name without ".bin". The parsed file is compared with what the programmer holds, and a
// file that does not parse gives false before any comparison.
inline bool HoldsDriverFile(const Rig& rig, const std::string& name) {
  const auto driver = sim::ParseDriverFile(ReadFile(FirmwarePath(rig, name + ".bin")));
  return driver && rig.programmer.driver() == driver;
}

inline Window OpenEditor(Rig& rig) {
  rig.main_window().Click(kEdit);
  return Rig::Popup("Editor");
}

// Pages through the editor. The key of a row is the number in its label.
inline std::map<int, std::string> EditorRows(const Window& editor) {
  std::map<int, std::string> rows;
  editor.Press("Home");
  // Starts at 1 so that the loop is entered while the map is still empty. It stops at the first
  // page that adds no new row; rows seen twice just overwrite themselves.
  for (std::size_t known = 1; known != rows.size(); editor.Press("PgDown")) {
    known = rows.size();
    const Lines lines = editor.Cells();
    for (std::size_t i = 1; i < lines.size(); ++i) rows[std::stoi(lines[i])] = lines[i].substr(8);
  }
  editor.Press("Home");
  return rows;
}

inline std::string AboutDriver(Rig& rig) {
  std::string banner;
  // The text is copied out while the box is still open.
  rig.Open(kAbout, [&](Window box) { banner = box.Text(kDriverText); });
  return banner;
}

inline void PassIoSetup(Rig& rig) {
  rig.Open(kIoSetup, [](Window box) {
    box.Click(ui::kOk);
    // The dialog stays open after OK, so the result can be read in it.
    EXPECT_EQ(box.Text(kStatusText), "EXIST");
  });
}

}  // namespace korvane::test::sisters
