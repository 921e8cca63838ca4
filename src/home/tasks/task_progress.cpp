/*
 * Writes the task list as JSON text and reads it back whole or not at all: one element that
 * ReadTask turns down makes FromJson give nothing.
 */
#include "home/tasks/task_progress.h"

#include <nlohmann/json.hpp>

#include "core/enum_names.h"

namespace bawl {
namespace {

using Json = nlohmann::ordered_json;

std::optional<TaskProgress> ReadTask(const Json& task) {
  const auto member = [&](const char* key) { return task.contains(key) ? task[key] : Json(); };
  // A missing, negative, fractional or non-numeric value becomes -1, which the check below turns
  // down. For isCollected, whatever is not a JSON true reads as false.
  const auto count = [&](const char* key) { return member(key).is_number_unsigned() ? member(key).get<int>() : -1; };
  const TaskProgress read{static_cast<TaskType>(count("type")), count("currentProgress"), count("maxProgress"),
                          member("isCollected") == true};
  if (!IsMember(read.type) || read.currentProgress < 0 || read.maxProgress < 1) return std::nullopt;
  return read;
}

}  // namespace

std::string TaskJsonWrapper::ToJson() const {
  Json list = Json::array();
  for (const TaskProgress& task : tasks) {
    // The type is written as its number, so a new TaskType member belongs at the end, or older
    // saves would change their meaning.
    list.push_back({{"type", task.type},
                    {"currentProgress", task.currentProgress},
                    {"maxProgress", task.maxProgress},
                    {"isCollected", task.isCollected}});
  }
  return Json{{"tasks", list}}.dump();
}

std::optional<TaskJsonWrapper> TaskJsonWrapper::FromJson(std::string_view text) {
  // With exceptions off, a malformed text gives a discarded value, for which contains answers
  // false.
  const Json root = Json::parse(text, nullptr, false);
  if (!root.contains("tasks") || !root["tasks"].is_array()) return std::nullopt;
  TaskJsonWrapper wrapper;
  for (const Json& element : root["tasks"]) {
    const auto task = ReadTask(element);
    if (!task) return std::nullopt;
    wrapper.tasks.push_back(*task);
  }
  return wrapper;
}

}  // namespace bawl
