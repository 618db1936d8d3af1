// The settings file: the port, the manufacturer, the type and the baud rate, a line each. Whatever
// goes wrong with it goes unreported, and the defaults stand.
#pragma once

#include <string>
#include <string_view>

#include "framework/link/link_state.h"
#include "framework/shell/device_selection.h"
#include "platform/files.h"

namespace korvane {

struct SettingsFile {
  enum class Place { kCurrentDirectory, kProgramDirectory };

  Place written_to = Place::kProgramDirectory;
  bool searched_for = true;        // else it is read only where it is written
  bool named_after_module = true;  // else after the program, whatever its executable is called
};

// Takes over each value that is there and in range.
void ParseSettings(std::string_view text, LinkState& link, DeviceSelection& selection);
std::string FormatSettings(const LinkState& link, const DeviceSelection& selection);

// Where its place can't be written, the file lives in the user's configuration directory.
std::string ReadSettingsFile(const SettingsFile& file, const ProgramPlaces& places,
                             std::string_view program_file_name);
void WriteSettingsFile(const SettingsFile& file, const ProgramPlaces& places,
                       std::string_view program_file_name, std::string_view text);

}  // namespace korvane
