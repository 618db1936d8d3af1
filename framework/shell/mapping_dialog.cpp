/*
 * Lets the user edit the four mapping addresses and hands them to a pair of rules: take changes
 * the mapping or refuses, announce passes on what was accepted. ModifyMapping builds the rules for
 * the selected device and RunMappingDialog runs the dialog with them. OK calls take, redraws the
 * Mapping box of the main window and, unless take refused, detects the baud rate, calls announce
 * and ends the dialog.
 */
#include "framework/shell/mapping_dialog.h"

#include "framework/editor/range_fields.h"
#include "framework/formats/hex_digits.h"
#include "framework/link/bring_up.h"
#include "framework/link/registers.h"
#include "platform/text.h"

namespace korvane {
namespace {

ui::DialogTemplate MappingTemplate(bool buffer_end_is_typed) {
  const auto field = [](int id) { return ui::HexField(id, kAddressDigits); };
  return {"Edit Programmer Buffer Mapping",
          {ui::Grid({
               {ui::Label(""), ui::Label("Start ........... End")},
               {ui::Label("Device :"), field(kDeviceStartLine), field(kDeviceEndLine)},
               {ui::Label("Buffer :"), field(kBufferStartLine),
                buffer_end_is_typed ? field(kBufferEndLine) : ui::Text(kBufferEndLine)},
           }),
           ui::OkCancel()}};
}

void EDITSTRUCT(ui::Dialog& box, MemoryShell& shell, const MappingRules& rules) {
  box.PlaceOver(shell.window.lower_box());
  ShowMappingLines(box, shell.mapping);
  box.OnCommand(ui::kOk, [&] {
    const auto typed = [&](int id) { return ParseHexLong(box.GetText(id)); };
    const Refusal refusal = rules.take({typed(kDeviceStartLine), typed(kDeviceEndLine),
                                        typed(kBufferStartLine), typed(kBufferEndLine)});
    // Comes before the refusal is looked at, because take may have accepted part of the input; the
    // main window then shows what the mapping now holds.
    ShowMapping(shell);
    // After a refusal the dialog stays open with the typed text in place, and announce is not
    // called.
    if (refusal) return box.desktop().Show({std::string(*refusal), {}, ui::Icon::kQuestion});

    static_cast<void>(DetectBaudRate(shell.link));
    rules.announce();
    box.End();
  });
}

}  // namespace

void ShowMappingLines(ui::Panel& box, const BufferMapping& mapping) {
  box.SetText(kDeviceStartLine, Format(kLongAddress, mapping.DeviceStart));
  box.SetText(kDeviceEndLine, Format(kLongAddress, mapping.DeviceEnd));
  box.SetText(kBufferStartLine, Format(kLongAddress, mapping.BufferStart));
  box.SetText(kBufferEndLine, Format(kLongAddress, mapping.BufferEnd));
}

void RunMappingDialog(MemoryShell& shell, const MappingRules& rules) {
  ui::RunDialog(shell.host.desktop, MappingTemplate(rules.buffer_end_is_typed), EDITSTRUCT, shell,
                rules);
}

void ModifyMapping(MemoryShell& shell) {
  const auto take = [&](const BufferMapping& wanted) {
    const DeviceRecord& device = shell.device();
    // DeviceEnd is inclusive, so a DeviceSize of 0x8000 gives a limit of 0x7FFF. Without
    // device_end_can_grow, the present end is the limit.
    const std::uint32_t device_end =
        shell.program.device_end_can_grow ? device.DeviceSize - 1 : shell.mapping.DeviceEnd;
    return EditMapping(shell.mapping, wanted,
                       {device_end, ProgrammerMemorySize(shell.link), device.traits.WordWide});
  };
  const auto announce = [&] {
    ResetEditorRanges(shell.tools, BufferRange(shell.mapping));
    // Sent before the checksum is asked for, so that the sum is taken under the new mapping.
    SendBufferMapping(shell.link, shell.mapping);
    RefreshChecksum(shell);
  };
  RunMappingDialog(shell, {.take = take, .announce = announce});
}

}  // namespace korvane
