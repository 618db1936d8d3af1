// The editor on the image, and its tools.
#include <functional>
#include <map>
#include <vector>

#include "framework/editor/tool_controls.h"
#include "tests/memory/common/image/image_rig.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Drives the editor popup by keys, scrolling and tool dialogs, and checks its cells, the bytes on
// the simulated line and what a save returns. EditText fills the programmer's buffer and opens the
// editor, whose fetch copies those bytes into the image. UseTool then works on the open editor and
// changes or searches the image alone; leaving the editor uploads the image. An image that missed
// its fetch is the exception: it goes out only if something was typed into it.
constexpr int kStart = kStartField;
constexpr int kEnd = kEndField;
constexpr int kDestination = kDestinationField;
constexpr int kData = kDataField;

class ImageEditor : public ImageTest {
 protected:
  // Returns the matches of a search.
  Lines UseTool(int tool, const std::map<int, std::string_view>& fields) {
    Lines matches;
    rig.Open(Rig::Popup("Editor"), tool, [&](Window box) {
      for (const auto& [id, text] : fields) box.Enter(id, text);
      box.Click(ui::kOk);
      // A tool that closes its dialog on OK leaves the result empty; a search keeps its dialog
      // open, so its list can still be read here.
      if (box.IsOpen()) matches = box.Items(kMatchList);
    });
    return matches;
  }

  Window EditText(std::string_view text) {
    Bytes bytes = ToBytes(text);
    // The zeros that fill the chip's 512 bytes matter: sums and frames below count on them.
    bytes.resize(kChipSize);
    SetProgrammerBytes(bytes);
    return Edit();
  }

  // The link goes dead in the middle of the next download.
  void BreakNextFetch() {
    // The hook waits for the command, so earlier traffic passes; 0x100 bytes are half of the chip.
    rig.line.on_send = [this](std::size_t) {
      if (rig.line.sent().ends_with("ATD")) rig.line.faults.silence_after_bytes = 0x100;
    };
  }
  void MendLink() {
    // A hook left in place would silence the line again at the next download.
    rig.line.on_send = nullptr;
    rig.line.LiftFaults();
  }
};

TEST_F(ImageEditor, EditsReachTheProgrammerOnlyAtExit) {
  const Window editor = EditText("\x01\x02");
  EXPECT_EQ(rig.TakeSent(), Frame('D') + Zeros(kChipSize));

  editor.Type("7F");
  rig.main_window().Click(kEdit);
  EXPECT_EQ(Rig::CountPopups("Editor"), 1);
  EXPECT_EQ(rig.TakeSent(), "");
  // The sum is still 01 + 02 = 0003, since the programmer has not seen the 7F. After the exit it
  // is 7F + 02 = 0081.
  editor.Click(kCalcSum);
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("Check Sum: CheckSum = 0003"));

  rig.Forget();
  editor.Click(kEditorExit);
  // Of the 511 zeros, 510 are the rest of the chip's bytes and one closes the upload.
  EXPECT_THAT(rig.TakeSent(), StartsWith(Frame('U', {0x7F, 0x02}) + Zeros(kChipSize - 1) + "ATS"));
  EXPECT_EQ(rig.main_window().Text(kChecksumText), "0081");
}

TEST_F(ImageEditor, HasKeysAndScrollingOfItsOwn) {
  const Window editor = EditText("");
  const auto caret = [&] { return std::pair(editor.Caret().column, editor.Caret().line); };
  EXPECT_FALSE(editor.Has(kJump));

  editor.Press("Right");
  editor.Press("Right");
  editor.Press("Backspace");
  EXPECT_EQ(caret(), std::pair(9, 1));

  // Esc is data here: the first byte becomes 1B, its character code, and the window stays open.
  editor.Press("Esc");
  editor.Press("Tab");
  editor.Press("Esc");
  ASSERT_TRUE(editor.IsOpen());
  EXPECT_THAT(editor.Cells()[1], StartsWith("000000  1B 00"));

  editor.Press("Down");
  editor.ResizeToCells({40, 10});
  EXPECT_EQ(caret(), std::pair(8, 1));
  editor.Scroll(ui::Axis::kHorizontal, ui::Scroll::kPageForward);
  EXPECT_THAT(editor.Cells()[1], StartsWith("000000  1B"));
  // Two columns on, the digits of 1B are gone while the address stays, so the row goes on with a
  // blank and 00.
  editor.Scroll(ui::Axis::kHorizontal, ui::Scroll::kThumb, 2);
  EXPECT_THAT(editor.Cells()[1], StartsWith("000000   00"));

  editor.Press("End");
  EXPECT_THAT(editor.Cells().back(), StartsWith("01FFF0"));
  editor.CloseByFrame();
  EXPECT_THAT(Edit().Cells()[1], StartsWith("000000  1B"));
}

// The view may begin on the blank after a byte; a digit typed then goes to the next byte, whatever
// came before it.
TEST_F(ImageEditor, TypesOnADigitWhereverTheViewBegins) {
  const std::function<void(Window)> kThumb = [](Window editor) {
    editor.Scroll(ui::Axis::kHorizontal, ui::Scroll::kThumb, 2);
  };
  const std::function<void(Window)> kResize = [](Window editor) {
    editor.ResizeToCells({8 + 24, 12});
  };
  // Both orders must end with the view on the blank after AB, so that the 7 turns CD into 7D.
  const std::vector<std::function<void(Window)>> kOrders[] = {{kThumb, kResize}, {kResize, kThumb}};
  for (const auto& order : kOrders) {
    const Window editor = EditText("\xAB\xCD");
    editor.ResizeToCells({8 + 20, 11});
    for (const auto& action : order) action(editor);
    editor.Type("7");
    EXPECT_THAT(editor.Cells().at(1), StartsWith("000000   7D")) << order.size();
    editor.Click(kEditorExit);
  }
}

