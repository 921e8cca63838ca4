/*
 * Entries live in three parallel lists, where one index means the same line in each. Lookups go
 * through IndexOf, new entries through IndexFor, and a missing key shows as an index equal to
 * Count(). Loading fills the lists through Set, so a file's lines follow the same rules as calls
 * from outside.
 */
#include "core/auxiliary/ini_parser.h"

#include <sstream>

#include "engine/resources/resources.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/paths.h"

namespace bawl {

void iniParser::load(const std::string& file) {
  keys = vals = comments = {};
  std::istringstream text(Resources(paths.assets).Read(file + ".ini"));
  for (std::string line; std::getline(text, line);) {
    const size_t equals = line.find('=');
    if (equals == 0 || equals == line.npos) continue;
    const std::string key = line.substr(0, equals), rest = line.substr(equals + 1);
    const size_t comment = rest.find("//");
    // "volume=5//loud" gives the value "5" and the comment "loud". A key that comes twice keeps
    // its first place and takes the later value, but its old comment stays unless the later line
    // has one.
    comment == rest.npos ? Set(key, rest) : Set(key, rest.substr(0, comment), rest.substr(comment + 2));
  }
}

void iniParser::save(const std::string& file) const {
  std::string text;
  for (int i = 0; i < Count(); ++i)
    text += keys[i] + "=" + vals[i] + (comments[i].empty() ? "" : " //" + comments[i]) + "\n";
  if (!platform::WriteFile(paths.data / (file + ".ini"), text)) log::Error("cannot write {}.ini", file);
}

bool iniParser::DoesExist(const std::string& file) const {
  return std::filesystem::exists(paths.data / (file + ".ini"));
}

void iniParser::Set(const std::string& key, const std::string& val, const std::string& comment) {
  // Makes the entry if need be, so the index below is in range.
  Set(key, val);
  comments[IndexOf(key)] = comment;
}

std::array<std::string, 3> iniParser::GetLine(const std::string& key) const {
  const int index = IndexOf(key);
  if (index == Count()) return {};
  return {keys[index], vals[index], comments[index]};
}

void iniParser::Remove(const std::string& key) {
  const int index = IndexOf(key);
  if (index == Count()) return log::Warn("Key not found");
  // All three must lose the same index, or later entries would get each other's values.
  for (auto* list : {&keys, &vals, &comments}) list->erase(list->begin() + index);
}

int iniParser::IndexOf(const std::string& key) const {
  return static_cast<int>(std::ranges::find(keys, key) - keys.begin());
}

int iniParser::IndexFor(const std::string& key) {
  if (IndexOf(key) == Count()) {
    keys.push_back(key);
    vals.emplace_back();
    comments.emplace_back();
  }
  return IndexOf(key);
}

}  // namespace bawl
