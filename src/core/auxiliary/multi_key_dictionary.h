// A dictionary of dictionaries: `table[a][b]` makes the inner one on first use.
#pragma once

#include <map>

namespace bawl {

template <class K1, class K2, class V>
class MultiKeyDictionary : public std::map<K1, std::map<K2, V>> {
 public:
  bool ContainsKey(const K1& key1, const K2& key2) const {
    return this->contains(key1) && this->at(key1).contains(key2);
  }
};

}  // namespace bawl
