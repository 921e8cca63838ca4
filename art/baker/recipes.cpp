/*
 * Gathers the jobs of a bake from Recipes objects spread over the program. Their constructors only
 * record a function and its file; AddAllRecipes later calls each function with currentSource_ set,
 * and Add copies that into jobs without a source.
 */
#include "art/baker/recipes.h"

#include <algorithm>
#include <stdexcept>

namespace bawl::art {
namespace {

namespace fs = std::filesystem;

struct Registration {
  std::function<void(Cookbook&)> list;
  std::string file;
};

// A static inside a function is made at its first use, so Recipes objects in other files can
// register during static initialization, whatever its order.
std::vector<Registration>& Registrations() {
  static std::vector<Registration> registrations;
  return registrations;
}

// The compiler may have known a file by an absolute path, a relative one, or through a link.
std::string PathFromRoot(const fs::path& root, const std::string& compiledAs) {
  // The first "art/" may belong to a folder above the root: for
  // "/home/art/src/art/boat/river.cpp", "art/src/art/boat/river.cpp" is not found and the next try
  // gives "art/boat/river.cpp".
  for (size_t at = compiledAs.find("art/"); at != std::string::npos; at = compiledAs.find("art/", at + 1)) {
    if (fs::exists(root / compiledAs.substr(at))) return compiledAs.substr(at);
  }
  throw std::runtime_error(compiledAs + " is no longer in the source tree; build the baker again");
}

}  // namespace

Recipes::Recipes(std::function<void(Cookbook&)> list, std::source_location where) {
  Registrations().push_back({std::move(list), where.file_name()});
}

void Cookbook::Add(Job job) {
  if (std::ranges::find(jobs_, job.name, &Job::name) != jobs_.end()) {
    throw std::runtime_error("Two jobs are named " + job.name);
  }
  if (job.source.empty()) job.source = currentSource_;
  jobs_.push_back(std::move(job));
}

std::vector<std::string> Cookbook::Find(const std::string& folder, const std::string& extension) const {
  std::vector<std::string> files;
  if (!fs::is_directory(root_ / folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root_ / folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path().lexically_relative(root_));
  }
  // Directories are listed in no set order.
  std::ranges::sort(files);
  return files;
}

void Cookbook::AddAllRecipes() {
  for (const Registration& registration : Registrations()) {
    currentSource_ = PathFromRoot(root_, registration.file);
    registration.list(*this);
  }
  currentSource_.clear();
}

}  // namespace bawl::art
