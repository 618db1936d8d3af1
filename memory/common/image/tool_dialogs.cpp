/*
 * Builds and runs the dialogs that fill, move, swap and search the image. Each template is paired
 * with a procedure that sets the first values and binds OK through OnRange, which reads and limits
 * the addresses. On top of that, OnChange closes the box after a change, while OnSearch leaves it
 * open to show the matches. The work touches only the image passed in and sends nothing to the
 * programmer.
 */
#include "memory/common/image/tool_dialogs.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/buffer/tools.h"
#include "framework/editor/hex_editor.h"
#include "framework/editor/tool_controls.h"

namespace korvane::memory::image {
namespace {

// Both the value first shown and the one used when the field yields no number.
constexpr std::uint8_t kFillValue = 0xFF;

// An empty `last_row` adds nothing, which is how Swap gets a box with the two addresses alone.
std::vector<ui::Controls> RangeRows(const ui::Controls& last_row = {}) {
  std::vector<ui::Controls> rows = {{ui::RightLabel("START"), AddressField(kStartField)},
                                    {ui::RightLabel("END"), AddressField(kEndField)}};
  if (!last_row.empty()) rows.push_back(last_row);
  return rows;
}

ui::DialogTemplate FILL_BOX() {
  return ToolTemplate("FILL", RangeRows({ui::RightLabel("DATA"), ui::HexField(kDataField, 2)}));
}

ui::DialogTemplate MOVE_BOX() {
  return ToolTemplate("MOVE", RangeRows({ui::RightLabel("DEST"), AddressField(kDestinationField)}));
}

ui::DialogTemplate SWAP_BOX() { return ToolTemplate("SWAP", RangeRows()); }

ui::DialogTemplate SearchBox(std::string_view caption, std::string_view label) {
  return SearchTemplate(caption, RangeRows({ui::RightLabel(label),
                                            ui::UpperCaseField(kDataField, kPatternFieldLength)}));
}

ui::DialogTemplate ASEARCH_BOX() { return SearchBox("SEARCH ASCII Data", "ASCII DATA"); }

ui::DialogTemplate BSEARCH_BOX() { return SearchBox("SEARCH Binary Data", "BIN DATA"); }

// Shows the whole image as the range, and binds OK to `work` for the range that is typed.
template <typename Work>
void OnRange(ui::Dialog& box, const BufferImage& image, Work work) {
  // The image must hold at least one byte, or this would wrap to 0xFFFFFFFF. The handler keeps a
  // copy, so the size must not change while the box is open.
  const std::uint32_t last = image.size() - 1;
  box.SetHex(kStartField, 0);
  box.SetHex(kEndField, last);
  // The handler runs after OnRange has returned, so it holds `work` by value and the box by
  // reference.
  box.OnCommand(ui::kOk, [&box, last, work] {
    const ui::WaitCursor hourglass;
    NoProgress none;
    // A field without a number falls back to the whole image, and larger addresses are cut to the
    // last one: with a size of 0x20000, 0x30000 becomes 0x1FFFF.
    work(AddressRange{std::min(box.GetHex(kStartField).value_or(0), last),
                      std::min(box.GetHex(kEndField).value_or(last), last)},
         none);
  });
}

// A range whose start is above its end changes nothing, yet OK still closes the box.
template <typename Change>
void OnChange(ui::Dialog& box, const BufferImage& image, Change change) {
  OnRange(box, image, [&box, change](AddressRange range, Progress& progress) {
    if (range.start <= range.end) static_cast<void>(change(range, progress));  // it can't fail
    box.End();
  });
}

void FILLWNDPROC(ui::Dialog& box, BufferImage& image) {
  box.SetHex(kDataField, kFillValue);
  // Capturing by reference is sound here because `box` and `image` are themselves references, so
  // the lambda reaches the caller's objects after this procedure has returned.
  OnChange(box, image, [&](AddressRange range, Progress& progress) {
    return FillBuffer(image, range, box.GetHex(kDataField).value_or(kFillValue), progress);
  });
}

// The image drops the bytes that would land beyond its end.
void MOVEWNDPROC(ui::Dialog& box, BufferImage& image) {
  box.SetHex(kDestinationField, 0);
  // Unlike the two range addresses, the destination is passed on without being limited to the last
  // address.
  OnChange(box, image, [&](AddressRange range, Progress& progress) {
    return MoveBytes(image, range, box.GetHex(kDestinationField).value_or(0), progress);
  });
}

void SWAPWNDPROC(ui::Dialog& box, BufferImage& image) {
  OnChange(box, image, [&](AddressRange range, Progress& progress) {
    return SwapNibbles(image, range, progress);
  });
}

// The range holds the places where a match may begin; its start is tried even above its end.
template <typename ToPattern>
void OnSearch(ui::Dialog& box, BufferImage& image, ToPattern to_pattern) {
  box.SetText(kDataField, "000000");
  OnRange(box, image, [&box, &image, to_pattern](AddressRange range, Progress& progress) {
    const std::vector<std::uint8_t> pattern = to_pattern(box.GetText(kDataField));
    // An empty pattern shows an empty list. It must not go further, as the sum below counts on at
    // least one byte.
    if (pattern.empty()) return ShowMatches(box, {});
    // The searched range is stretched so that a match beginning at the last place fits whole. For
    // 3 bytes and places 0x100 to 0x1FF it ends at 0x201. With a start of 0x300 and an end of
    // 0x100 it ends at 0x302, which leaves 0x300 as the one place to try.
    const std::uint32_t reach = std::max(range.start, range.end) + pattern.size() - 1;
    range.end = std::min(reach, image.size() - 1);
    ShowMatches(box, SearchBuffer(image, range, pattern, Overlap::kAllowed, progress).matches);
  });
}

void ASEARCHWNDPROC(ui::Dialog& box, BufferImage& image) { OnSearch(box, image, AsciiPattern); }

void BSEARCHWNDPROC(ui::Dialog& box, BufferImage& image) {
  // Text of odd length is handed on as empty, so a half-typed byte is not searched for.
  OnSearch(box, image,
           [](std::string_view text) { return BinaryPattern(text.size() % 2 == 0 ? text : ""); });
}

}  // namespace

void RunImageTool(ui::Desktop& desktop, BufferImage& image, int command) {
  switch (command) {
    case kFill: return ui::RunDialog(desktop, FILL_BOX(), FILLWNDPROC, image);
    case kMove: return ui::RunDialog(desktop, MOVE_BOX(), MOVEWNDPROC, image);
    case kSwap: return ui::RunDialog(desktop, SWAP_BOX(), SWAPWNDPROC, image);
    case kSearchAscii: return ui::RunDialog(desktop, ASEARCH_BOX(), ASEARCHWNDPROC, image);
    case kSearchBinary: return ui::RunDialog(desktop, BSEARCH_BOX(), BSEARCHWNDPROC, image);
    default: return;
  }
}

}  // namespace korvane::memory::image
