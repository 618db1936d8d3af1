// Jessom's device table: EPROMs, 2716 to 27C513.
#pragma once

#include "framework/operations/device_record.h"
#include "framework/operations/device_table.h"

namespace korvane::memory::jessom {

// Driver for the 2K and 4K rows without a second pass. Each row names its traits outright and
// nothing here derives them from the size, so when a row's size is changed its traits have to be
// looked at too.
inline constexpr DeviceTraits kSmallEprom{.driver = {"jessom-small", 1}};
// Covers 8K and 16K. The driver numbers, 1 to 4 here, are distinct only within this table;
// Lurrow's table uses 1 to 3 for other drivers.
inline constexpr DeviceTraits kMediumEprom{.driver = {"jessom-medium", 2}};
// Covers 32K and 64K, including every 513 part and the 257 parts other than TMS87C257.
inline constexpr DeviceTraits kLargeEprom{.driver = {"jessom-large", 3}};
// The only traits in this table that set SecondPass. They are given to rows from 4K to 64K, so the
// capacity has to come from the row and cannot be inferred from this driver.
inline constexpr DeviceTraits kTwoPassEprom{.driver = {"jessom-two-pass", 4}, .SecondPass = true};

// clang-format off
inline constexpr DeviceRecord kGeneral[] = {
    {"2716B", 2_K, kSmallEprom},
    {"2732B", 4_K, kSmallEprom},
    {"2764", 8_K, kMediumEprom},
    {"27C64", 8_K, kMediumEprom},
    {"27C128", 16_K, kMediumEprom},
    {"27C256", 32_K, kLargeEprom},
    {"27C512", 64_K, kLargeEprom},
};

// Sizes are in bytes while the part numbers count Kbit: AM27256HV holds 256 / 8 = 32K and AM27512
// holds 512 / 8 = 64K. The letters C, P and H and the suffixes change neither size nor traits in
// this list.
inline constexpr DeviceRecord kAmdMmi[] = {
    {"AM2716", 2_K, kSmallEprom},
    {"AM2716B", 2_K, kSmallEprom},
    {"AM2732", 4_K, kSmallEprom},
    {"AM2732A", 4_K, kSmallEprom},
    {"AM2732B", 4_K, kSmallEprom},
    {"AM2764", 8_K, kMediumEprom},
    {"AM27C64", 8_K, kMediumEprom},
    {"AM27128", 16_K, kMediumEprom},
    {"AM27C128", 16_K, kMediumEprom},
    {"AM27256HV", 32_K, kLargeEprom},
    {"AM27C256", 32_K, kLargeEprom},
    {"AM27P256", 32_K, kLargeEprom},
    {"AM27H256", 32_K, kLargeEprom},
    {"AM27C512", 64_K, kLargeEprom},
    {"AM27512", 64_K, kLargeEprom},
    {"AM27512HV", 64_K, kLargeEprom},
};

// The trailing R decides the driver: AT27C256 is a 32K part with kLargeEprom, AT27C256R has the
// same size but kTwoPassEprom. A name therefore has to be matched whole, as a match by prefix
// would confuse the two.
inline constexpr DeviceRecord kAtmel[] = {
    {"AT27HC64", 8_K, kMediumEprom},
    {"AT27HC64L", 8_K, kMediumEprom},
    {"AT27C128", 16_K, kMediumEprom},
    {"AT27C256", 32_K, kLargeEprom},
    {"AT27C512", 64_K, kLargeEprom},
    {"AT27C513", 64_K, kLargeEprom},
    {"AT27C256R", 32_K, kTwoPassEprom},
    {"AT27HC256R", 32_K, kTwoPassEprom},
    {"AT27LV256R", 32_K, kTwoPassEprom},
    {"AT27C512R", 64_K, kTwoPassEprom},
    {"AT27LV512R", 64_K, kTwoPassEprom},
};

// The 85xx names count Kbit in their last two digits, like the 27xx ones: MBM8516 is 16 / 8 = 2K
// and MBM8532 is 32 / 8 = 4K.
inline constexpr DeviceRecord kFujitsu[] = {
    {"MBM8516", 2_K, kSmallEprom},
    {"MBM8532", 4_K, kSmallEprom},
    {"MBM2732", 4_K, kSmallEprom},
    {"MBM2732A", 4_K, kSmallEprom},
    {"MBM27C32A", 4_K, kSmallEprom},
    {"MBM2764", 8_K, kMediumEprom},
    {"MBM27C64", 8_K, kMediumEprom},
    {"MBM27128", 16_K, kMediumEprom},
    {"MBM27C128", 16_K, kMediumEprom},
    {"MBM27C256A", 32_K, kLargeEprom},
    {"MBM27256", 32_K, kLargeEprom},
    {"MBM27C256H", 32_K, kLargeEprom},
    {"MBM27C512", 64_K, kLargeEprom},
};

// Names made only of digits are still text. 462732 and 462732A are separate rows, although their
// size and traits are equal.
inline constexpr DeviceRecord kHitachi[] = {
    {"462716", 2_K, kSmallEprom},
    {"462732", 4_K, kSmallEprom},
    {"462732A", 4_K, kSmallEprom},
    {"482732A", 4_K, kSmallEprom},
    {"482764", 8_K, kMediumEprom},
    {"4827C64", 8_K, kMediumEprom},
    {"4827128", 16_K, kMediumEprom},
    {"HN27128AG", 16_K, kMediumEprom},
    {"27256G", 32_K, kLargeEprom},
    {"27C256AG", 32_K, kLargeEprom},
    {"27C256HG", 32_K, kLargeEprom},
    {"27512P", 64_K, kLargeEprom},
    {"27512G", 64_K, kLargeEprom},
    {"27C512G", 64_K, kLargeEprom},
};

// The rows are not in order of size: D87C257, at 32K, stands among the 64K parts. Code that walks
// this list cannot stop at the first larger size.
inline constexpr DeviceRecord kIntel[] = {
    {"D2716", 2_K, kSmallEprom},
    {"D2732", 4_K, kSmallEprom},
    {"D2732A", 4_K, kSmallEprom},
    {"D2764", 8_K, kMediumEprom},
    {"D2764A", 8_K, kMediumEprom},
    {"D27C64", 8_K, kMediumEprom},
    {"D87C64", 8_K, kMediumEprom},
    {"D27128", 16_K, kMediumEprom},
    {"D27128A", 16_K, kMediumEprom},
    {"D27C128", 16_K, kMediumEprom},
    {"D27256", 32_K, kLargeEprom},
    {"D27C256", 32_K, kLargeEprom},
    {"D68C257", 32_K, kLargeEprom},
    {"D87C256", 32_K, kLargeEprom},
    {"D27512", 64_K, kLargeEprom},
    {"D27C512", 64_K, kLargeEprom},
    {"D87C257", 32_K, kLargeEprom},
    {"D27513", 64_K, kLargeEprom},
    {"D27C513", 64_K, kLargeEprom},
};

// Names without a maker's prefix recur in other lists: 2764 is also in kGeneral and 27128 also in
// kMitsubishi. A name identifies a row only together with its manufacturer.
inline constexpr DeviceRecord kMatsushita[] = {
    {"2764", 8_K, kMediumEprom},
    {"27128", 16_K, kMediumEprom},
};

// A name found elsewhere can have other traits here: 27C64 takes kTwoPassEprom, but kMediumEprom
// in kGeneral. At 64K one letter makes the difference, 27C512A having the second pass and 27C512
// not. The LV parts are split as well, 27LV256 with it and 27LV512 without.
inline constexpr DeviceRecord kMicrochip[] = {
    {"27C64", 8_K, kTwoPassEprom},
    {"27HC64", 8_K, kTwoPassEprom},
    {"27LV64", 8_K, kTwoPassEprom},
    {"27C128", 16_K, kTwoPassEprom},
    {"27C256", 32_K, kTwoPassEprom},
    {"27HC256", 32_K, kTwoPassEprom},
    {"27LV256", 32_K, kTwoPassEprom},
    {"27C512A", 64_K, kTwoPassEprom},
    {"27C512", 64_K, kLargeEprom},
    {"27LV512", 64_K, kLargeEprom},
    {"27C513", 64_K, kLargeEprom},
};

// The three 128 Kbit entries, 27C128K, 27128 and M5L27C128, carry the same 16K and the same
// driver, so they differ only as names.
inline constexpr DeviceRecord kMitsubishi[] = {
    {"M5L2716", 2_K, kSmallEprom},
    {"M5L2732", 4_K, kSmallEprom},
    {"M5L2764", 8_K, kMediumEprom},
    {"27C128K", 16_K, kMediumEprom},
    {"27128", 16_K, kMediumEprom},
    {"M5L27C128", 16_K, kMediumEprom},
    {"M5M27C256AK", 32_K, kLargeEprom},
    {"M5M27C512AK", 64_K, kLargeEprom},
};

// The C and L rows of one capacity share their traits. 27C256 takes kLargeEprom as it does in
// kGeneral, whereas kMicrochip gives that name the second pass.
inline constexpr DeviceRecord kMxic[] = {
    {"27C256", 32_K, kLargeEprom},
    {"27L256", 32_K, kLargeEprom},
    {"27C512", 64_K, kLargeEprom},
    {"27L512", 64_K, kLargeEprom},
};

// No row here asks for the second pass, with or without a C in the name: uPD27256 and uPD27C256
// get the same driver.
inline constexpr DeviceRecord kNec[] = {
    {"uPD2716", 2_K, kSmallEprom},
    {"uPD2732A", 4_K, kSmallEprom},
    {"uPD2732B", 4_K, kSmallEprom},
    {"uPD2764", 8_K, kMediumEprom},
    {"uPD27C64", 8_K, kMediumEprom},
    {"uPD27128", 16_K, kMediumEprom},
    {"uPD27256", 32_K, kLargeEprom},
    {"uPD27C256", 32_K, kLargeEprom},
    {"uPD27C256A", 32_K, kLargeEprom},
    {"uPD27C512", 64_K, kLargeEprom},
};

// Sizes start over at NM27LC64, an 8K row that follows the 64K ones. A new row must take its
// traits from its own size, not from the row above it.
inline constexpr DeviceRecord kNs[] = {
    {"NMC2716", 2_K, kSmallEprom},
    {"NMC27C16", 2_K, kSmallEprom},
    {"NMC27C16B", 2_K, kSmallEprom},
    {"NMC27C32B", 4_K, kSmallEprom},
    {"NMC27C32", 4_K, kSmallEprom},
    {"NMC27C64", 8_K, kMediumEprom},
    {"NMC27C64B", 8_K, kMediumEprom},
    {"NMC27CP128", 16_K, kMediumEprom},
    {"NMC27C128", 16_K, kMediumEprom},
    {"NMC27C128B", 16_K, kMediumEprom},
    {"NM27C128", 16_K, kMediumEprom},
    {"NM27C128B", 16_K, kMediumEprom},
    {"NMC27C256", 32_K, kLargeEprom},
    {"NMC27C256B", 32_K, kLargeEprom},
    {"NMC27C512", 64_K, kLargeEprom},
    {"NM27C512", 64_K, kLargeEprom},
    {"NMC27C512A", 64_K, kLargeEprom},
    {"NM27LC64", 8_K, kMediumEprom},
    {"NM27C256", 32_K, kLargeEprom},
    {"NM27LC256", 32_K, kLargeEprom},
    {"NM27LC512", 64_K, kLargeEprom},
    {"NM27LV512", 64_K, kLargeEprom},
    {"NM27P512", 64_K, kLargeEprom},
    {"NMC87C257", 32_K, kLargeEprom},
};

// Each suffix is spelled out as a row of its own. The five 256 Kbit names, MSM27256AS to
// MSM27256HZB, hold identical data, so a change to one usually belongs in all five.
inline constexpr DeviceRecord kOki[] = {
    {"MSM2716", 2_K, kSmallEprom},
    {"MSM27C64AS", 8_K, kMediumEprom},
    {"MSM2764AS", 8_K, kMediumEprom},
    {"MSM2764A", 8_K, kMediumEprom},
    {"MSM27C128AS", 16_K, kMediumEprom},
    {"MSM27128AS", 16_K, kMediumEprom},
    {"MSM27128A", 16_K, kMediumEprom},
    {"MSM27256AS", 32_K, kLargeEprom},
    {"MSM27256ZB", 32_K, kLargeEprom},
    {"MSM27256ZC", 32_K, kLargeEprom},
    {"MSM27256H", 32_K, kLargeEprom},
    {"MSM27256HZB", 32_K, kLargeEprom},
    {"MSM27C512AS", 64_K, kLargeEprom},
};

// One row for each of the drivers chosen by size: 4K small, 8K medium, 32K large. Gaps are
// allowed, since nothing requires a list to hold every capacity.
inline constexpr DeviceRecord kRicoh[] = {
    {"27C32", 4_K, kSmallEprom},
    {"27C64", 8_K, kMediumEprom},
    {"27C256", 32_K, kLargeEprom},
};

// The digits cannot simply be divided by 8: M87C257 is entered with the 32K of a 256 Kbit part and
// M27C513 with the 64K of a 512 Kbit one.
inline constexpr DeviceRecord kSgsThomson[] = {
    {"2716", 2_K, kSmallEprom},
    {"27C16", 2_K, kSmallEprom},
    {"TS2732", 4_K, kSmallEprom},
    {"TS27C32", 4_K, kSmallEprom},
    {"M2732A", 4_K, kSmallEprom},
    {"TS2764", 8_K, kMediumEprom},
    {"2764A", 8_K, kMediumEprom},
    {"27C64A", 8_K, kMediumEprom},
    {"M27128A", 16_K, kMediumEprom},
    {"M27C128A", 16_K, kMediumEprom},
    {"M27256", 32_K, kLargeEprom},
    {"M27C256B", 32_K, kLargeEprom},
    {"M87C257", 32_K, kLargeEprom},
    {"M27512", 64_K, kLargeEprom},
    {"M27C512", 64_K, kLargeEprom},
    {"M27V512", 64_K, kLargeEprom},
    {"M87C512", 64_K, kLargeEprom},
    {"M27C513", 64_K, kLargeEprom},
};

// 82005, 82025 and 86063 do not spell out their capacities of 8K, 16K and 32K, so the size column
// is the only record of them here.
inline constexpr DeviceRecord kSeeq[] = {
    {"DQ2764", 8_K, kMediumEprom},
    {"DQ27128", 16_K, kMediumEprom},
    {"DQ27C256", 32_K, kLargeEprom},
    {"82005", 8_K, kMediumEprom},
    {"82025", 16_K, kMediumEprom},
    {"86063", 32_K, kLargeEprom},
};

// Names with C or PC take kTwoPassEprom at every size in this list, 4K to 64K; the others take the
// driver for their size. TMS27C128 and TMS27128 are both 16K, yet the first has the second pass
// and the second uses kMediumEprom.
inline constexpr DeviceRecord kTi[] = {
    {"TMS2516", 2_K, kSmallEprom},
    {"TMS2532", 4_K, kSmallEprom},
    {"TMS2732", 4_K, kSmallEprom},
    {"TMS27C32", 4_K, kTwoPassEprom},
    {"TMS27PC32", 4_K, kTwoPassEprom},
    {"TMS2732A", 4_K, kSmallEprom},
    {"TMS2564", 8_K, kMediumEprom},
    {"TMS2764", 8_K, kMediumEprom},
    {"TMS27C64", 8_K, kTwoPassEprom},
    {"TMS27PC64", 8_K, kTwoPassEprom},
    {"TMS27C128", 16_K, kTwoPassEprom},
    {"TMS27PC128", 16_K, kTwoPassEprom},
    {"TMS27128", 16_K, kMediumEprom},
    {"TMS27C256", 32_K, kTwoPassEprom},
    {"TMS27PC256", 32_K, kTwoPassEprom},
    {"TMS87C257", 32_K, kTwoPassEprom},
    {"TMS27C512", 64_K, kTwoPassEprom},
};

// In the TC names the capacity is in the last three digits: TC57256D and TC54256AP are both 256
// Kbit, hence 32K, and share kLargeEprom.
inline constexpr DeviceRecord kToshiba[] = {
    {"TMM2732", 4_K, kSmallEprom},
    {"TMM2764D", 8_K, kMediumEprom},
    {"TMM2764A", 8_K, kMediumEprom},
    {"TMM27128D", 16_K, kMediumEprom},
    {"TMM27128A", 16_K, kMediumEprom},
    {"TMM27256D", 32_K, kLargeEprom},
    {"TMM27512", 64_K, kLargeEprom},
    {"TC57256D", 32_K, kLargeEprom},
    {"TC57256AD", 32_K, kLargeEprom},
    {"TC54256AP", 32_K, kLargeEprom},
    {"TC57512AD", 64_K, kLargeEprom},
    {"TC54512AP", 64_K, kLargeEprom},
    {"27256A", 32_K, kLargeEprom},
};

// A 57C row repeats the data of the 27C row with the same ending: 57C128F and 27C128F are both 16K
// with kMediumEprom.
inline constexpr DeviceRecord kWsi[] = {
    {"27C64F", 8_K, kMediumEprom},
    {"57C64F", 8_K, kMediumEprom},
    {"27C128F", 16_K, kMediumEprom},
    {"57C128F", 16_K, kMediumEprom},
    {"27C256F", 32_K, kLargeEprom},
    {"27C256L", 32_K, kLargeEprom},
    {"57C256F", 32_K, kLargeEprom},
    {"27C512F", 64_K, kLargeEprom},
    {"27C512L", 64_K, kLargeEprom},
};

// These rows take the plain kLargeEprom traits, so a change to that driver reaches them along with
// the other 32K and 64K parts.
inline constexpr DeviceRecord kWinbond[] = {
    {"W27F256", 32_K, kLargeEprom},
    {"W27F512", 64_K, kLargeEprom},
};

// A list counts only once it is entered here. The assertion below fixes the total at 220 rows, so
// adding or removing a type means changing that number too; leaving out kWinbond, for instance,
// would give 218 and stop the build. It does not notice a wrong size or driver.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"GENERAL", kGeneral},
    {"AMD/MMI", kAmdMmi},
    {"ATMEL", kAtmel},
    {"FUJITSU", kFujitsu},
    {"HITACHI", kHitachi},
    {"INTEL", kIntel},
    {"MATSUSHITA", kMatsushita},
    {"MICROCHIP", kMicrochip},
    {"MITSUBSHI", kMitsubishi},
    {"MXIC", kMxic},
    {"NEC", kNec},
    {"NS", kNs},
    {"OKI", kOki},
    {"RICOH", kRicoh},
    {"SGS-THOMSON", kSgsThomson},
    {"SEEQ", kSeeq},
    {"TI", kTi},
    {"TOSHIBA", kToshiba},
    {"WSI", kWsi},
    {"WINBOND", kWinbond},
};
// clang-format on
static_assert(CountTypes(kDeviceTable) == 220);

}  // namespace korvane::memory::jessom
