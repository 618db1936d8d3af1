#include "logic/common/fuse_map.h"

namespace korvane::logic {
namespace {

int ArrayCells(const FuseLayoutMap& layout) { return layout.PhysColumns * layout.PhysRows; }

int EditorCellCount(const Geometry& geometry) {
  const FuseLayoutMap* layout = geometry.layout;
  return layout == nullptr ? FuseCount(geometry) : ArrayCells(*layout) + layout->PhysExtras;
}

int PhysicalCell(const Geometry& geometry, int fuse) {
  if (geometry.layout == nullptr) return fuse;
  const FuseLayoutMap& layout = *geometry.layout;
  const int extra = fuse - geometry.columns * geometry.rows;
  if (extra >= 0) return ArrayCells(layout) + layout.ExtraMap[extra];
  return layout.RowMap[fuse / geometry.columns] * layout.PhysColumns +
         layout.ColumnMap[fuse % geometry.columns];
}

}  // namespace

std::uint16_t CalcFuseChecksum(std::span<const std::uint8_t> fuses) {
  std::uint16_t sum = 0;
  for (std::size_t fuse = 0; fuse < fuses.size(); ++fuse) {
    if (IsSet(fuses[fuse])) sum += 1 << fuse % 8;
  }
  return sum;
}

Cells ExpandFuseMap(std::span<const std::uint8_t> fuses, const Geometry& geometry) {
  Cells cells(EditorCellCount(geometry), kNoFuse);
  for (int fuse = 0; fuse < std::ssize(fuses); ++fuse) {
    cells[PhysicalCell(geometry, fuse)] = fuses[fuse];
  }
  return cells;
}

void CompactFuseMap(const Cells& EditorFuseMap, const Geometry& geometry,
                    std::span<std::uint8_t> fuses) {
  for (int fuse = 0; fuse < std::ssize(fuses); ++fuse) {
    fuses[fuse] = EditorFuseMap[PhysicalCell(geometry, fuse)];
  }
}

}  // namespace korvane::logic
