#include "engine/scene/object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace bawl {
namespace {

std::atomic<size_t> objectCount = 0;

}  // namespace

void Life::Free() { delete cell; }

Object::Object() {
  ownLife.cell = new Life::Cell;
  ++objectCount;
}

Object::~Object() {
  Expire();
  --objectCount;
}

size_t Object::Count() { return objectCount; }

void ThrowEmptyRef(const std::type_info& pointerType) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(std::string("used an empty reference: ") + (name ? name.get() : pointerType.name()));
}

}  // namespace bawl
