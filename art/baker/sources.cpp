/*
 * Digests the files a job stands on. Summarize collects paths from two sides, the code reached
 * through includes from the job's source and the job's inputs, then looks each one up. Look and
 * Expand cache their answers without a lock, so only one thread may use a Sources at a time.
 */
#include "art/baker/sources.h"

#include <sstream>

#include "platform/digest.h"
#include "platform/files.h"

namespace bawl::art {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ArtIncludes(const std::string& code) {
  constexpr std::string_view kDirective = "#include \"";
  std::vector<std::string> includes;
  std::istringstream lines(code);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(kDirective)) continue;
    // For #include "art/kit/kit.h" the directive is 10 characters long and the closing quote is at
    // 23, so 13 characters are taken.
    std::string path = line.substr(kDirective.size(), line.find('"', kDirective.size()) - kDirective.size());
    if (path.starts_with("art/")) includes.push_back(std::move(path));
  }
  return includes;
}

}  // namespace

Sources::Summary Sources::Summarize(const Job& job) {
  std::set<std::string> paths;
  if (!job.source.empty()) CollectCode(job.source, paths);
  for (const std::string& input : job.inputs) {
    const auto& files = Expand(input);
    paths.insert(files.begin(), files.end());
  }

  Summary summary;
  // The name tells apart jobs that share a source file and inputs, as "boat/boat" and
  // "boat/barrel" do.
  std::string listing = job.name + "\n";
  for (const std::string& path : paths) {
    const File& file = Look(path);
    listing += path + " " + file.digest + "\n";
    summary.newerThanBaker |= file.newerThanBaker;
  }
  summary.digest = platform::Sha256Hex(listing);
  return summary;
}

const Sources::File& Sources::Look(const std::string& path) {
  const auto [entry, isNew] = files_.try_emplace(path);
  File& file = entry->second;
  if (!isNew) return file;

  if (path.starts_with('/')) {
    // Files of the system are large and change only with their package.
    std::error_code missing;
    file.digest = std::to_string(fs::file_size(path, missing));
  } else if (const auto bytes = platform::ReadFile(root_ / path)) {
    file.digest = platform::Sha256Hex(*bytes);
    const bool compiledIn =
        path.ends_with(".cpp") || path.ends_with(".glsl") || (path.starts_with("art/") && path.ends_with(".h"));
    if (compiledIn) {
      file.artIncludes = ArtIncludes(*bytes);
      file.newerThanBaker = fs::last_write_time(root_ / path) > bakerBuilt_;
    }
  }
  return file;
}

void Sources::CollectCode(const std::string& path, std::set<std::string>& files) {
  // Inserting before going deeper ends the recursion for headers that include each other.
  if (!files.insert(path).second) return;
  for (const std::string& header : Look(path).artIncludes) {
    CollectCode(header, files);
    // This .cpp may not exist. It is listed all the same, with an empty digest, so creating it
    // later changes the job's digest.
    CollectCode(fs::path(header).replace_extension(".cpp"), files);
  }
}

const std::vector<std::string>& Sources::Expand(const std::string& input) {
  const auto [entry, isNew] = inputs_.try_emplace(input);
  std::vector<std::string>& files = entry->second;
  if (!isNew) return files;

  if (input.starts_with('/') || !fs::is_directory(root_ / input)) {
    files.push_back(input);
    return files;
  }
  for (const auto& file : fs::recursive_directory_iterator(root_ / input)) {
    if (file.is_regular_file()) files.push_back(file.path().lexically_relative(root_));
  }
  return files;
}

}  // namespace bawl::art
