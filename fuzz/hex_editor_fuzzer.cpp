// Anything in the buffer editor, in each program's manner, while the buffer changes its size and
// its transfers fail. The caret stays on a byte, the rows show what the buffer holds, a key changes
// only the byte under the caret, and a change that was lost has had a box.
#include "framework/editor/hex_editor.h"
#include "fuzz/support/editors.h"
#include "fuzz/support/programs.h"
#include "fuzz/support/shared_rig.h"

namespace korvane::fuzz {
namespace {

// The real sizes are 128 K and 512 K, and 0 offline. Small ones bring the end within reach.
test::Bytes PickContents(Input& input) {
  static const test::Bytes kContents = test::RandomBytes(16 * 1024);
  return test::Slice(kContents, 0, kBytesPerRow * input.Scaled(10));
}

class ShakyBuffer final : public Buffer {
 public:
  [[nodiscard]] std::uint32_t size() const override { return contents.size(); }

  Transfer Read(std::uint32_t address, std::span<std::uint8_t> bytes) override {
    EXPECT_FALSE(bytes.empty());
    if (Fails()) return Transfer::kDownloadFailed;
    for (std::uint8_t& byte : bytes) byte = address < size() ? contents[address++] : 0;
    return Transfer::kDone;
  }

  Transfer Write(std::uint32_t /*address*/, ByteView /*bytes*/) override {
    ADD_FAILURE() << "a key changes one byte";
    return Transfer::kUploadFailed;
  }

  Transfer WriteByte(std::uint32_t address, std::uint8_t byte) override {
    if (Fails()) return Transfer::kUploadFailed;
    contents.at(address) = byte;
    return Transfer::kDone;
  }

  test::Bytes contents;
  unsigned failures_to_come = 0;  // a bit for each transfer, from the lowest up
  bool has_failed = false;        // since all the rows were last fetched

 private:
  bool Fails() {
    const bool fails = (std::exchange(failures_to_come, failures_to_come >> 1) & 1) != 0;
    has_failed |= fails;
    return fails;
  }
};

}  // namespace

void Fuzz(Input& input) {
  test::Rig& rig = FreshRig();
  ui::MainWindow owner(rig.host.desktop, {}, {});
  owner.Show();
  ShakyBuffer buffer;
  test::Bytes wanted = buffer.contents = PickContents(input);
  const EditorManner& manner = PickProgram<MemoryProgram>(input).editor;
  HexEditor editor(rig.host.desktop, manner);
  editor.Open(buffer, {});
  const test::Window window = test::Rig::Popup("Editor");

  for (int actions = 0; actions < kMostEditorActions && input.has_more(); ++actions) {
    const int action = input.Below(64);
    if (action < 40) {
      MoveAbout(input, window);
    } else if (action < 59) {
      const test::Bytes before = wanted;
      TypeHex(input, window, wanted);
      if (!rig.boxes.empty() && buffer.contents == before) wanted = before;
    } else if (action < 61 && !wanted.empty()) {
      editor.JumpTo(input.Below(wanted.size()));
      buffer.has_failed = false;
      editor.Refetch();
    } else if (action == 61) {
      buffer.failures_to_come = input.Below(8);
    } else {
      if (input.ConsumeBool()) wanted = buffer.contents = PickContents(input);
      buffer.has_failed = false;
      if (action == 62) editor.Close();
      editor.is_open() ? editor.Refetch() : editor.Open(buffer, {});
    }
    rig.boxes.clear();
    EXPECT_TRUE(buffer.contents == wanted);
    ExpectHexScreen(window, wanted, {.unknown_bytes = buffer.has_failed});
  }
}

}  // namespace korvane::fuzz
