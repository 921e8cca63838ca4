/*
 * Fills one map from two JSON files, defaults first and overrides second, so that a later text
 * replaces an earlier one under the same key. Problems are gathered during both reads and logged
 * by the constructor once they are done.
 */
#include "platform/settings.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"

namespace bawl::platform {

Settings::Settings(const std::filesystem::path& defaults, const std::filesystem::path& overrides) {
  Read(defaults, true);
  Read(overrides, false);
  for (const std::string& problem : problems_) log::Error("{}", problem);
}

std::string Settings::Get(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string() : found->second;
}

void Settings::Set(std::string_view key, std::string value) { values_[std::string(key)] = std::move(value); }

void Settings::Read(const std::filesystem::path& file, bool mayAddKeys) {
  using Json = nlohmann::json;
  std::error_code error;
  // A missing file is no problem and leaves values_ as it was.
  if (!std::filesystem::exists(file, error)) return;
  const auto complain = [&](std::string_view key, std::string_view what) {
    problems_.push_back(fmt::format("{}: \"{}\": {}; using the default", file.string(), key, what));
  };

  std::string lastKey;
  // The parser calls this as it goes, so lastKey holds the last key reached when the text turns
  // out to be malformed.
  const auto noteKey = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::key) lastKey = parsed;
    return true;
  };
  // With exceptions off, malformed text gives a value that is not an object, and so does the empty
  // text used when the file yields none.
  const Json root = Json::parse(ReadFile(file).value_or(""), noteKey, false);
  if (!root.is_object()) {
    const std::string where = lastKey.empty() ? "" : fmt::format(" (it goes wrong at or after \"{}\")", lastKey);
    problems_.push_back(fmt::format("{}: expected a JSON object{}; using the defaults", file.string(), where));
    return;
  }

  for (const auto& [key, value] : root.items()) {
    if (!mayAddKeys && !values_.contains(key)) {
      complain(key, "there is no such setting");
    } else if (!value.is_string()) {
      complain(key, "expected a text");
    } else {
      values_[key] = value;
    }
  }
}

}  // namespace bawl::platform
