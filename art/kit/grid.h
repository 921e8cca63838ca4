// What the makers of shapes share: a sheet of vertices, joined into triangles that face along their normals.
#pragma once

#include "art/kit/shape.h"

namespace bawl::art {

// Calls `vertex(column, row)` for columns 0..`columns` and rows 0..`rows`, both inclusive.
template <typename MakeVertex>
Shape Grid(int columns, int rows, MakeVertex vertex) {
  Shape sheet;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) sheet.vertices.push_back(vertex(column, row));
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const uint32_t low = row * (columns + 1) + column, high = low + columns + 1;
      sheet.AddTriangle(low, low + 1, high + 1);
      sheet.AddTriangle(low, high + 1, high);
    }
  }
  return sheet;
}

inline float Share(int index, int count) { return static_cast<float>(index) / static_cast<float>(count); }

}  // namespace bawl::art
