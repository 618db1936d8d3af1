/*
 * Fills the two address fields of a range dialog and reads them back with checks. ReadRange takes
 * the start first, so the end is compared with the start just accepted.
 */
#include "framework/editor/range_fields.h"

namespace korvane {

void ShowRange(ui::Dialog& box, const RangeFields& fields, AddressRange range) {
  box.SetHex(fields.start_field, range.start);
  box.SetHex(fields.end_field, range.end);
}

bool ReadStart(ui::Dialog& box, const RangeFields& fields, std::uint64_t limit,
               std::uint32_t& start) {
  // The value that stands in for an empty field is checked as well.
  const std::uint32_t wanted = box.GetHex(fields.start_field).value_or(start);
  if (wanted >= limit) {
    box.desktop().Show({"START ADDRESS ERROR", fields.caption});
    return false;
  }
  start = wanted;
  return true;
}

bool ReadRange(ui::Dialog& box, const RangeFields& fields, std::uint64_t limit,
               AddressRange& range) {
  if (!ReadStart(box, fields, limit, range.start)) return false;
  const std::uint32_t wanted = box.GetHex(fields.end_field).value_or(range.end);
  // The end is inclusive: it may equal the start, and a limit of 0x1000 allows up to 0xFFF.
  if (wanted >= limit || wanted < range.start) {
    box.desktop().Show({"END ADDRESS ERROR", fields.caption});
    return false;
  }
  range.end = wanted;
  return true;
}

}  // namespace korvane
