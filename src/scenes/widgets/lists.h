// Containers that place their active children, whose own positions are then ignored.
#pragma once

#include "engine/ui/layout.h"
#include "scenes/widgets/basics.h"

namespace bawl::widgets {

// Centred in `place`; the children keep their sizes.
Node& Row(Node& parent, std::string name, const Placement& place, float spacing = 20);
Node& Column(Node& parent, std::string name, const Placement& place, float spacing = 20);
Node& Grid(Node& parent, std::string name, const Placement& place, Vec2 cell, int columns, float spacing = 10);

// Cells that scroll inside `place`, in as many rows or columns as fit across. Add them to `content->node()`.
ScrollView& ScrollingGrid(Node& parent, std::string name, const Placement& place, Direction direction, Vec2 cell,
                          float spacing = 10);
// Pages side by side, each as big as `place`. Add them to `content->node()`, placed by PageOf.
PagingView& Pager(Node& parent, std::string name, const Placement& place, int pageCount);
Placement PageOf(int index, int pageCount);

}  // namespace bawl::widgets
