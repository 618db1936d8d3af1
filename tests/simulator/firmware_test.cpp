// The generated driver files.
#include <gtest/gtest.h>

#include "simulator/firmware/driver_set.h"
#include "simulator/firmware/firmware_files.h"

namespace korvane::sim {
namespace {

TEST(FirmwareTest, EveryDriverFileParsesAndSaysWhatItsTableSays) {
  std::map<std::string, std::string> files = FirmwareFiles();
  // Taken out because it is no driver description and would not parse below.
  EXPECT_EQ(files.erase("MON.BIN"), 1U);
  for (const auto& [name, text] : files) {
    // Parsing and writing must give back the same text. A file that fails to parse is compared as
    // a default description, so the failure carries its name.
    EXPECT_EQ(WriteDriverFile(ParseDriverFile(text).value_or(DriverDescription{})), text) << name;
  }
  // Indexing a map with a missing name yields an empty string, so a file that is not generated
  // fails the comparison.
  EXPECT_EQ(files["alvern-87c51fx.bin"], "dialect paged\nlock-bits 3\nencryption 64\n");
  EXPECT_EQ(files["delmor-29f010.bin"], "dialect flash\nerasable\nprotection\n");
  EXPECT_EQ(files["delmor-28c.bin"], "dialect flash\noverwrites\nprotection\n");
  EXPECT_EQ(files["kestin-xc7354.bin"], "dialect whole\nsize 32768\n");
  EXPECT_EQ(files["mordane-ep220.bin"], "dialect epld\nchip 396 packed security 1:36 2:36\n");
  EXPECT_EQ(files["bessin.bin"], "dialect pld\nchip 219 erasable 0:0 0:1\n");
  EXPECT_EQ(files["calmet-pa7140.bin"], "dialect pld\nchip 22103 erasable security 0:0\n");
}

TEST(FirmwareTest, RefusesTwoMeaningsForOneFileName) {
  // Puts two devices of one maker into a new DriverSet, so no call sees the drivers of another.
  // The first device has plain "rom" each time.
  const auto add = [](const DeviceTraits& other) {
    const DeviceRecord records[] = {{"a", 1_K, {.driver = {"rom"}}}, {"b", 2_K, other}};
    const Manufacturer<DeviceRecord> table[] = {{"maker", records}};
    DriverSet().Add(MemoryDrivers{table});
  };
  EXPECT_NO_THROW(add({.driver = {"rom"}}));
  EXPECT_THROW(add({.driver = {"rom"}, .SecondPass = true}), std::runtime_error);
  // Names that differ only in case count as the same file.
  EXPECT_THROW(add({.driver = {"ROM"}, .SecondPass = true}), std::runtime_error);
}

}  // namespace
}  // namespace korvane::sim
