// Odds and ends for the interface.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/text/utf8.h"

namespace bawl {

namespace UITools {
enum class TextModifier { None, ToUppercase, ToLowercase };
}

namespace UIUtils {

inline Color GetColorWithAlpha(Color currentColor, float alpha) { return {Vec3(currentColor), alpha}; }

inline std::string ModifyText(const std::string& text, UITools::TextModifier modifier) {
  if (modifier == UITools::TextModifier::ToUppercase) return utf8::ToUpper(text);
  if (modifier == UITools::TextModifier::ToLowercase) return utf8::ToLower(text);
  return text;
}

// Both answer null, so that a reference can be cleared in the same statement.
template <class T>
std::nullptr_t SafeDestroy(const Ref<T>& object) {
  if (object) object->Destroy();
  return nullptr;
}

inline std::nullptr_t SafeDestroyNodeOf(const Ref<Component>& component) {
  return SafeDestroy(component ? Ref(component->node()) : nullptr);
}

}  // namespace UIUtils
}  // namespace bawl
