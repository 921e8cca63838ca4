#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bawl {

// Saved by value and reported by name. Global counts the other tasks collected.
enum class TaskType { Global, Sleep, Shower, Feed, Play, Cinema };

// One daily task: counting, then complete, then collected.
struct TaskProgress {
  bool isComplete() const { return currentProgress >= maxProgress; }
  void UpdateProgress(int newProgress) { currentProgress = newProgress; }
  void MarkCollected() { isCollected = true; }

  TaskType type{};
  int currentProgress = 0;
  int maxProgress = 0;
  bool isCollected = false;
};

// The day's tasks as the save holds them: a JSON text of their own, whose keys are the fields' names.
struct TaskJsonWrapper {
  std::string ToJson() const;
  // Nothing if the text has any other form.
  static std::optional<TaskJsonWrapper> FromJson(std::string_view text);

  std::vector<TaskProgress> tasks;
};

}  // namespace bawl
