/*
 * Keeps the shared alive flag of objects and names the type when an empty reference is used. An
 * object and each Life copied from it share one cell, which is freed by its last holder.
 */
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

std::string TypeName(const std::type_info& type) {
  // The demangled name comes from malloc, so free must release it; a null result falls back to the
  // raw name.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::logic_error("used an empty reference: " + TypeName(pointerType));
}

}  // namespace bawl
