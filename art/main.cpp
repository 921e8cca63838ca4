// bawlkins-bake: turns art/ into the assets that the game loads.

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <thread>

#include "art/baker/baker.h"
#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;
using namespace bawl;

// The walk starts at the executable itself and tests each folder above it, so a binary at
// /src/build/bake is answered with /src if that holds art/main.cpp. It ends at the root, which has
// no relative path and is not tested.
fs::path FindSourceTree() {
  for (fs::path folder = platform::Paths::Executable(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::exists(folder / "art/main.cpp")) return folder;
  }
  throw std::runtime_error("Cannot find the source tree; name it with --source");
}

// A terminal gets one line that keeps changing; a log gets a line at every tenth of the way.
class ProgressLine {
 public:
  explicit ProgressLine(bool verbose) : verbose_(verbose) {}

  void operator()(const std::string& job, double seconds, size_t done, size_t total) {
    // Rounds down: 7 of 25 gives 2. The division runs in verbose mode too, so total must not be 0.
    const size_t tenth = done * 10 / total;
    if (verbose_) {
      fmt::print("{:6.2f} s  {}\n", seconds, job);
    } else if (terminal_) {
      // The erase removes what a longer name left behind, and the last carriage return leaves the
      // cursor at the start of the line, which Clear relies on.
      fmt::print("\r\033[KBaking {}/{}  {:.56}\r", done, total, job);
    } else if (std::exchange(lastTenth_, tenth) != tenth) {
      fmt::print("Baking {}/{}\n", done, total);
    }
    // The terminal line has no newline, so without this it could wait in the buffer of stdout.
    std::fflush(stdout);
  }

  void Clear() const {
    if (terminal_) fmt::print("\033[K");
  }

 private:
  bool verbose_;
  bool terminal_ = isatty(STDOUT_FILENO);
  size_t lastTenth_ = 0;
};

int Run(const fs::path& source, art::BakeOptions options, bool list, bool verbose) {
  const auto start = std::chrono::steady_clock::now();
  art::Cookbook book(source.empty() ? FindSourceTree() : fs::canonical(source));
  book.AddAllRecipes();
  if (list) {
    for (const art::Job& job : book.jobs()) {
      if (job.name.find(options.only) != std::string::npos) fmt::print("{}\n", job.name);
    }
    return 0;
  }

  ProgressLine progress(verbose);
  // By reference, so that the tenths are counted in this object and not in a copy; it must outlive
  // the call to Bake.
  options.onProgress = std::ref(progress);
  const art::BakeReport report = art::Bake(book, options);
  progress.Clear();
  if (report.baked + report.restored > 0 || verbose) {
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    fmt::print("{} baked, {} from the store, {} up to date, in {:.1f} s\n", report.baked, report.restored,
               report.upToDate, time.count());
  }
  // Flushed first, so that in a log shared by both streams the summary comes before the failures.
  std::fflush(stdout);
  for (const std::string& failure : report.failures) fmt::print(stderr, "Failed to bake {}\n", failure);
  return report.failures.empty() ? 0 : 1;
}

}  // namespace

// The try covers the whole body, so a failing last_write_time among the defaults also ends as a
// message and status 1.
int main(int argc, char** argv) try {
  art::BakeOptions options{.assets = platform::Paths::DefaultAssets(),
                           .threads = static_cast<int>(std::thread::hardware_concurrency()),
                           .bakerBuilt = fs::last_write_time(platform::Paths::Executable())};
  fs::path source;
  bool list = false;
  bool verbose = false;

  CLI::App app("Bakes the assets of Bawlkins, where their sources have changed.");
  app.add_option("--only", options.only, "Only the jobs whose names contain this text, and what they need");
  app.add_flag("--force", options.force, "Bake them even if nothing has changed");
  app.add_flag("--list", list, "Print their names and bake nothing");
  app.add_flag("-v,--verbose", verbose, "Print each job baked and its time");
  app.add_option("-j,--jobs", options.threads, "How many jobs to run at once");
  app.add_option("--source", source, "The source tree");
  app.add_option("--assets", options.assets, "Where the assets go");
  app.add_option("--store", options.store, "A folder of baked files shared between checkouts")
      ->envname("BAWLKINS_BAKE_CACHE");
  // Returns from main on a bad option or --help, so Run starts only after a complete parse.
  CLI11_PARSE(app, argc, argv);
  return Run(source, options, list, verbose);
} catch (const std::exception& failure) {
  fmt::print(stderr, "{}\n", failure.what());
  return 1;
}
