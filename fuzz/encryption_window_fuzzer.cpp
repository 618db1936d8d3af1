// Anything in Alvern's encryption window, while the type changes under it. The caret stays on a
// byte of the type's table, a key changes only that byte, and closing sends what was shown.
#include "framework/devices/program.h"
#include "framework/shell/memory_shell.h"
#include "fuzz/support/editors.h"
#include "fuzz/support/shared_rig.h"

namespace korvane::fuzz {
namespace {

// As OK in the device dialog does, which is too slow to open this often.
void ChangeType(Input& input, MemoryShell& shell) {
  DeviceSelection& selection = shell.selection;
  selection.SelectedManufacturer = input.Below(selection.manufacturers.size());
  auto& manufacturer = selection.manufacturers[selection.SelectedManufacturer];
  manufacturer.SelectedType = input.Below(manufacturer.type_names.size());
  shell.program.roles.ApplyChosenDevice(shell);
}

}  // namespace

void Fuzz(Input& input) {
  test::Rig& rig = FreshRig();
  rig.Start(alvern::kDefinition);
  auto& shell = static_cast<MemoryShell&>(*rig.shell);
  test::Bytes table(256, 0xFF);
  std::span<std::uint8_t> shown;

  for (int actions = 0; actions < kMostEditorActions && input.has_more(); ++actions) {
    const int action = input.Below(64);
    if (shown.empty() || action == 63) {
      ChangeType(input, shell);
      std::ranges::fill(table, 0xFF);
      shown = {table.data(), static_cast<std::size_t>(shell.device().traits.EncryptionLength)};
    } else if (test::Rig::CountPopups("Encryption") == 0) {
      rig.main_window().Click(kEncryption);
    } else if (action < 40) {
      MoveAbout(input, test::Rig::Popup("Encryption"));
    } else if (action < 61) {
      TypeHex(input, test::Rig::Popup("Encryption"), shown);
    } else {
      test::Rig::Popup("Encryption").Press("Esc");
      EXPECT_EQ(rig.programmer.encryption_table(), table);
    }

    if (test::Rig::CountPopups("Encryption") != 0) {
      EXPECT_FALSE(shown.empty()) << "this type has no table";
      ExpectHexScreen(test::Rig::Popup("Encryption"), shown);
    }
    EXPECT_EQ(rig.boxes, test::Lines{});
  }
}

}  // namespace korvane::fuzz
