#include "logic/mordane/device_image.h"

#include <vector>

#include "logic/common/fuse_map.h"

namespace korvane::logic::mordane {
namespace {

constexpr int kUnused = -1;

// A value for each bit of a byte, from the lowest up.
using PerBit = std::array<int, 8>;

struct ImageByte {
  PerBit fuses;
  bool is_flag = false;  // it holds one fuse, which is set only when the whole byte is 01h
};

using Layout = std::vector<ImageByte>;

// Adds `count` bytes. Bit b of the first holds fuse `first` + rows[b] x `row_length`, and each
// further byte holds the fuses that follow those.
void AddBytes(Layout& layout, int count, int first, const PerBit& rows, int row_length) {
  for (int i = 0; i < count; ++i) {
    ImageByte& byte = layout.emplace_back();
    for (int bit = 0; bit < 8; ++bit) {
      byte.fuses[bit] = rows[bit] == kUnused ? kUnused : first + i + rows[bit] * row_length;
    }
  }
}

constexpr PerBit OnlyBit(int bit) {
  PerBit rows{};
  rows.fill(kUnused);
  rows[bit] = 0;
  return rows;
}

// EP610 and EP910. Each half of the device has its macrocells, each of those ten rows of the array
// and five fuses of block 2. A byte holds the same fuse of up to eight macrocells.
Layout MacrocellLayout(const Geometry& geometry, std::initializer_list<PerBit> macrocells) {
  const int per_half = geometry.rows / 20;
  const int Block2Start = geometry.columns * geometry.rows;
  Layout layout;
  const auto add_block = [&](int start, int fuses_each) {
    for (int half = 0; half < 2; ++half) {
      for (const PerBit& group : macrocells) {
        AddBytes(layout, fuses_each, start + half * per_half * fuses_each, group, fuses_each);
      }
    }
  };
  add_block(0, 10 * geometry.columns);
  add_block(Block2Start, 5);

  const int Block3Start = Block2Start + *geometry.sections.begin();
  AddBytes(layout, 2, Block3Start, OnlyBit(0), 0);
  for (ImageByte& byte : std::span(layout).last(2)) byte.is_flag = true;
  return layout;
}

// EP220 and EP224. Eight macrocells of nine rows, the first in the highest bit; the EP220 has one
// more row for each behind them. Block 2 takes a byte for each fuse.
Layout NineRowLayout(const Geometry& geometry) {
  constexpr PerBit kFromTheTop = {7, 6, 5, 4, 3, 2, 1, 0};
  constexpr int kMainRows = 72;
  const int columns = geometry.columns;
  Layout layout;
  AddBytes(layout, 9 * columns, 0, kFromTheTop, 9 * columns);
  if (geometry.rows > kMainRows)
    AddBytes(layout, columns, kMainRows * columns, kFromTheTop, columns);

  const int Block2Start = columns * geometry.rows;
  AddBytes(layout, 16, Block2Start, OnlyBit(7), 0);
  AddBytes(layout, 18, Block2Start + 16, OnlyBit(0), 0);
  AddBytes(layout, 2, Block2Start + 34, OnlyBit(7), 0);
  return layout;
}

Layout LayoutOf(const DeviceRecord& device) {
  switch (device.traits.DeviceCode) {
    case 30:
    case 34:
    case 35: return MacrocellLayout(device.geometry, {{0, 1, 2, 3, 4, 5, 6, 7}});
    case 31:
    case 32:
    case 33:
      return MacrocellLayout(device.geometry, {{0, 1, 4, 5, 6, 7, 10, 11},
                                               {kUnused, 2, 3, kUnused, kUnused, 8, 9, kUnused}});
    case 36:
    case 37: return NineRowLayout(device.geometry);
    default: return {};
  }
}

}  // namespace

void PackFuseMap(std::span<const std::uint8_t> fuses, const DeviceRecord& device,
                 DeviceImage& image) {
  const Layout layout = LayoutOf(device);
  for (std::size_t i = 0; i < layout.size(); ++i) {
    image[i] = 0;
    for (int bit = 0; bit < 8; ++bit) {
      const int fuse = layout[i].fuses[bit];
      if (fuse != kUnused && IsSet(fuses[fuse])) image[i] |= 1 << bit;
    }
  }
}

void UnpackFuseMap(const DeviceImage& image, const DeviceRecord& device,
                   std::span<std::uint8_t> fuses) {
  const Layout layout = LayoutOf(device);
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const int byte = layout[i].is_flag && image[i] != 0x01 ? 0 : image[i];
    for (int bit = 0; bit < 8; ++bit) {
      const int fuse = layout[i].fuses[bit];
      if (fuse != kUnused) fuses[fuse] = '0' + (byte >> bit & 1);
    }
  }
}

}  // namespace korvane::logic::mordane
