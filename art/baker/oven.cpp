/*
 * Resolves the paths a job uses and turns failed reads and writes into exceptions. Both Write
 * overloads go through Output, so an asset is checked and claimed before its bytes reach the disk.
 */
#include "art/baker/oven.h"

#include <stdexcept>

#include "platform/files.h"

namespace bawl::art {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  auto bytes = platform::ReadFile(file);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  return std::move(*bytes);
}

}  // namespace

Oven::Oven(fs::path root, fs::path assets, std::vector<std::string> ingredients,
           std::function<void(const std::string&)> claim)
    : root_(std::move(root)),
      assets_(std::move(assets)),
      ingredients_(std::move(ingredients)),
      claim_(std::move(claim)) {}

void Oven::Write(const std::string& asset, std::string_view bytes) {
  if (!platform::WriteFile(Output(asset), bytes)) throw std::runtime_error("cannot write " + asset);
}

void Oven::Write(const std::string& asset, std::span<const std::uint8_t> bytes) {
  Write(asset, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

fs::path Oven::Output(const std::string& asset) {
  // data/ is a link into the source tree, which the baker must never write to.
  const fs::path path = fs::path(asset).lexically_normal();
  // Judged after normalizing: "models/../data/x.png" becomes "data/x.png" and is refused. The test
  // for an empty path comes first because *begin() needs an element.
  if (path.empty() || path.is_absolute() || *path.begin() == ".." || *path.begin() == "data") {
    throw std::runtime_error("\"" + asset + "\" is not a place for a baked asset");
  }
  // The normalized path is claimed, so two spellings of one asset count as the same output. If the
  // claim throws, no folder has been made yet.
  claim_(path);
  fs::create_directories((assets_ / path).parent_path());
  return assets_ / path;
}

std::string Oven::ReadSource(const std::string& file) const { return Read(root_ / file); }

std::string Oven::ReadAsset(const std::string& asset) const { return Read(assets_ / asset); }

}  // namespace bawl::art
