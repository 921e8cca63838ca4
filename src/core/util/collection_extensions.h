// Choosing from lists. Where there is nothing to choose, the answer is the element type's default value.
#pragma once

#include <algorithm>
#include <numeric>
#include <ranges>
#include <vector>

#include "engine/random.h"

namespace bawl::CollectionExtensions {

template <class T>
T PickRandom(const std::vector<T>& list, Random& random) {
  return list.empty() ? T{} : random.Pick(list);
}

template <class T>
T FirstElement(const std::vector<T>& list) {
  return list.empty() ? T{} : list.front();
}

template <class T>
T LastElement(const std::vector<T>& list) {
  return list.empty() ? T{} : list.back();
}

// The lower middle of an even count.
template <class T>
T MiddleElement(const std::vector<T>& list) {
  return list.empty() ? T{} : list[(list.size() - 1) / 2];
}

template <class T, class Match>
std::vector<T> FindAll(const std::vector<T>& list, Match match) {
  std::vector<T> found;
  std::ranges::copy_if(list, std::back_inserter(found), match);
  return found;
}

template <class T, class Match>
T FindWithCondition(const std::vector<T>& list, Match match) {
  const auto found = std::ranges::find_if(list, match);
  return found == list.end() ? T{} : *found;
}

template <class T, class Match>
T PickRandomWithCondition(const std::vector<T>& list, Match match, Random& random) {
  return PickRandom(FindAll(list, match), random);
}

template <class T>
void Shuffle(std::vector<T>& list, Random& random) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[random.Range(i, count)]);
}

template <class T>
void ReduceList(std::vector<T>& list, int maxItems) {
  while (!list.empty() && std::ssize(list) > maxItems) list.pop_back();
}

template <std::ranges::range Sequence>
auto ToList(Sequence&& sequence) {
  std::vector<std::ranges::range_value_t<Sequence>> list;
  std::ranges::copy(sequence, std::back_inserter(list));
  return list;
}

// False, with the list unchanged, when an equal element is there already.
template <class T>
bool AddUnique(std::vector<T>& list, const T& element) {
  if (std::ranges::find(list, element) != list.end()) return false;
  list.push_back(element);
  return true;
}

// Of floats or vectors; not a number when there are none.
template <class T>
T Mean(const std::vector<T>& values) {
  return std::accumulate(values.begin(), values.end(), T{0}) / static_cast<float>(values.size());
}

}  // namespace bawl::CollectionExtensions
