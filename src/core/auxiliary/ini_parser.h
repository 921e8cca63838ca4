// Reads and writes lines of `key=value //comment`. Nothing is trimmed, and entries keep their order.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace bawl {

namespace platform {
struct Paths;
}

class iniParser {
 public:
  explicit iniParser(const platform::Paths& paths) : paths(paths) {}
  iniParser(const platform::Paths& paths, const std::string& file) : paths(paths) { load(file); }

  // From the packaged assets; throws when there is no such file.
  void load(const std::string& file);
  // These two work on the player's data folder.
  void save(const std::string& file) const;
  bool DoesExist(const std::string& file) const;

  void Set(const std::string& key, const std::string& val) { vals[IndexFor(key)] = val; }
  void Set(const std::string& key, const std::string& val, const std::string& comment);
  std::string Get(const std::string& key) const { return GetLine(key)[1]; }
  // Key, value and comment; all empty when there is no such key.
  std::array<std::string, 3> GetLine(const std::string& key) const;
  void Remove(const std::string& key);
  int Count() const { return static_cast<int>(keys.size()); }

 private:
  // Count() when there is none.
  int IndexOf(const std::string& key) const;
  // Adds the entry when there is none.
  int IndexFor(const std::string& key);

  const platform::Paths& paths;
  std::vector<std::string> keys, vals, comments;
};

}  // namespace bawl
