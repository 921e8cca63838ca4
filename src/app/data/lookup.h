// Finding the first record of a list whose `key` member has a given value.
#pragma once

#include <algorithm>

namespace bawl {

// The record, or null.
template <class List, class Key, class Member>
auto* FindRecord(List& list, Key value, Member key) {
  const auto found = std::ranges::find(list, value, key);
  return found == list.end() ? nullptr : &*found;
}

// Its position, or -1.
template <class List, class Key, class Member>
int FindIndex(const List& list, Key value, Member key) {
  const auto* record = FindRecord(list, value, key);
  return record ? static_cast<int>(record - list.data()) : -1;
}

// The same for lists of items, which are all keyed by `item`.
template <class List, class Item>
auto* FindItem(List& list, Item item) {
  return FindRecord(list, item, &List::value_type::item);
}

template <class List, class Item>
int FindItemIndex(const List& list, Item item) {
  return FindIndex(list, item, &List::value_type::item);
}

}  // namespace bawl
