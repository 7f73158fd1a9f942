#pragma once
// Where a real-program test finds the cells of a docked part bin: its grid of
// two cells a line starts below the bin's tab strip, caption and filter rows,
// and the two cells share the bin's width less its margins and scroll bar.
namespace vornik::test {

inline constexpr int partBinGridLeft = 8;
inline constexpr int partBinGridTop = 8 + 22 + 54;

// The side of a cell in a part bin of the width.
constexpr int partBinCellSize(int binWidth) { return (binWidth - 31) / 2; }

}  // namespace vornik::test
