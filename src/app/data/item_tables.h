#pragma once

#include "app/data/structs.h"

namespace bawl {

// Calls `visit` with the list that holds a category of items. The game's data and the child's possessions name their
// lists alike, so `tables` may be either. Dolls are not items: for Babies nothing is called.
template <class Tables, class Visitor>
void VisitItems(Tables& tables, Structs::CategoryTypes category, Visitor&& visit) {
  using enum Structs::CategoryTypes;
  switch (category) {
    case Costume:
      return visit(tables.costumes);
    case Body:
      return visit(tables.bodies);
    case Top:
      return visit(tables.tops);
    case Shoes:
      return visit(tables.shoes);
    case MiscAccesory:
      return visit(tables.miscAccesories);
    case HandsAccesory:
      return visit(tables.handsAccesories);
    case Backgrounds:
      return visit(tables.backgrounds);
    case Food:
      return visit(tables.foods);
    case Babies:
      return;
  }
}

}  // namespace bawl
