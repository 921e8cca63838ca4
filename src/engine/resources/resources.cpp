/*
 * Reads files below the root and caches loaded resources by type and path together, so one path
 * may be held as two types.
 */
#include "engine/resources/resources.h"

#include <fstream>
#include <stdexcept>

#include "engine/scene/guard.h"

namespace bawl {

bool Resources::Exists(std::string_view path) const {
  std::error_code ignored;
  return std::filesystem::exists(FileOf(path), ignored);
}

std::string Resources::Read(std::string_view path) const {
  std::error_code error;
  const auto size = std::filesystem::file_size(FileOf(path), error);
  if (error) throw std::runtime_error("missing asset " + std::string(path));
  std::string bytes(size, '\0');
  if (!std::ifstream(FileOf(path), std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot read the asset " + std::string(path));
  }
  return bytes;
}

// A count of 1 means that only the cache holds the entry. Passes repeat until one erases nothing.
void Resources::ReleaseUnused() {
  // Letting go of a model may leave its textures unused in turn.
  while (std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
  }
}

std::shared_ptr<void> Resources::Fetch(std::type_index type, const std::string& path,
                                       const std::function<std::shared_ptr<void>()>& load) {
  const std::pair key(type, path);
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  std::shared_ptr<void> loaded;
  Guarded("loading " + path, [&] { loaded = load(); });
  // A failed load is cached as null, which is why its fault is logged once. Null has a use count
  // of 0, so ReleaseUnused keeps it.
  return cache[key] = loaded;
}

}  // namespace bawl
