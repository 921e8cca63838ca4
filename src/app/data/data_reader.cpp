/*
 * Parses a file's text once and walks it with small readers, each of which holds one value, its
 * path and the keys asked of it so far. Member and Elements make readers for the parts, and the
 * Into overloads check a value's type before they store it. Failures go through Reject, which
 * throws with the file and the path.
 */
#include "app/data/data_reader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace bawl {

using Json = nlohmann::json;

DataReader::DataReader(std::string_view text, std::string file) : file(std::move(file)) {
  try {
    value = std::make_shared<const Json>(Json::parse(text));
  } catch (const Json::exception& error) {
    Reject("", fmt::format("expected JSON: {}", error.what()));
  }
}

// Shares ownership of the whole parsed tree while pointing at one value inside it, so a reader
// stays valid after its parent is gone.
DataReader::DataReader(const DataReader& parent, const Json& value, std::string path)
    : value(parent.value, &value), file(parent.file), path(std::move(path)) {}

void DataReader::Reject(const std::string& key, std::string_view why) const {
  const std::string where = PathTo(key);
  throw DataError(fmt::format("{}: {}{}{}", file, where, where.empty() ? "" : ": ", why));
}

void DataReader::RejectRange(const std::string& key, double least, double most) const {
  Reject(key, fmt::format("expected a number from {} to {}", least, most));
}

void DataReader::Into(bool& field) const {
  if (!value->is_boolean()) Reject("", "expected true or false");
  field = value->get<bool>();
}

void DataReader::Into(int& field) const {
  // The comparison catches numbers too big for an int: 3000000000 would wrap to a negative one,
  // which no longer equals its double.
  if (!value->is_number_integer() || value->get<int>() != value->get<double>()) Reject("", "expected a whole number");
  field = value->get<int>();
}

void DataReader::Into(float& field) const {
  if (!value->is_number()) Reject("", "expected a number");
  field = value->get<float>();
}

void DataReader::Into(std::string& field) const {
  if (!value->is_string()) Reject("", "expected a text");
  field = value->get<std::string>();
}

void DataReader::Into(Color& field) const {
  std::string text = TextOrEmpty();
  // Six digits mean opaque: "#FF8FB4" becomes FF8FB4FF, whose upper 24 bits are the colour and
  // whose last byte, 255, gives an alpha of 1.
  if (text.size() == 7) text += "FF";
  if (text.size() != 9 || text[0] != '#' || text.find_first_not_of("0123456789ABCDEFabcdef", 1) != text.npos) {
    Reject("", "expected a colour such as \"#FF8FB4\"");
  }
  const auto rgba = static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
  field = Rgb(rgba >> 8, (rgba & 255) / 255.0f);
}

bool DataReader::Has(const std::string& key) const { return value->contains(key); }

DataReader DataReader::Member(const std::string& key) {
  // RejectUnreadKeys goes by this list, so a key is known only once it has been asked for. Callers
  // check Has first, since at() would throw a JSON error and not a DataError.
  keysRead.push_back(key);
  return {*this, value->at(key), PathTo(key)};
}

std::vector<DataReader> DataReader::Elements() const {
  if (!value->is_array()) Reject("", "expected a list");
  std::vector<DataReader> elements;
  for (const Json& element : *value) elements.push_back({*this, element, fmt::format("{}[{}]", path, elements.size())});
  return elements;
}

// Any other type comes back empty, so that enumerations and colours refuse it with their own
// message.
std::string DataReader::TextOrEmpty() const { return value->is_string() ? value->get<std::string>() : ""; }

std::string DataReader::PathTo(const std::string& key) const {
  return path.empty() || key.empty() ? path + key : path + "." + key;
}

void DataReader::RequireObject() const {
  if (!value->is_object()) Reject("", "expected an object");
}

// Must run after the record's ReadFields, when keysRead is complete.
void DataReader::RejectUnreadKeys() const {
  for (const auto& member : value->items()) {
    if (std::ranges::find(keysRead, member.key()) == keysRead.end()) Reject(member.key(), "expected no such key");
  }
}

}  // namespace bawl
