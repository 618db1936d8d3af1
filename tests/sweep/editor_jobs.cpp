// The jobs in the hex editors, in the fuse editor, and in the other windows that edit what the
// programmer holds: the encryption table and a PIC's configuration.
#include <algorithm>

#include "framework/devices/encryption_window.h"
#include "framework/editor/hex_editor.h"
#include "framework/editor/tool_controls.h"
#include "framework/shell/encryption_table.h"
#include "logic/common/fuse_editor.h"
#include "memory/brusk/config_dialog.h"
#include "memory/brusk/program.h"
#include "memory/common/image/encrypt_box.h"
#include "tests/sweep/sweep.h"

namespace korvane::test::sweep {
namespace {

using Subjects = std::vector<const Subject*>;

constexpr std::string_view kEditor = "Editor";
// Row 0 of the cells is a heading, and the first eight columns of a row belong to its address.
constexpr ui::Cell kFirstCell{8, 1};

std::string HexOf(const Bytes& bytes) {
  std::string digits;
  for (const std::uint8_t byte : bytes) digits += Hex(byte, 2);
  return digits;
}

// The digits of a row of bytes, without what stands between them.
std::string DigitsIn(std::string_view row) {
  std::string digits;
  // A byte takes three columns, so byte 15 starts at column 45; a row shorter than that makes
  // substr throw.
  for (std::size_t i = 0; i < 16; ++i) digits += row.substr(3 * i, 2);
  return digits;
}

// stoul stops at the first character that is no hex digit, so a whole editor row can be passed as
// it is.
std::size_t AddressOf(const std::string& row) { return std::stoul(row, nullptr, 16); }

// Whether the editor shows what the programmer holds, as far as `end`.
bool ShowsTheBuffer(const Bench& b, std::size_t end = SIZE_MAX) {
  const Lines rows = Rig::Popup(kEditor).Cells();
  const std::string fuses = b.type().is_logic() ? b.FusesOf(b.MappedBuffer()) : "";
  const auto is_true = [&](const std::string& row) {
    const std::string cells = row.substr(kFirstCell.column);
    // Fuse rows start with a decimal fuse number, hex rows with a hex address. The prefix test
    // lets a row show fewer fuses than are left.
    if (b.type().is_logic()) return fuses.substr(std::stoul(row)).starts_with(cells);
    // Rows at or past the end are accepted without a look at their bytes.
    return AddressOf(row) >= end ||
           DigitsIn(cells) == HexOf(Slice(b.buffer(), {AddressOf(row), 16}));
  };
  // The heading is skipped. The size is checked because all_of holds for an empty range, so an
  // editor without data rows would pass.
  return rows.size() > 1 && std::all_of(rows.begin() + 1, rows.end(), is_true);
}

bool IsUpToDate(const Bench& b) {
  // Beyond the rows, the registers must hold the main window's mapping, so a fetch that leaves its
  // own addresses there is caught. Logic types are spared this check.
  return ShowsTheBuffer(b) && (b.type().is_logic() || b.RegistersHoldTheMapping());
}

// Two rows keep short the fetch that follows every change.
void OpenEditor(Bench& b) {
  // An editor that is already open is left as it is, with its size and scroll position.
  if (Rig::CountPopups(kEditor) == 0) b.OpenPopup(kEdit, kEditor).ResizeToCells({80, 3});
}

// Types the opposite of the first byte, or of the first fuse.
void ChangeTheFirstCell(Bench& b) {
  const Window editor = Rig::Popup(kEditor);
  const bool logic = b.type().is_logic();
  b.wanted = b.MappedBuffer();
  // The flip has to change what is shown: 01h turns the character '0' into '1', 80h is where a
  // packed design keeps fuse 0, and FFh turns a byte of 3Ch into C3h.
  b.wanted[0] ^= b.type().cells == Cells::kFuses ? 0x01 : logic ? 0x80 : 0xFF;
  editor.ClickCell(kFirstCell);
  // A fuse editor takes one character for a cell, a hex editor two digits.
  editor.Type(logic ? b.FusesOf(b.wanted).substr(0, 1) : Hex(b.wanted[0], 2));
}

bool HoldsWhatIsWanted(const Bench& b) { return b.MappedBuffer() == b.wanted; }

Job Open(Subjects subjects, std::size_t end = SIZE_MAX) {
  // Closing first makes the act a real opening, with a fetch, even if an earlier job has left the
  // editor open.
  return {.name = "Open",
          .subjects = std::move(subjects),
          .prepare = [](Bench&) { Bench::ClosePopup(kEditor); },
          .act = [](Bench& b) { b.OpenPopup(kEdit, kEditor); },
          .right = [end](Bench& b) { return ShowsTheBuffer(b, end); },
          .may_change = {.annex = true}};  // by the upload of an editor that closes
}

// The argument rows is how far the top should move: with the two data rows of OpenEditor, a line
// leads to 10h and a page to 20h.
Job Scroll(std::string name, Subjects subjects, ui::Scroll action, std::size_t rows) {
  const auto top = [] { return AddressOf(Rig::Popup(kEditor).Cells().at(1)); };
  return {.name = std::move(name),
          .subjects = std::move(subjects),
          .prepare =
              [](Bench& b) {
                OpenEditor(b);
                // The expected top is counted from address 0, and an editor left open may stand
                // elsewhere.
                Rig::Popup(kEditor).Press("Home");
              },
          .act = [=](Bench&) { Rig::Popup(kEditor).Scroll(ui::Axis::kVertical, action); },
          .right = [=](Bench& b) { return top() == 16 * rows && IsUpToDate(b); }};
}

Job TypeAByte(Subjects subjects) {
  return {.name = "Type",
          .subjects = std::move(subjects),
          .prepare = OpenEditor,
          .act = ChangeTheFirstCell,
          .right = [](Bench& b) { return HoldsWhatIsWanted(b) && IsUpToDate(b); },
          .may_change = {.bytes = {0, 1}}};
}

// `exit` is the id of the editor's own Exit command.
Job Close(Subjects subjects, int exit) {
  return {.name = "Close",
          .subjects = std::move(subjects),
          .prepare =
              [](Bench& b) {
                OpenEditor(b);
                // Typing belongs to the preparation, so the act is the exit alone, and the typed
                // change must outlast it.
                ChangeTheFirstCell(b);
              },
          .act = [exit](Bench&) { Rig::Popup(kEditor).Click(exit); },
          .right = HoldsWhatIsWanted,
          .sums = true,
          .may_change = {.mapped_bytes = true}};
}

// An open editor fetches again after a read.
Job ReadUnderTheEditor(Subjects subjects) {
  return {.name = "ReadUnderTheEditor",
          .subjects = std::move(subjects),
          .prepare =
              [](Bench& b) {
                OpenEditor(b);
                // The chip gets a design of its own, so that an editor which kept its old rows
                // would no longer match the buffer after the read.
                b.rig.programmer.InsertChip(b.Design());
              },
          .act = [](Bench& b) { b.Operate(kRead); },
          .right = [](Bench& b) { return b.MappedBuffer() == b.MappedChip() && ShowsTheBuffer(b); },
          .sums = true,
          .may_change = {.mapped_bytes = true}};
}

// The tools work on these bytes.
constexpr Extent kToolRange{0x10, 12};
// This overlaps the source, 10h to 1Bh, as it runs from 18h to 23h. A plain copy from the start
// upwards would read bytes it had already overwritten.
constexpr Extent kMoveTarget{0x18, 12};

// Taken from the snapshot, because the live buffer holds the tool's result by the time it is
// judged.
Bytes OldBytes(const Bench& b) { return Slice(b.before.buffer(), kToolRange); }

// `use` is given the dialog with the range filled in.
Job Tool(std::string name, Subjects subjects, int command,
         const std::function<void(Bench&, Window)>& use, const std::function<bool(Bench&)>& right,
         Extent changes = {}) {
  // The act opens the tool from the editor, fills in the range and leaves the rest to the given
  // function. Besides the tool's own check, the editor and the registers must be up to date
  // afterwards.
  return {.name = std::move(name),
          .subjects = std::move(subjects),
          .prepare = OpenEditor,
          .act =
              [=](Bench& b) {
                b.rig.Open(Rig::Popup(kEditor), command, [&](Window box) {
                  box.Enter(kStartField, Hex(kToolRange.start));
                  // Not every tool has an end field. The end is inclusive: 10h + 12 - 1 is 1Bh.
                  if (box.Has(kEndField))
                    box.Enter(kEndField, Hex(kToolRange.start + kToolRange.count - 1));
                  use(b, box);
                });
              },
          .right = [=](Bench& b) { return right(b) && IsUpToDate(b); },
          .may_change = {.bytes = changes}};
}

void PressOk(Bench& /*b*/, Window box) { box.Click(ui::kOk); }

Job Fill(Subjects subjects) {
  // One more than the first old byte, with FFh wrapping to 00h, so the fill cannot leave that byte
  // as it was. Both the act and the check work it out from the snapshot and so agree.
  const auto value = [](const Bench& b) { return static_cast<std::uint8_t>(OldBytes(b)[0] + 1); };
  return Tool(
      "Fill", std::move(subjects), kFill,
      [=](Bench& b, Window box) {
        box.Enter(kDataField, Hex(value(b)));
        box.Click(ui::kOk);
      },
      [=](Bench& b) { return Slice(b.buffer(), kToolRange) == Bytes(kToolRange.count, value(b)); },
      kToolRange);
}

Job Swap(Subjects subjects) {
  const auto swapped = [](Bench& b) {
    return std::ranges::equal(Slice(b.buffer(), kToolRange), OldBytes(b),
                              [](int now, int old) { return now == old % 16 * 16 + old / 16; });
  };
  return Tool("Swap", std::move(subjects), kSwap, PressOk, swapped, kToolRange);
}

Job Move(Subjects subjects) {
  // Only the target is compared, with the bytes from before the move; the source's last four, 18h
  // to 1Bh, are overwritten by it.
  return Tool(
      "Move", std::move(subjects), kMove,
      [](Bench&, Window box) {
        box.Enter(kDestinationField, Hex(kMoveTarget.start));
        box.Click(ui::kOk);
      },
      [](Bench& b) { return Slice(b.buffer(), kMoveTarget) == OldBytes(b); }, kMoveTarget);
}

Job Jump(Subjects subjects) {
  // The top row must be the one that starts at the tool range's first address. No extent of
  // changes is given, so the empty default stands.
  return Tool("Jump", std::move(subjects), kJump, PressOk,
              [](Bench&) { return AddressOf(Rig::Popup(kEditor).Cells().at(1)) == 0x10; });
}

// Finds two matches, and goes to the second.
Job Search(std::string name, Subjects subjects, int command, std::string_view pattern) {
  Job job = Tool(
      std::move(name), std::move(subjects), command,
      [=](Bench& b, Window box) {
        box.Enter(kDataField, pattern);
        box.Click(ui::kOk);
        // The first OK fills the list and leaves the dialog open; the second one goes to the
        // chosen match.
        b.listed = box.Items(kMatchList);
        // Without a match there is nothing to choose, and the empty list then fails the check.
        if (b.listed.empty()) return;
        box.Choose(kMatchList, b.listed.back());
        box.Click(ui::kOk);
      },
      [](Bench& b) {
        // The text stored at 10h has KEY at offsets 1 and 9, hence 11h and 19h. The KE at offset 5
        // is a near miss that must not be listed.
        return b.listed == Lines{"000011", "000019"};
      });
  // This replaces the preparation set by Tool, which only opens the editor. The text is stored
  // first, so that an editor opened here fetches it.
  job.prepare = [](Bench& b) {
    b.Store(kToolRange.start, ToBytes(".KEY.KE..KEY"));
    OpenEditor(b);
  };
  return job;
}

// Over the mapped range, which the dialog offers where there is one.
Job CalcSum(Subjects subjects) {
  return {.name = "CalcSum",
          .subjects = std::move(subjects),
          .prepare = OpenEditor,
          .act =
              [](Bench& b) {
                b.rig.WithAnyDialog([] { Rig::Popup(kEditor).Click(kCalcSum); },
                                    [](Window box) { box.Click(ui::kOk); });
              },
          .right =
              [](Bench& b) {
                // The sum arrives as a message, which Ask hands to See. Exactly one text is
                // allowed, so a further box fails the job.
                return b.seen().size() == 1 &&
                       b.seen()[0].find("= " + b.TrueChecksum()) != std::string::npos;
              }};
}

Job Config(Subjects subjects) {
  constexpr int kIdField = memory::brusk::kIdFields[0];
  using memory::brusk::kConfigField;
  // The first ID digit and the watchdog are changed; the rest must come back as it was fetched.
  const auto edit = [](Bench& b) {
    const Bytes ids = Slice(b.before.buffer(), b.type().annex[0]);
    b.wanted = Bytes(ids.size());
    // The odd bytes stay zero and the even ones keep their low digit: A7h, 3Fh is expected back as
    // 07h, 00h.
    for (std::size_t i = 0; i < ids.size(); i += 2) b.wanted[i] = ids[i] & 0x0F;
    // Inverting the digit always changes it; 7 becomes 8.
    b.wanted[0] ^= 0x0F;
    b.rig.WithAnyDialog([&] { b.rig.main_window().Click(memory::brusk::kConfig); },
                        [&](Window box) {
                          box.Enter(kIdField, Hex(b.wanted[0]));
                          // The value is read from the field and one bit is flipped, so the other
                          // bits go back as shown: 0B becomes F.
                          box.Enter(kConfigField, Hex(AddressOf(box.Text(kConfigField)) ^ 0x04));
                          box.Click(ui::kOk);
                        });
  };
  const auto written = [](Bench& b) {
    const std::size_t config = b.type().annex[1].start;
    // The IDs and the low digit of the configuration must be as edited, with the configuration's
    // high digit cleared, and the mapped range must be as it was before the job.
    return Slice(b.buffer(), b.type().annex[0]) == b.wanted &&
           b.buffer()[config] == ((b.before.buffer()[config] & 0x0F) ^ 0x04) &&
           b.MappedBuffer() == Slice(b.before.buffer(), b.BufferRange());
  };
  return {.name = "Config",
          .subjects = std::move(subjects),
          .act = edit,
          .right = written,
          .sums = true,
          .may_change = {.annex = true}};
}

// Alvern's window for the encryption table, or the dialog of the programs with an image.
struct TableWindow {
  const Subject* subject;
  std::string_view title;
  // The two windows lay out their first row differently, so each brings the function that cuts out
  // the text for DigitsIn.
  std::string (*first_row)(const Window&);
};

// The jobs below keep references to these tables, so they must outlive the jobs, as objects at
// namespace scope do.
const TableWindow kWindow{&kAlvern, "Encryption", [](const Window& window) {
                            return window.Cells().at(1).substr(kFirstCell.column);
                          }};
const TableWindow kDialog{&kGorvathWithTable, "ENCRYPTION", [](const Window& window) {
                            return window.Area(memory::image::kFirstRowText).at(0);
                          }};

Job OpenTable(const TableWindow& table) {
  return {.name = "OpenTable",
          .subjects = {table.subject},
          .prepare =
              [&](Bench& b) {
                Bench::ClosePopup(table.title);
                // The table changes while the window is closed, so the window can show these bytes
                // only by fetching them.
                b.rig.programmer.encryption_table() = b.Noise(256);
              },
          .act = [&](Bench& b) { b.OpenPopup(kEncryption, table.title); },
          .right =
              [&](Bench& b) {
                return DigitsIn(table.first_row(Rig::Popup(table.title))) ==
                       HexOf(Slice(b.rig.programmer.encryption_table(), {0, 16}));
              }};
}

// Each of these sends a key that has come from a file.
Job SendTable(std::string name, const TableWindow& table, int command) {
  const bool burns = command == kProgramTable;
  const auto prepare = [&table, command](Bench& b) {
    b.rig.programmer.InsertChip(b.BlankChip());
    // The key is as long as the driver says, which must not be zero, since the check below divides
    // by its size.
    b.wanted = b.Noise(b.type().driver.encryption);
    WriteFile(b.file(), ToText(b.wanted));
    const Window window = b.OpenPopup(kEncryption, table.title);
    // For kLoadTable the loading is the act itself; the other commands need the key in the window
    // beforehand.
    if (command != kLoadTable) window.Click(kLoadTable);
    // Overwrites whatever the loading has sent, so the key can be found here later only if the
    // command under test sends it.
    b.rig.programmer.encryption_table() = b.Noise(256);
  };
  const auto arrived = [burns](Bench& b) {
    const Bytes& held = b.rig.programmer.encryption_table();
    for (std::size_t i = 0; i < held.size(); ++i) {
      // The key must repeat through the whole table: with 32 bytes of key, byte 40 has to equal
      // key byte 8.
      if (held[i] != b.wanted[i % b.wanted.size()]) return false;
    }
    return !burns || b.chip().encryption == b.wanted;
  };
  return {.name = std::move(name),
          .subjects = {table.subject},
          .prepare = prepare,
          .act = [&table, command](Bench&) { Rig::Popup(table.title).Click(command); },
          .right = arrived,
          .may_change = {.locks = burns, .table = true}};
}

// Names such as Open, Close and ProgramTable recur with other subjects, so only name and subject
// together tell the cases apart.
std::vector<Job> Jobs() {
  const Subjects fuse_editors = {&kOrrin, &kNessel, &kMordane, &kMordanePacked};
  return {
      Open({&kAlvern}),
      Open({&kGorvath}, 32),
      Open(fuse_editors),
      Scroll("ScrollALine", {&kAlvern}, ui::Scroll::kLineForward, 1),
      Scroll("ScrollAPage", {&kAlvern}, ui::Scroll::kPageForward, 2),
      TypeAByte({&kAlvern}),
      Close({&kAlvern, &kBrusk, &kKestin, &kGorvath}, kEditorExit),
      Close(fuse_editors, logic::kEditorExit),
      ReadUnderTheEditor({&kAlvern, &kGorvath, &kOrrin, &kMordane}),

      Fill({&kAlvern}),
      Swap({&kAlvern}),
      Move({&kAlvern}),
      Jump({&kAlvern}),
      Search("SearchAscii", {&kAlvern}, kSearchAscii, "KEY"),
      Search("SearchBinary", {&kAlvern}, kSearchBinary, "4B4559"),
      CalcSum({&kAlvern, &kBrusk, &kKestin, &kGorvath}),

      Config({&kBrusk}),
      OpenTable(kWindow),
      OpenTable(kDialog),
      SendTable("LoadTable", kWindow, kLoadTable),
      SendTable("ProgramTable", kWindow, kProgramTable),
      SendTable("ProgramTable", kDialog, kProgramTable),
      SendTable("CloseTable", kWindow, alvern::kClose),
      SendTable("CloseTable", kDialog, ui::kOk),
  };
}

// googletest needs the names that NameOf gives to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Editors, Sweep, testing::ValuesIn(CasesOf(Jobs())), NameOf);

}  // namespace
}  // namespace korvane::test::sweep
