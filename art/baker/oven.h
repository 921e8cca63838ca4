#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bawl::art {

// What a running job reads and writes through. Asset paths are from the root of the assets ("models/ball.glb"). A job's
// outputs are whatever it writes here; those it no longer writes are removed. Everything throws on failure.
class Oven {
 public:
  // `claim` is told of each output before it is written.
  Oven(std::filesystem::path root, std::filesystem::path assets, std::vector<std::string> ingredients,
       std::function<void(const std::string&)> claim);

  void Write(const std::string& asset, std::string_view bytes);
  void Write(const std::string& asset, std::span<const std::uint8_t> bytes);
  // For a library that writes files itself: declares the output, makes its folder and says where it goes.
  std::filesystem::path Output(const std::string& asset);

  // One of the job's inputs.
  std::string ReadSource(const std::string& file) const;
  // One of its ingredients.
  std::string ReadAsset(const std::string& asset) const;
  // The assets made by the jobs that this one runs after, sorted.
  const std::vector<std::string>& ingredients() const { return ingredients_; }

  const std::filesystem::path& root() const { return root_; }
  const std::filesystem::path& assets() const { return assets_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path assets_;
  std::vector<std::string> ingredients_;
  std::function<void(const std::string&)> claim_;
};

}  // namespace bawl::art
