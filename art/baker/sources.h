#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/baker/recipes.h"

namespace bawl::art {

// Works out which source files a job stands on and digests them, reading each file once.
class Sources {
 public:
  struct Summary {
    std::string digest;
    // Some of the code was edited after the baker was built, so what it bakes is not what the sources say.
    bool newerThanBaker = false;
  };

  Sources(std::filesystem::path root, std::filesystem::file_time_type bakerBuilt)
      : root_(std::move(root)), bakerBuilt_(bakerBuilt) {}

  Summary Summarize(const Job& job);

 private:
  struct File {
    std::string digest;
    std::vector<std::string> artIncludes;
    bool newerThanBaker = false;
  };

  const File& Look(const std::string& path);
  void CollectCode(const std::string& path, std::set<std::string>& files);
  const std::vector<std::string>& Expand(const std::string& input);

  std::filesystem::path root_;
  std::filesystem::file_time_type bakerBuilt_;
  std::map<std::string, File> files_;
  std::map<std::string, std::vector<std::string>> inputs_;
};

}  // namespace bawl::art
