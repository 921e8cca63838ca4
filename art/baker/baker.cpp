/*
 * Brings each wanted job up to date and leaves a stamp for each that succeeds, so that the next
 * bake can skip it if nothing has changed. A Baker serves one run: it clears away jobs that are
 * gone, digests the sources, then hands Attempt to the schedule. Update tries the cheapest way
 * first: keep the assets, restore them from the store, run the job. Results pass to later jobs
 * through tasks_, so the schedule's order matters.
 */
#include "art/baker/baker.h"

#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>

#include "art/baker/schedule.h"
#include "art/baker/sources.h"
#include "art/baker/store.h"
#include "platform/digest.h"

namespace bawl::art {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStampsFolder = ".stamps";

class Baker {
 public:
  Baker(const Cookbook& book, const BakeOptions& options)
      : book_(book), options_(options), schedule_(book.jobs(), options.only), tasks_(book.jobs().size()) {}

  BakeReport Run() {
    fs::create_directories(options_.assets / kStampsFolder);
    LinkData();
    RemoveRetiredJobs();
    Sources sources(book_.root(), options_.bakerBuilt);
    // Digested before any worker starts, because Sources fills its caches without a lock.
    for (size_t job : schedule_.wanted()) tasks_[job].sources = sources.Summarize(book_.jobs()[job]);
    schedule_.Run(options_.threads, [this](size_t job) { Attempt(job); });
    return report_;
  }

 private:
  enum class Outcome { UpToDate, Restored, Baked, Blocked };

  struct Task {
    Sources::Summary sources;
    std::optional<Stamp> result;
  };

  void LinkData() const {
    const fs::path link = options_.assets / "data";
    const fs::path target = fs::relative(book_.root() / "data", options_.assets);
    if (fs::is_symlink(link) && fs::read_symlink(link) == target) return;
    fs::remove(link);
    fs::create_directory_symlink(target, link);
  }

  // A job's name may hold slashes, so it is hashed to give one flat file name.
  fs::path StampFile(const Job& job) const { return options_.assets / kStampsFolder / platform::Sha256Hex(job.name); }

  // Compares with all jobs of the book, not just the wanted ones, so a bake narrowed by "only"
  // keeps the rest.
  void RemoveRetiredJobs() {
    std::set<fs::path> retired(fs::directory_iterator(options_.assets / kStampsFolder), {});
    for (const Job& job : book_.jobs()) retired.erase(StampFile(job));
    for (const fs::path& file : retired) Forget(file);
  }

  // Removes a stamp and its outputs, except those that another job has taken over in this bake.
  void Forget(const fs::path& stampFile) {
    // Held through both the check and the removal, or another job could claim and write an asset
    // just before it is deleted.
    const std::scoped_lock lock(mutex_);
    for (const auto& [asset, digest] : Stamp::Read(stampFile).value_or(Stamp{}).outputs) {
      if (!makers_.contains(asset)) fs::remove(options_.assets / asset);
    }
    fs::remove(stampFile);
  }

  void Claim(const std::string& asset, const Job& job) {
    const std::scoped_lock lock(mutex_);
    const std::string& maker = makers_.try_emplace(asset, job.name).first->second;
    if (maker != job.name) throw std::runtime_error(asset + " is also made by " + maker);
  }

  void Attempt(size_t index) {
    const std::string& name = book_.jobs()[index].name;
    const auto start = std::chrono::steady_clock::now();
    try {
      const Outcome outcome = Update(index);
      const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
      const std::scoped_lock lock(mutex_);
      ++done_;
      report_.upToDate += outcome == Outcome::UpToDate;
      report_.restored += outcome == Outcome::Restored;
      report_.baked += outcome == Outcome::Baked;
      if (outcome == Outcome::Baked && options_.onProgress) {
        options_.onProgress(name, time.count(), done_, schedule_.wanted().size());
      }
    } catch (const std::exception& failure) {
      const std::scoped_lock lock(mutex_);
      ++done_;
      report_.failures.push_back(name + ": " + failure.what());
    }
  }

  Outcome Update(size_t index) {
    const Job& job = book_.jobs()[index];
    Task& task = tasks_[index];

    std::map<std::string, std::string> ingredients;
    for (size_t other : schedule_.Prerequisites(index)) {
      // A prerequisite failed or was itself blocked. Returning before Forget leaves the old stamp
      // and assets in place.
      if (!tasks_[other].result) return Outcome::Blocked;
      ingredients.insert(tasks_[other].result->outputs.begin(), tasks_[other].result->outputs.end());
    }
    std::string basis = task.sources.digest;
    std::vector<std::string> ingredientPaths;
    for (const auto& [asset, digest] : ingredients) {
      // Built from what the earlier jobs made, not from whether they ran: one that bakes again to
      // the same bytes leaves this job up to date. The map's sorting keeps the text the same from
      // run to run.
      basis += asset + digest;
      ingredientPaths.push_back(asset);
    }
    Stamp stamp{.fingerprint = platform::Sha256Hex(basis)};

    // Prerequisites whose own names do not match the filter are not forced.
    const bool forced = options_.force && job.name.find(options_.only) != std::string::npos;
    if (auto old = Stamp::Read(StampFile(job)); !forced && old && IsCurrent(*old, stamp.fingerprint)) {
      for (const auto& [asset, digest] : old->outputs) Claim(asset, job);
      task.result = std::move(old);
      return Outcome::UpToDate;
    }

    Forget(StampFile(job));
    Oven oven(book_.root(), options_.assets, std::move(ingredientPaths), [&](const std::string& asset) {
      Claim(asset, job);
      stamp.outputs[asset];
    });
    const bool restored = !forced && store_.Restore(stamp.fingerprint, oven);
    if (!restored) job.run(oven);
    // A blank fingerprint matches no digest, so the next bake runs the job again, and Keep skips
    // it. The outputs are still recorded for Forget.
    if (!restored && task.sources.newerThanBaker) stamp.fingerprint.clear();
    Seal(stamp, job);
    if (!restored) store_.Keep(stamp, options_.assets);
    task.result = std::move(stamp);
    return restored ? Outcome::Restored : Outcome::Baked;
  }

  bool IsCurrent(const Stamp& stamp, const std::string& fingerprint) const {
    const auto exists = [&](const auto& output) { return fs::exists(options_.assets / output.first); };
    return stamp.fingerprint == fingerprint && std::ranges::all_of(stamp.outputs, exists);
  }

  // Digests the files on disk, because a job may write them itself through Output. The stamp is
  // written after that, so an interrupted job has none.
  void Seal(Stamp& stamp, const Job& job) const {
    for (auto& [asset, digest] : stamp.outputs) {
      const auto found = platform::Sha256OfFile(options_.assets / asset);
      if (!found) throw std::runtime_error(asset + " was declared but not written");
      digest = *found;
    }
    if (!stamp.Write(StampFile(job))) throw std::runtime_error("cannot write its stamp");
  }

  const Cookbook& book_;
  const BakeOptions& options_;
  const Store store_{options_.store};
  Schedule schedule_;
  // Used without the lock: a job writes its own entry, and others read it only after the schedule
  // has marked that job done.
  std::vector<Task> tasks_;

  std::mutex mutex_;  // Guards the rest.
  std::map<std::string, std::string> makers_;
  size_t done_ = 0;
  BakeReport report_;
};

}  // namespace

BakeReport Bake(const Cookbook& book, const BakeOptions& options) { return Baker(book, options).Run(); }

}  // namespace bawl::art
