// Code that takes time, written as a story: `co_await Seconds(2);`.
//
// A Task does nothing until a component starts it (StartRoutine, StartTask) or another task awaits it. It ends early,
// with its locals destroyed as usual, when its owner dies or when the object of any member function on its call chain
// dies (for a free function, its first argument if that is an Object). Arguments outlive a wait only if taken by value,
// and a lambda's captures do not at all: write a task as a member function or a free function.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/object.h"

namespace bawl {

class Job;

// What a suspended task is waiting for. Await one of the functions below it.
struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

  Kind kind = Kind::GameTime;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> task) {
    task.promise().Suspend(std::move(*this));
  }
  void await_resume() const {}
};

// Game time, which slows and stops with the time scale. Every timed wait lasts at least until the next frame.
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
// After this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Asked now and then once a frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

// One call on a job's chain of tasks.
class TaskFrame {
 public:
  TaskFrame() = default;
  // The compiler hands a coroutine's arguments to its promise, `*this` first.
  template <class First, class... Rest>
  explicit TaskFrame(First& first, Rest&...) {
    if constexpr (std::derived_from<std::remove_const_t<First>, Object>) self = first.life();
  }

  struct Return {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> task) const noexcept {
      return task.promise().ReturnToCaller();
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  Return final_suspend() const noexcept { return {}; }
  void unhandled_exception() { failure = std::current_exception(); }

  void Suspend(Wait wait);
  std::coroutine_handle<> CallFrom(TaskFrame& callingFrame);
  std::coroutine_handle<> ReturnToCaller();
  void RethrowFailure() const;

 protected:
  friend class Job;

  std::coroutine_handle<> handle;
  Job* job = nullptr;
  TaskFrame* caller = nullptr;
  Life self;
  std::exception_ptr failure;
};

template <class T>
struct TaskResult {
  void return_value(T result) { value.emplace(std::move(result)); }
  T Take() { return std::move(*value); }
  std::optional<T> value;
};

template <>
struct TaskResult<void> {
  void return_void() {}
  void Take() {}
};

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : TaskFrame, TaskResult<T> {
    using TaskFrame::TaskFrame;
    Task get_return_object() {
      const auto typed = std::coroutine_handle<promise_type>::from_promise(*this);
      handle = typed;
      return Task(typed);
    }
  };

  Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
  ~Task() {
    if (coroutine) coroutine.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    return coroutine.promise().CallFrom(caller.promise());
  }
  T await_resume() {
    coroutine.promise().RethrowFailure();
    return coroutine.promise().Take();
  }

 private:
  friend class Job;
  explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

  std::coroutine_handle<promise_type> coroutine;
};

using Routine = Task<void>;

// A value that a callback will deliver later. Copies share the value: hand one to the callback, await Get() on another.
template <class T>
class Promised {
 public:
  void Deliver(T value) const { *state = std::move(value); }
  bool IsDelivered() const { return state->has_value(); }
  Task<T> Get() const { return Await(state); }

 private:
  static Task<T> Await(std::shared_ptr<std::optional<T>> state) {
    co_await Until([&state] { return state->has_value(); });
    co_return **state;
  }

  std::shared_ptr<std::optional<T>> state = std::make_shared<std::optional<T>>();
};

}  // namespace bawl
