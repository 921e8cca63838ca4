// Reads the game's tables from the JSON files in data/, strictly. A missing, unknown or ill-typed key throws a
// DataError that says where it is and what was expected:
//
//   data/game_info.json: babies[3].pet: expected one of None, Fuzzwick, Pebbo, ...
//
// Enumerations are written by name and colours as "#RRGGBB" or "#RRGGBBAA". A record type T is read by a function
// `void ReadFields(DataReader&, T&)` that is declared beside it.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/enum_names.h"
#include "engine/math.h"

namespace bawl {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value somewhere in a file.
class DataReader {
 public:
  template <class T>
  static T Parse(std::string_view text, const std::string& file) {
    T result;
    DataReader(text, file).Into(result);
    return result;
  }

  template <class T>
  void Required(const std::string& key, T& field) {
    if (!Has(key)) Reject(key, "expected this key");
    Member(key).Into(field);
  }

  // The field keeps its value if the key is absent.
  template <class T>
  void Optional(const std::string& key, T& field) {
    if (Has(key)) Member(key).Into(field);
  }

  template <class T>
  void InRange(const std::string& key, T& field, double least, double most) {
    Required(key, field);
    if (field < least || field > most) RejectRange(key, least, most);
  }

  // `key` is a path from this value, such as "babies[3].pet".
  [[noreturn]] void Reject(const std::string& key, std::string_view why) const;

 private:
  DataReader(std::string_view text, std::string file);
  DataReader(const DataReader& parent, const nlohmann::json& value, std::string path);

  void Into(bool& field) const;
  void Into(int& field) const;
  void Into(float& field) const;
  void Into(std::string& field) const;
  void Into(Color& field) const;

  template <Enumeration E>
  void Into(E& field) const {
    if (const auto parsed = ParseEnum<E>(TextOrEmpty())) {
      field = *parsed;
      return;
    }
    std::string names;
    for (const auto& member : kMembers<E>) names.append(names.empty() ? "" : ", ").append(member.name);
    Reject("", "expected one of " + names);
  }

  template <class T>
  void Into(std::vector<T>& field) const {
    field.clear();
    for (DataReader& element : Elements()) element.Into(field.emplace_back());
  }

  template <class T>
    requires requires(DataReader& reader, T& record) { ReadFields(reader, record); }
  void Into(T& record) {
    RequireObject();
    ReadFields(*this, record);
    RejectUnreadKeys();
  }

  bool Has(const std::string& key) const;
  DataReader Member(const std::string& key);
  std::vector<DataReader> Elements() const;
  std::string TextOrEmpty() const;
  std::string PathTo(const std::string& key) const;
  void RequireObject() const;
  void RejectUnreadKeys() const;
  [[noreturn]] void RejectRange(const std::string& key, double least, double most) const;

  std::shared_ptr<const nlohmann::json> value;
  std::string file;
  std::string path;
  std::vector<std::string> keysRead;
};

}  // namespace bawl
