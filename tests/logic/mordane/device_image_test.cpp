// Where each fuse lies in the packed images.
#include "logic/mordane/device_image.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "logic/mordane/devices.h"
#include "tests/support/scratch.h"

namespace korvane::logic::mordane {
namespace {

// One fuse by its number in the fuse map, and the byte and the single bit that hold it in the
// image.
struct Place {
  int fuse;
  int byte;
  int mask;
};

// Sets one fuse at a time, so a wrong place can't hide behind another fuse, and checks the packing
// and the unpacking against the same expected image.
void ExpectPlaces(const DeviceRecord& device, int image_bytes,
                  std::initializer_list<Place> places) {
  for (const Place& place : places) {
    SCOPED_TRACE(testing::Message() << "fuse " << place.fuse);
    test::Bytes fuses(FuseCount(device.geometry), '0');
    fuses[place.fuse] = '1';
    DeviceImage image;
    // The filler shows how far packing writes: the first image_bytes must be cleared, and the rest
    // must still be EEh.
    image.fill(0xEE);
    DeviceImage expected = image;
    std::fill_n(expected.begin(), image_bytes, 0);
    expected[place.byte] = place.mask;

    PackFuseMap(fuses, device, image);
    EXPECT_TRUE(image == expected);

    // A fuse that unpacking skips stays a question mark and fails the comparison.
    test::Bytes unpacked(fuses.size(), '?');
    UnpackFuseMap(expected, device, unpacked);
    EXPECT_TRUE(unpacked == fuses);
  }
}

// The first 3200 fuses go to byte fuse % 400, bit fuse / 400; the next 3200 do the same from byte
// 400. Fuse 6399 is 3199 past 3200, so byte 400 + 399 and bit 7.
TEST(DeviceImage, OfTheEP610) {
  ExpectPlaces({"", kEP610, kPackedEP610}, 812,
               {{0, 0, 0x01},
                {400, 0, 0x02},
                {41, 41, 0x01},
                {3200, 400, 0x01},
                {6399, 799, 0x80},
                {6400, 800, 0x01},
                {6446, 806, 0x02},
                {6481, 811, 0x01}});
}

// Groups of 720 fuses don't follow in order: groups 4 and 10 (2880, 7200) share byte 0, while 2,
// 3, 8 and 9 share byte 720.
TEST(DeviceImage, OfTheEP910) {
  ExpectPlaces({"", kEP910, kPackedEP910}, 2902,
               {{2880, 0, 0x04},
                {7200, 0, 0x40},
                {1440, 720, 0x02},
                {2160, 720, 0x04},
                {5760, 720, 0x20},
                {6480, 720, 0x40},
                {17279, 2159, 0x80},
                {17300, 2880, 0x04},
                {17386, 2896, 0x40},
                {17400, 2900, 0x01}});
}

// Here the highest bit comes first. From fuse 2880 on, each listed fuse has a byte of its own,
// fuse - 2520, but its bit is 80h or 01h.
TEST(DeviceImage, OfTheEP220AndEP224) {
  ExpectPlaces({"", kEP320, kPackedEP220}, 396,
               {{0, 0, 0x80},
                {324, 0, 0x40},
                {2592, 324, 0x80},
                {2879, 359, 0x01},
                {2880, 360, 0x80},
                {2895, 375, 0x80},
                {2896, 376, 0x01},
                {2913, 393, 0x01},
                {2914, 394, 0x80}});
  ExpectPlaces({"", kEP224, kPackedEP224}, 432,
               {{396, 0, 0x40}, {3167, 395, 0x01}, {3168, 396, 0x80}});
}

TEST(DeviceImage, BlockThreeTakesOnly01hForSetButTheEP220LooksAtOneBit) {
  DeviceImage image{};
  image[810] = 0x03;
  image[811] = 0x02;
  image[360] = 0x81;
  image[361] = 0x7F;
  test::Bytes fuses(6482);
  UnpackFuseMap(image, {"", kEP610, kPackedEP610}, fuses);
  // 03h has its lowest bit set and still reads as 0, since the whole byte must be 01h.
  EXPECT_EQ(test::ToText(fuses).substr(6480), "00");
  UnpackFuseMap(image, {"", kEP320, kPackedEP220}, fuses);
  // Only bit 80h counts here: 81h has it and reads as 1, 7Fh has all the others and reads as 0.
  EXPECT_EQ(test::ToText(fuses).substr(2880, 2), "10");
}

}  // namespace
}  // namespace korvane::logic::mordane
