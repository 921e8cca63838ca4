// A loose JSON reader and writer for dictionaries in which every plain value is a text: numbers are written in quotes
// and read back as texts, and nothing is escaped on the way out. The save does not use it.
//
// The templates need <nlohmann/json.hpp>, and a T that it can convert.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/spare/text_utils.h"

namespace bawl::SuperJson {

// A text, a list or a dictionary, which keeps its order.
using Value = nlohmann::ordered_json;

inline constexpr std::string_view seedListJson = R"({"list":[#]})";

template <class T>
struct ContentList {
  std::vector<T> list;
};

// Empty for a missing or empty dictionary.
std::string ToJson(const Value& dictionary);
// A nested dictionary that holds the key "0" is written as a list.
std::string DictionaryToJson(const Value& dictionary);
std::string DictionaryListToJson(const Value& dictionary);
// For logs.
std::string ReadDic(const Value& dictionary);

// Reads one object from `start`, and leaves `end` at its closing brace. Throws on a repeated key.
Value ParseJSON(std::string_view text, size_t start, size_t& end);
Value JsonToDictionary(std::string_view text);
Value GetDictionaryFromJson(std::string_view text);
using TolvaneUtils::DecodeString;

bool IsGenericList(const Value& object);
bool IsObjectDictionary(const Value& object);

template <class T, class Json = Value>
std::string ToJson(const std::vector<T>& list) {
  return Json(list).dump();
}

template <class T, class Json = Value>
std::vector<T> GetListFromJson(std::string_view text) {
  std::string wrapped(seedListJson);
  wrapped.replace(wrapped.find("[#]"), 3, text);
  return ContentList<T>{Json::parse(wrapped).at("list")}.list;
}

// A default T with the dictionary's entries laid over it. Throws on a key that T lacks.
template <class T, class Json>
T GetObject(const Json& dictionary) {
  Json fields = T{};
  for (const auto& entry : dictionary.items()) fields.at(entry.key()) = entry.value();
  return fields;
}

}  // namespace bawl::SuperJson
