/*
 * Writers walk a dictionary recursively and join its entries. The parser goes through the text one
 * character at a time, gathering letters in a token. A colon turns the token into the waiting key,
 * and a comma or closing bracket stores what belongs to it. Nested objects are read by recursion,
 * with `end` as the cursor that all levels share.
 */
#include "core/auxiliary/super_json.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace bawl::SuperJson {
namespace {

// A string is taken as it is, since dump() would add quotes of its own.
std::string TextOf(const Value& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

template <class Write>
std::string JoinEntries(const Value& dictionary, const char* separator, Write write) {
  // Empty text marks the first entry, so `write` must never return an empty string.
  std::string text;
  for (const auto& entry : dictionary.items())
    text += (text.empty() ? "" : separator) + write(entry.key(), entry.value());
  return text;
}

std::string Trimmed(const std::string& text) {
  constexpr const char* kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The state of reading one object.
struct ObjectReader {
  Value dictionary = Value::object();
  std::string token;
  // Set from the colon until its value is stored. Without it, a comma after a nested object or a
  // closed array stores nothing.
  std::optional<std::string> key;
  std::optional<Value> array;
  int unnamedArrays = 0;

  std::string TakeToken() { return std::exchange(token, {}); }
  std::string TakeText() { return Trimmed(DecodeString(TakeToken())); }

  void Store(Value value) {
    // Throws when no key is waiting.
    const std::string name = Trimmed(std::exchange(key, std::nullopt).value());
    if (!dictionary.emplace(name, std::move(value)).second) throw std::invalid_argument("repeated key " + name);
  }

  void CloseArray() {
    // Arrays without a key are named "array0", "array1" and so on, counted for each object.
    if (!key) key = "array" + std::to_string(unnamedArrays++);
    // The last unquoted item has no comma after it: in [1,2] the comma adds "1" and the bracket
    // adds "2".
    if (!token.empty()) array.value().push_back(TakeToken());
    Store(std::exchange(array, std::nullopt).value());
  }

  void EndValue() {
    if (!array && key) Store(TakeText());
    if (array && !token.empty()) array->push_back(Trimmed(TakeToken()));
  }
};

}  // namespace

std::string ToJson(const Value& dictionary) { return dictionary.empty() ? "" : DictionaryToJson(dictionary); }

std::string DictionaryToJson(const Value& dictionary) {
  const auto write = [](const std::string& key, const Value& value) {
    if (!value.is_object()) return Quoted(key) + ":" + Quoted(TextOf(value));
    // {"0":"a","1":"b"} under a key comes out as ["a","b"]. The outermost dictionary is written in
    // braces whatever its keys.
    return Quoted(key) + ":" + (value.contains("0") ? DictionaryListToJson(value) : DictionaryToJson(value));
  };
  return "{" + JoinEntries(dictionary, ",", write) + "}";
}

std::string DictionaryListToJson(const Value& dictionary) {
  const auto write = [](const std::string&, const Value& value) {
    return value.is_object() ? DictionaryToJson(value) : Quoted(TextOf(value));
  };
  return "[" + JoinEntries(dictionary, ",", write) + "]";
}

std::string ReadDic(const Value& dictionary) {
  const auto write = [](const std::string& key, const Value& value) {
    return key + ": " + (value.is_object() ? ReadDic(value) : TextOf(value));
  };
  return "{" + (dictionary.empty() ? "Dic vacio!" : JoinEntries(dictionary, ", ", write)) + "}";
}

// `start` must be on the opening brace. A brace found later counts as a nested object, and Store
// throws if no key waits for it.
Value ParseJSON(std::string_view text, size_t start, size_t& end) {
  ObjectReader reader;
  bool inString = false;
  for (end = start; end < text.size(); ++end) {
    const char letter = text[end];
    if (letter == '\\') {
      // Takes the backslash and the character after it together, so an escaped quote does not end
      // the string.
      reader.token += text.substr(end++, 2);
    } else if (letter == '"') {
      // True only at the closing quote. Adding the item here keeps empty strings, which EndValue
      // would pass over.
      if (std::exchange(inString, !inString) && reader.array) reader.array->push_back(DecodeString(reader.TakeToken()));
    } else if (inString || std::string_view("{}[],:").find(letter) == std::string_view::npos) {
      reader.token += letter;
    } else if (letter == '{' && end > start) {
      // The call leaves `end` on the nested closing brace, and the loop then steps past it.
      Value nested = ParseJSON(text, end, end);
      reader.array ? reader.array->push_back(std::move(nested)) : reader.Store(std::move(nested));
    } else if (letter == '}') {
      // The last value has no comma to store it.
      if (reader.key) reader.Store(reader.array ? *reader.array : Value(reader.TakeText()));
      return reader.dictionary;
    } else if (letter == '[') {
      reader.array = Value::array();
    } else if (letter == ']') {
      reader.CloseArray();
    } else if (letter == ',') {
      reader.EndValue();
    } else if (letter == ':') {
      reader.key = reader.TakeText();
    }
  }
  // With no closing brace, only values already stored are returned: {"a":"1","b":"2" yields just
  // "a". Leaving `end` on the last character ends the loops of outer levels too.
  end = text.size() - 1;
  return reader.dictionary;
}

Value JsonToDictionary(std::string_view text) {
  size_t end = 0;
  return ParseJSON(text, 0, end);
}

Value GetDictionaryFromJson(std::string_view text) { return JsonToDictionary(text); }

bool IsGenericList(const Value& object) { return object.is_array(); }

bool IsObjectDictionary(const Value& object) { return object.is_object(); }

}  // namespace bawl::SuperJson
