// Static state that lasts for one run of the game.
//
// Several managers are static classes. Whatever they remember is a RunState, which goes back to its first value when
// the game shuts down, so that a test can restart the game within one process:
//
//   static inline RunState<bool> fromMiniGame;      fromMiniGame = true;  if (fromMiniGame) ...
//   static inline RunState<std::vector<int>> ids;   ids->push_back(3);
//   static inline Service<Preferences> store;       store.Attach(preferences);  store->SetInt(...);
#pragma once

#include <stdexcept>
#include <utility>

namespace bawl {

class RunStateBase {
 public:
  RunStateBase(const RunStateBase&) = delete;
  RunStateBase& operator=(const RunStateBase&) = delete;

  static void ResetAll() {
    for (RunStateBase* state = newest; state; state = state->older) state->Reset();
  }

 protected:
  // Only ever static, so it never has to leave the list.
  RunStateBase() : older(std::exchange(newest, this)) {}
  ~RunStateBase() = default;

 private:
  virtual void Reset() = 0;

  static inline constinit RunStateBase* newest = nullptr;
  RunStateBase* older;
};

template <class T>
class RunState final : public RunStateBase {
 public:
  RunState() = default;
  explicit RunState(T first) : make([](const RunState& self) { return self.first; }), first(first), value(first) {}

  RunState& operator=(T next) {
    value = std::move(next);
    return *this;
  }
  operator T&() { return value; }
  T& operator*() { return value; }
  T* operator->() { return &value; }

 private:
  void Reset() override { value = make(*this); }

  // A function, so that a T without a first value need not be copyable.
  T (*make)(const RunState&) = [](const RunState&) { return T{}; };
  T first{};
  T value{};
};

// A service that a static class is handed at start-up and keeps for the run.
template <class T>
class Service final : public RunStateBase {
 public:
  void Attach(T& provided) { service = &provided; }
  explicit operator bool() const { return service != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const { return service ? service : throw std::logic_error("a service was used before start-up"); }

 private:
  void Reset() override { service = nullptr; }

  T* service = nullptr;
};

}  // namespace bawl
