#include "framework/editor/tool_controls.h"

#include <string>
#include <utility>

#include "framework/editor/range_fields.h"
#include "framework/formats/hex_digits.h"
#include "platform/text.h"

namespace korvane {

ui::Control AddressField(int id) { return ui::HexField(id, kAddressDigits); }

ui::DialogTemplate ToolTemplate(std::string_view caption, std::vector<ui::Controls> rows) {
  return {caption, {ui::Grid(std::move(rows)), ui::OkCancel("CANCEL")}};
}

ui::DialogTemplate SearchTemplate(std::string_view caption, std::vector<ui::Controls> rows) {
  return {caption,
          {ui::Row({ui::Column({ui::Grid(std::move(rows))}), ui::List(kMatchList, 8, 8)}),
           ui::OkCancel("CANCEL")}};
}

std::vector<std::uint8_t> AsciiPattern(std::string_view text) {
  const std::string bytes = ToLatin1(FirstCharacters(text, kAsciiPatternLength)).value_or("");
  return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> BinaryPattern(std::string_view text) {
  std::vector<std::uint8_t> pattern;
  for (; text.size() >= 2; text.remove_prefix(2)) {
    pattern.push_back(static_cast<std::uint8_t>(ParseHexWord(text.substr(0, 2))));
  }
  return pattern;
}

void ShowMatches(ui::Dialog& box, std::span<const std::uint32_t> matches) {
  std::vector<std::string> lines;
  for (const std::uint32_t address : matches) lines.push_back(Format("%06lX", address));
  box.SetItems(kMatchList, lines);
}

}  // namespace korvane
