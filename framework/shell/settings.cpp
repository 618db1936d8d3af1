/*
 * Keeps four settings as lines of text in a DAT file and reads them back. SettingsPath gives the
 * place the file belongs in; where that can't be written, WriteSettingsFile uses the configuration
 * directory and Locate looks there first. ParseSettings and FormatSettings must agree on the order
 * and number base of the values.
 */
#include "framework/shell/settings.h"

#include <array>
#include <cstdlib>
#include <optional>

#include "platform/text.h"

namespace korvane {
namespace {

// Ample for four short numbers with their line ends; anything beyond it is ignored.
constexpr std::size_t kBytesRead = 128;

Path SettingsPath(const SettingsFile& file, const ProgramPlaces& places,
                  std::string_view program_file_name) {
  std::string name(file.named_after_module ? places.module_name : program_file_name);
  // Swaps the last three characters, so PROG.EXE becomes PROG.DAT. The name must end in a
  // three-letter extension; one shorter than three characters makes replace throw.
  name.replace(name.size() - 3, 3, "DAT");
  const bool beside_program = file.written_to == SettingsFile::Place::kProgramDirectory;
  return (beside_program ? places.program_directory : places.current_directory) / name;
}

std::optional<Path> Locate(const SettingsFile& file, const ProgramPlaces& places,
                           const Path& home) {
  const std::string name = home.filename().string();
  // Mirrors the choice in WriteSettingsFile, so that settings saved there win over an older file
  // elsewhere. If none is there, the usual places are still tried.
  if (!CanReplaceFile(home)) {
    if (auto stand_in = FindFileIn(places.config_directory, name)) return stand_in;
  }
  return file.searched_for ? FindFile(places, name) : FindFileIn(home.parent_path(), name);
}

}  // namespace

void ParseSettings(std::string_view text, LinkState& link, DeviceSelection& selection) {
  // strtol needs a terminating null, which a string_view doesn't promise.
  const std::string terminated(text);
  const char* next = terminated.c_str();
  // Text that is no number is never passed, so every value after it is missing too.
  const auto take = [&next](auto& setting, int base, std::size_t count) {
    char* end = nullptr;
    const long value = std::strtol(next, &end, base);
    // A number out of range is dropped but still passed over, so the lines after it are read as
    // usual.
    if (end != next && value >= 0 && static_cast<std::size_t>(value) < count) setting = value;
    next = end;
  };
  take(link.ComPortIndex, 16, ComPortCount);
  take(selection.SelectedManufacturer, 10, selection.manufacturers.size());
  // Taken after the manufacturer has been read, because the type is stored in that manufacturer's
  // entry and checked against its list.
  auto& manufacturer = selection.manufacturers[selection.SelectedManufacturer];
  take(manufacturer.SelectedType, 10, manufacturer.type_names.size());
  take(link.BaudRateIndex, 10, protocol::BaudRateTable.size());
}

std::string FormatSettings(const LinkState& link, const DeviceSelection& selection) {
  // The port is in hexadecimal, the rest in decimal: port 10, manufacturer 2, type 5 and rate 3
  // give the lines A, 2, 5 and 3.
  return Format("%X\r\n%d\r\n%d\r\n%d\r\n", link.ComPortIndex, selection.SelectedManufacturer,
                selection.selected().SelectedType, link.BaudRateIndex);
}

std::string ReadSettingsFile(const SettingsFile& file, const ProgramPlaces& places,
                             std::string_view program_file_name) {
  const auto path = Locate(file, places, SettingsPath(file, places, program_file_name));
  if (!path) return {};
  std::array<std::uint8_t, kBytesRead> bytes{};
  // A failed read counts as no bytes, which leaves every setting at its default.
  const std::size_t count = InputFile(*path).Read(bytes).value_or(0);
  return {bytes.begin(), bytes.begin() + count};
}

void WriteSettingsFile(const SettingsFile& file, const ProgramPlaces& places,
                       std::string_view program_file_name, std::string_view text) {
  Path path = SettingsPath(file, places, program_file_name);
  if (!CanReplaceFile(path)) {
    std::error_code unreported;
    std::filesystem::create_directories(places.config_directory, unreported);
    path = places.config_directory / path.filename();
  }
  static_cast<void>(OutputFile(path).Commit(text));
}

}  // namespace korvane
