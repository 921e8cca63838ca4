// The nine slots of a doll's record that the dressers edit.
#pragma once

#include "app/data/structs.h"

namespace bawl {

struct BabyInfo;

namespace outfit {

// The slot that holds the item at that place of the category's table. Null for what is not worn.
int* SlotFor(BabyInfo& record, Structs::CategoryTypes category, int index);
// Leaves the rest of the record alone.
void Copy(const BabyInfo& from, BabyInfo& to);
// Sends an event for each slot that differs, with what it holds `after`.
void ReportChanges(const BabyInfo& before, const BabyInfo& after);

}  // namespace outfit
}  // namespace bawl