TEST_F(ImageEditor, AReadRefreshesIt) {
  const Window editor = EditText("");
  rig.programmer.InsertChip(Bytes(kChipSize, 0x5A));
  rig.Run(kRead);
  EXPECT_THAT(editor.Cells()[1], StartsWith("000000  5A 5A"));
}

TEST_F(ImageEditor, ADumpThatCouldNotBeFetchedIsNotOverwritten) {
  const Window editor = EditText("old");
  rig.programmer.InsertChip(data);
  BreakNextFetch();
  EXPECT_THAT(rig.Run(kRead), ElementsAre("Read Error!"));
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre(kFetchFailed));
  EXPECT_EQ(rig.programmer.pass_count(), 0);
  MendLink();
  // The programmer's buffer now holds the chip's data but the image still holds the old text. An
  // upload at this exit would destroy the only good copy.
  editor.Click(kEditorExit);
  EXPECT_EQ(ProgrammerBytes(), data);

  BreakNextFetch();
  EXPECT_THAT(Edit().Cells()[1], HasSubstr("old"));
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre(kFetchFailed));
  MendLink();
  editor.Click(kEditorExit);
  EXPECT_EQ(ProgrammerBytes(), data);

  Edit();
  EXPECT_EQ(Saved(), data);
}

TEST_F(ImageEditor, WhatIsTypedSurvivesFailedTransfers) {
  rig.line.faults.silence_after_bytes = 0;
  const Window editor = Edit();
  editor.Type("42");
  editor.Click(kEditorExit);
  EXPECT_THAT(rig.TakeBoxes(),
              ElementsAre(kFetchFailed, "UPLOAD RS232 ERROR: Error message NO. 1"));
  EXPECT_FALSE(editor.IsOpen());

  MendLink();
  // Reopening must not fetch over the unsent 42, or there would be nothing left to send.
  Edit().Click(kEditorExit);
  EXPECT_EQ(rig.programmer.buffer()[0], 0x42);
}

TEST_F(ImageEditor, EndingTheProgramSendsNoEdits) {
  Edit().Type("42");
  rig.main_window().CloseByFrame();
  EXPECT_THAT(rig.TakeSent(), Not(HasSubstr("ATU")));
  EXPECT_EQ(Rig::CountPopups("Editor"), 0);
}

TEST_F(ImageEditor, ToolsChangeTheImageAndStopAtItsEnd) {
  const Window editor = EditText("ABCDEFGH");
  rig.Forget();

  // Source 0 to 3 and destination 2 to 5 overlap. ABCD arrives whole, giving ABABCDGH; a plain
  // forward copy would repeat AB. The swap then turns 48 at address 7 into 84, and the last two
  // calls change nothing.
  UseTool(kMove, {{kEnd, "3"}, {kDestination, "2"}});
  UseTool(kSwap, {{kStart, "7"}, {kEnd, "7"}});
  UseTool(kFill, {{kStart, "1"}, {kEnd, "0"}});
  UseTool(kMove, {{kDestination, "FFFFFF"}});
  EXPECT_THAT(editor.Cells()[1], StartsWith("000000  41 42 41 42 43 44 47 84-00"));

  // Addresses past the end count as 1FFFF and empty data as FF. The first fill therefore covers
  // 1FFFB to 1FFFF, and the second puts 11 in the last byte alone.
  UseTool(kFill, {{kStart, "1FFFB"}, {kEnd, "FFFFFF"}, {kData, ""}});
  UseTool(kFill, {{kStart, "FFFFFF"}, {kEnd, ""}, {kData, "11"}});
  EXPECT_THAT(Saved("1FFFA", "1FFFF"), ElementsAre(0, 0xFF, 0xFF, 0xFF, 0xFF, 0x11));
  UseTool(kMove, {{kDestination, "1FFFE"}});
  EXPECT_THAT(Saved("1FFFD", "1FFFF"), ElementsAre(0xFF, 'A', 'B'));

  EXPECT_EQ(rig.TakeSent(), "");
  EXPECT_THAT(rig.boxes, IsEmpty());
}

TEST_F(ImageEditor, SearchesTryEveryPositionInTheRange) {
  EditText("ABAAAB");
  const struct {
    int tool;
    std::string_view start, end, text;
    Lines matches;
  } cases[] = {
      {kSearchAscii, "0", "4", "ab", {"000000", "000004"}},
      {kSearchAscii, "0", "3", "AB", {"000000"}},
      {kSearchAscii, "", "", "AA", {"000002", "000003"}},
      {kSearchAscii, "2", "0", "A", {"000002"}},
      {kSearchAscii, "", "", "", {}},
      {kSearchBinary, "", "", "4200", {"000005"}},
      {kSearchBinary, "", "", "414", {}},
      {kSearchBinary, "1FFFD", "FFFFFF", "0000", {"01FFFD", "01FFFE"}},
  };
  // The range limits where a match begins, not where it ends: "ab" is found at 4 with end 4,
  // though its B lies at 5. Matches may overlap, as AA at 2 and 3 does, and an end below the start
  // leaves the start alone. No match may run past the image, so 0000 is last found at 1FFFE.
  for (const auto& c : cases) {
    EXPECT_EQ(UseTool(c.tool, {{kStart, c.start}, {kEnd, c.end}, {kData, c.text}}), c.matches)
        << c.text << " from " << c.start << " to " << c.end;
  }
  EXPECT_THAT(rig.boxes, IsEmpty());
}

}  // namespace
}  // namespace korvane::test
