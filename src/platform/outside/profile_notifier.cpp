/*
 * Holds the schedule, the topics and the last number in memory, and rewrites the whole JSON file
 * through Save when they change. The constructor reads the same keys back, so both places must be
 * changed together. Falling due removes nothing: an entry stays until it is cancelled.
 */
#include "platform/outside/profile_notifier.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

namespace bawl::platform {

using Json = nlohmann::ordered_json;

ProfileNotifier::ProfileNotifier(std::filesystem::path file, const Clock& clock)
    : file_(std::move(file)), clock_(clock) {
  const std::optional<std::string> text = ReadFile(file_);
  if (!text) return;
  try {
    const Json saved = Json::parse(*text);
    // Read first, so numbering goes on from here even if the topics or the schedule turn out
    // damaged. A negative number becomes 0, which keeps the next one positive.
    lastNumber_ = std::max(saved.at("lastNumber").get<int>(), 0);
    saved.at("topics").get_to(topics_);
    for (const Json& entry : saved.at("schedule")) {
      // Counted in seconds of local time, not UTC, as Save writes it.
      const std::chrono::local_seconds fireTime(std::chrono::seconds(entry.at("fireTime").get<int64_t>()));
      schedule_[entry.at("number")] = {
          {entry.at("title"), entry.at("text"), entry.at("smallIcon"), entry.at("largeIcon"), fireTime},
          entry.at("channel")};
    }
  } catch (const Json::exception& failure) {
    log::Warn("{}: {}", file_.string(), failure.what());
  }
}

int ProfileNotifier::Send(const Notification& notification, const std::string& channelId) {
  // Runs from 1 to the largest int and then starts at 1 again, since the remainder there is 0. The
  // sum can neither overflow nor be 0.
  lastNumber_ = lastNumber_ % std::numeric_limits<int>::max() + 1;
  schedule_[lastNumber_] = {notification, channelId};
  Save();
  return lastNumber_;
}

void ProfileNotifier::Cancel(int number) {
  // An unknown number erases nothing, and then the file is not rewritten.
  if (schedule_.erase(number) > 0) Save();
}

void ProfileNotifier::CancelAll() {
  schedule_.clear();
  Save();
}

std::vector<int> ProfileNotifier::Delivered() const {
  std::vector<int> due;
  const std::chrono::local_seconds now = clock_.LocalNow();
  for (const auto& [number, entry] : schedule_) {
    // An entry due at this very second counts. The result is in order of number, not of time.
    if (entry.notification.fireTime <= now) due.push_back(number);
  }
  return due;
}

void ProfileNotifier::SubscribeToTopic(const std::string& topic) {
  // False for a topic already held, which saves a write.
  if (topics_.insert(topic).second) Save();
}

void ProfileNotifier::Save() const {
  Json saved{{"lastNumber", lastNumber_}, {"topics", topics_}, {"schedule", Json::array()}};
  for (const auto& [number, entry] : schedule_) {
    const Notification& notification = entry.notification;
    saved["schedule"].push_back({{"number", number},
                                 {"channel", entry.channelId},
                                 {"title", notification.title},
                                 {"text", notification.text},
                                 {"smallIcon", notification.smallIcon},
                                 {"largeIcon", notification.largeIcon},
                                 {"fireTime", notification.fireTime.time_since_epoch().count()}});
  }
  // After a failed write the state in memory stands, and the next Save writes all of it again.
  if (!WriteFile(file_, saved.dump(2))) log::Warn("Cannot write {}", file_.string());
}

}  // namespace bawl::platform
