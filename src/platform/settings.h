#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bawl::platform {

// Addresses and graphics quality: the packaged data/settings.json, overridden key by key by the profile's. Both are
// one flat object of texts, and the packaged one says which keys exist. Whatever is malformed is logged with its file
// and key, and the default stands.
class Settings {
 public:
  Settings(const std::filesystem::path& defaults, const std::filesystem::path& overrides);

  // Empty for a key that does not exist.
  std::string Get(std::string_view key) const;
  // For this run only.
  void Set(std::string_view key, std::string value);
  // What was wrong with the files, a line each.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  void Read(const std::filesystem::path& file, bool mayAddKeys);

  std::map<std::string, std::string, std::less<>> values_;
  std::vector<std::string> problems_;
};

}  // namespace bawl::platform
