// Baked assets by path, loaded once and shared.
//
// A resource type has `static std::shared_ptr<T> Load(Resources&, const std::string& path)`, which throws when the file
// is missing or bad. That is logged as a fault, once, and the caller gets null: bad content never stops the game.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace bawl {

class Resources {
 public:
  explicit Resources(std::filesystem::path root) : assetsRoot(std::move(root)) {}

  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(Fetch(typeid(T), path, [&] { return T::Load(*this, path); }));
  }

  bool Exists(std::string_view path) const;
  std::filesystem::path FileOf(std::string_view path) const { return assetsRoot / path; }
  // The bytes of an asset; throws when it cannot be read.
  std::string Read(std::string_view path) const;

  // Forgets every resource that nothing else holds.
  void ReleaseUnused();

 private:
  std::shared_ptr<void> Fetch(std::type_index type, const std::string& path,
                              const std::function<std::shared_ptr<void>()>& load);

  std::filesystem::path assetsRoot;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
};

}  // namespace bawl
