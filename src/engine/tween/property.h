// What a tween can drive: a value of some object, with the way to read and write it.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace bawl {

template <class Value>
struct Property {
  const Object& target;  // The tween dies with it, so the two functions may hold it by reference.
  std::function<Value()> get;
  std::function<void(Value)> set;
};

// A getter and setter pair of any object: PropertyOf(image, &Image::Fill, &Image::SetFill).
template <class Target, class Getter, class Setter>
auto PropertyOf(Target& target, Getter getter, Setter setter) {
  using Value = std::remove_cvref_t<std::invoke_result_t<Getter, Target&>>;
  return Property<Value>{target, [&target, getter] { return std::invoke(getter, target); },
                         [&target, setter](Value value) { std::invoke(setter, target, value); }};
}

// A plain field of `holder`: FieldOf(group, group.alpha).
template <class Value>
Property<Value> FieldOf(const Object& holder, Value& field) {
  return {holder, [&field] { return field; }, [&field](Value value) { field = value; }};
}

// One coordinate of a vector, leaving the others to whoever else moves them.
enum class Axis { X, Y, Z, W };
template <class Vector>
Property<float> Along(Axis axis, Property<Vector> whole) {
  const int index = static_cast<int>(axis);
  return {whole.target, [get = whole.get, index] { return get()[index]; },
          [whole, index](float value) {
            Vector vector = whole.get();
            vector[index] = value;
            whole.set(vector);
          }};
}

Property<Vec3> PositionOf(Node& node);
Property<Vec3> LocalPositionOf(Node& node);
Property<Quat> RotationOf(Node& node);
Property<Quat> LocalRotationOf(Node& node);
// Goes the long way round when told to: 0 to 360 is a whole turn.
Property<Vec3> LocalEulerOf(Node& node);
Property<Vec3> ScaleOf(Node& node);

}  // namespace bawl
