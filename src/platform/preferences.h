#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace bawl::platform {

// The key-value store that holds the save. A value is on disk when its setter returns, so it survives the process
// being killed. Nothing here fails: an unreadable store is moved aside and a new one begun, a store that can be read
// but not written is played on from, and a value that cannot be written is logged and kept for the run. Reading a key
// as another type than it was set with gives the fallback.
class Preferences {
 public:
  // With no file, values last as long as this object.
  explicit Preferences(const std::filesystem::path& file = {});
  ~Preferences();

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  using Value = std::variant<int, float, std::string>;
  struct Closer {
    void operator()(sqlite3* database) const;
  };
  class Checkpointer;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  int Open(const std::filesystem::path& file);
  // Reads a save that cannot be opened for writing, and leaves no connection open. False when it cannot be read either.
  bool ReadOnly(const std::filesystem::path& file);
  int ReadAll();
  void Set(std::string_view key, Value value);
  void Flush();
  bool Write(const std::string& key);

  std::unique_ptr<sqlite3, Closer> database_;
  std::unique_ptr<Checkpointer> checkpointer_;  // Goes before the database closes.
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string> unsaved_;  // Keys whose change is not on disk yet; every later change tries them again.
  bool failing_ = false;
};

}  // namespace bawl::platform
