/*
 * Turns the player's data into JSON text and back through one shared list of fields. Writer and
 * Reader both hand save::Layout a callable that it runs once for each field: the one appends key
 * and value to its text, the other looks the key up in the parsed object and overwrites the field
 * if the value fits. Nested records and lists come back to the same Write or Read. Reading works
 * on a copy of the defaults, so whatever is not overwritten is already filled in.
 */
#include "app/player/player_data.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/data/lookup.h"
#include "app/player/save_layout.h"

namespace bawl {
namespace {

using Json = nlohmann::json;

// Writes straight to text, with no tree between: the game saves several times a second while a need fills.
class Writer {
 public:
  void operator()(std::string_view key, const auto& value) {
    Separate();
    text.append("\"").append(key).append("\":");
    Write(value);
  }

  void Write(bool value) { text += value ? "true" : "false"; }
  void Write(int value) { text += fmt::format_int(value).c_str(); }
  // JSON has no NaN or infinity, so either is stored as 0.
  void Write(float value) { fmt::format_to(std::back_inserter(text), "{}", std::isfinite(value) ? value : 0.0f); }
  void Write(const std::string& value) {
    // The replace handler substitutes invalid UTF-8, where the default handler would throw and
    // lose the save.
    text += value.empty() ? "\"\"" : Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
  }

  template <class T>
  void Write(const std::vector<T>& list) {
    text += '[';
    for (const T& record : list) {
      Separate();
      Write(record);
    }
    text += ']';
  }

  template <class T>
  void Write(const T& value) {
    if constexpr (Enumeration<T>) {
      Write(ToInt(value));
    } else {
      text += '{';
      save::Layout(*this, value);
      text += '}';
    }
  }

  std::string text;

 private:
  // The last character decides: after '{' or '[' comes a first entry, after anything else a
  // further one. A string ending in a bracket cannot mislead it, since its closing quote comes
  // last. The text must not be empty here.
  void Separate() {
    if (text.back() != '{' && text.back() != '[') text += ',';
  }
};

// Each Read lays what it can use of a JSON value over a field, and says whether the value had the right type.
class Reader {
 public:
  static bool Read(const Json& json, bool& field) { return Take(json.is_boolean(), json, field); }
  static bool Read(const Json& json, std::string& field) { return Take(json.is_string(), json, field); }
  static bool Read(const Json& json, float& field) { return Take(json.is_number(), json, field); }

  // Takes whole numbers in either notation: 3.0 gives 3, 2.5 is refused, and 1e12 is clamped to
  // 2147483647 because the bare cast would overflow.
  static bool Read(const Json& json, int& field) {
    using Limits = std::numeric_limits<int>;
    if (!json.is_number() || std::trunc(json.get<double>()) != json.get<double>()) return false;
    field = static_cast<int>(std::clamp<double>(json.get<double>(), Limits::min(), Limits::max()));
    return true;
  }

  template <class T>
  static bool Read(const Json& json, std::vector<T>& list) {
    if (!json.is_array()) return false;
    const std::vector<T> defaults = std::exchange(list, {});
    for (const Json& element : json) {
      if (auto record = StartingPoint(element, defaults); record && Read(element, *record)) list.push_back(*record);
    }
    return true;
  }

  template <class T>
  static bool Read(const Json& json, T& field) {
    if constexpr (Enumeration<T>) {
      int value = ToInt(field);
      const bool usable = Read(json, value);
      field = static_cast<T>(value);
      return usable;
    } else {
      // A failed member is not reported further: it keeps its default and the rest of the record
      // is still read.
      const auto readField = [&](const char* key, auto& member) { ReadMember(json, key, member); };
      save::Layout(readField, field);
      return json.is_object();
    }
  }

 private:
  template <class T>
  static bool Take(bool usable, const Json& json, T& field) {
    if (usable) field = json.get<T>();
    return usable;
  }

  static bool ReadMember(const Json& object, const char* key, auto& field) {
    const auto member = object.find(key);
    return member != object.end() && Read(*member, field);
  }

  // The default record that a saved one is laid over.
  template <class T>
  static std::optional<T> StartingPoint(const Json& json, const std::vector<T>& defaults) {
    const T blank{};
    if constexpr (requires { save::IdOf(blank); }) {
      const char* idKey = nullptr;
      // The first key that the layout names is the one that holds the id, such as "item" for an
      // item.
      const auto noteFirstKey = [&](const char* key, const auto&) { idKey = idKey ? idKey : key; };
      save::Layout(noteFirstKey, blank);

      int id = 0;
      const auto idOf = [](const T& record) { return save::IdOf(record); };
      const T* known = ReadMember(json, idKey, id) ? FindRecord(defaults, id, idOf) : nullptr;
      return known ? std::optional(*known) : std::nullopt;
    }
    return blank;
  }
};

}  // namespace

std::string PlayerData::ToJson() const {
  Writer writer;
  writer.Write(*this);
  return std::move(writer.text);
}

std::optional<PlayerData> PlayerData::FromJson(std::string_view text, const PlayerData& defaults) {
  PlayerData data = defaults;
  // With exceptions off, malformed text parses to a discarded value, which is no object and so
  // ends here too.
  if (!Reader::Read(Json::parse(text, nullptr, false), data)) return std::nullopt;
  return data;
}

}  // namespace bawl
