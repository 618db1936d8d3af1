#include "framework/operations/job.h"

#include "platform/text.h"

namespace korvane {

std::string FormatAddress(std::string_view format, std::uint32_t address) {
  const std::size_t conversion = format.find('%');
  if (conversion == std::string_view::npos) return std::string(format);
  const bool whole = format[format.find_first_not_of("0123456789", conversion + 1)] == 'l';
  return Format(format, whole ? address : address & 0xFFFF);
}

}  // namespace korvane
