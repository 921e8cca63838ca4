// The root of everything that can be destroyed while others still point at it, and the weak reference to it.
//
// An Object dies at once but its memory stays until the end of the frame, so code that destroys its own object may run
// on safely to its end. Whatever keeps hold of an object for longer holds a Ref, which reads as empty from the moment
// of death. All of this is for the main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>

namespace bawl {

// A shared view of whether one object is still alive. A default Life belongs to no object and is not alive.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : cell(other.cell) {
    if (cell) ++cell->holders;
  }
  Life(Life&& other) noexcept : cell(std::exchange(other.cell, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(cell, other.cell);
    return *this;
  }
  ~Life() {
    if (cell && --cell->holders == 0) Free();
  }

  bool IsAlive() const { return cell && cell->alive; }
  // True when it belongs to an object, and that object has died.
  bool HasEnded() const { return cell && !cell->alive; }
  bool operator==(const Life&) const = default;

 private:
  friend class Object;
  struct Cell {
    uint32_t holders = 1;
    bool alive = true;
  };

  void Free();

  Cell* cell = nullptr;  // Counted by hand: a shared_ptr would pay for atomics on every copy of every Ref.
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsAlive() const { return ownLife.IsAlive(); }
  const Life& life() const { return ownLife; }

  // How many objects occupy memory now.
  static size_t Count();

 protected:
  // Empties every Ref to this object.
  void Expire() { ownLife.cell->alive = false; }

 private:
  Life ownLife;
};

// The type's name as it is written in the source, for messages.
std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// A weak reference: empty when unset or when its target has been destroyed. Using an empty one throws std::logic_error.
// T may be incomplete wherever a Ref is only declared, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* object) : target(object), life(object ? object->life() : Life()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& object) : target(&object), life(object.life()) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return life.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life.IsAlive()) ThrowEmptyRef(typeid(T*));
    return target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !life.IsAlive(); }

 private:
  T* target = nullptr;
  Life life;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T*) -> Ref<T>;

}  // namespace bawl
