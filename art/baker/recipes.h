// How art tells the baker what to make. Any source file under art/ may hold a Recipes object, and no list names them:
//
//   const Recipes kRecipes([](Cookbook& book) {
//     book.Add({.name = "models/props/ball", .run = [](Oven& oven) { oven.Write("models/props/ball.glb", Ball()); }});
//   });
//
// A job runs again when anything it stands on has changed: that source file, the art/ headers it includes (however
// indirectly) and their .cpp files, its inputs, or what the jobs before it made.
#pragma once

#include <filesystem>
#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include "art/baker/oven.h"

namespace bawl::art {

struct Job {
  // Unique. By custom, the path of its main output without the extension.
  std::string name;
  // Files or folders it reads, from the root of the source tree. An absolute path is a file of the system.
  std::vector<std::string> inputs{};
  // It runs after every other job whose name starts with one of these, and may read what they made.
  std::vector<std::string> after{};
  // Jobs run side by side, except these, which take turns on the main thread.
  bool needsGraphics = false;
  // Throws to fail.
  std::function<void(Oven&)> run{};
  // The file that holds its Recipes. Cookbook fills it in.
  std::string source{};
};

// The jobs of one bake.
class Cookbook {
 public:
  explicit Cookbook(std::filesystem::path root) : root_(std::move(root)) {}

  void Add(Job job);
  // The files under `folder` with this extension (".svg"), at any depth, sorted, as paths from the root.
  std::vector<std::string> Find(const std::string& folder, const std::string& extension) const;

  // Asks every Recipes object in the program for its jobs.
  void AddAllRecipes();

  // The root of the source tree.
  const std::filesystem::path& root() const { return root_; }
  const std::vector<Job>& jobs() const { return jobs_; }

 private:
  std::filesystem::path root_;
  std::string currentSource_;
  std::vector<Job> jobs_;
};

// Registers a function that adds jobs. It is called at every bake, so it should only list work, not do any.
class Recipes {
 public:
  explicit Recipes(std::function<void(Cookbook&)> list, std::source_location where = std::source_location::current());
};

}  // namespace bawl::art
