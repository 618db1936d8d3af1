// Anything in the fuse editor, in each program's manner, while the type changes under it. The caret
// stays on a cell, the rows show the fuse map, and a key changes only the fuse under the caret.
#include "fuzz/support/editors.h"
#include "fuzz/support/programs.h"
#include "fuzz/support/shared_rig.h"
#include "logic/common/fuse_editor.h"

namespace korvane::fuzz {
namespace {

using logic::Cells;

void ExpectFuseScreen(test::Window editor, const Cells& cells) {
  for (const ShownRow& row : ShownRows(editor, 10)) {
    // A short last row may lie wholly to the left of what is shown.
    if (row.text.empty()) continue;
    const Cells wanted = test::Slice(cells, row.label + row.first_column, row.text.size());
    EXPECT_EQ(row.text, test::ToText(wanted));
  }
}

}  // namespace

void Fuzz(Input& input) {
  test::Rig& rig = FreshRig();
  ui::MainWindow owner(rig.host.desktop, {}, {});
  owner.Show();
  const auto& program = PickProgram<logic::LogicProgram>(input);
  logic::FuseEditor editor(rig.host, program.editor, {.changed = [] {}});

  const logic::Geometry* geometry = nullptr;
  Cells fuses;
  Cells wanted;  // in the physical layout
  const auto change_type = [&] {
    geometry = &PickType(input, program.devices).device->geometry;
    fuses = test::RandomBytes(FuseCount(*geometry));
    for (std::uint8_t& fuse : fuses) fuse = '0' + fuse % 2;
    wanted = ExpandFuseMap(fuses, *geometry);
    editor.SetFuses(fuses, *geometry);
  };
  change_type();
  editor.Open();
  const test::Window window = test::Rig::Popup("Editor");

  for (int actions = 0; actions < kMostEditorActions && input.has_more(); ++actions) {
    const auto [row, column] = FindCaret(window, 10);
    std::uint8_t& cell = wanted.at(row + column);
    const int action = input.Below(64);
    if (action < 44) {
      MoveAbout(input, window);
    } else if (action < 60) {
      const std::uint8_t character = PickCharacter(input, "01\b\t");
      if ((character == '0' || character == '1') && cell != logic::kNoFuse) cell = character;
      TypeCharacter(window, character);
      EXPECT_TRUE(ExpandFuseMap(fuses, *geometry) == wanted);
    } else if (action < 62) {
      change_type();
    } else if (action == 62) {
      editor.GoToFirstFuse();
    } else {
      editor.Close();
      editor.Open();
    }
    ExpectFuseScreen(window, wanted);
  }
  EXPECT_TRUE(ExpandFuseMap(fuses, *geometry) == wanted);
}

}  // namespace korvane::fuzz
