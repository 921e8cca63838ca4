// An object of a scene: a name, a place, its components and its children, all of which it owns.
//
// A node is active in the tree when it and all above it are active. Destroying it runs the hooks and empties every Ref
// at once; the memory goes at the end of the frame, so it is safe to destroy a node while walking over Children().
#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace bawl {

class Node final : public Object {
 public:
  // Fills an empty node: the form in which templates are written.
  using Recipe = std::function<void(Node&)>;

  Node(Engine& engine, std::string name);
  ~Node() override;

  std::string name;
  std::string tag;
  Layer layer = Layer::Default;  // New children start on their parent's layer.

  Engine& engine() const { return home; }
  // The names from its scene down to itself, joined by slashes.
  std::string Path() const;

  // The tree.

  Node& AddChild(std::string childName, Vec3 position = {});
  // Adds a child and fills it. Nothing in it wakes before the recipe has returned.
  Node& Assemble(std::string childName, Recipe childRecipe);
  // Runs the recipe of an assembled node again; the copy gets this node's local pose and active flag.
  Node& Copy(Node& newParent) const;
  void Destroy();
  void DestroyChildren();

  Node* parent() const { return parentNode; }
  // The root of the scene that it is in.
  Node& SceneRoot();
  enum class Keep { WorldPose, LocalPose };
  void SetParent(Node& newParent, Keep keep = Keep::WorldPose);
  bool IsInside(const Node& ancestor) const;
  // Its living children, as Node&. Do not add to or reorder them during the walk.
  auto Children() const {
    return children | std::views::filter([](const auto& child) { return child->IsAlive(); }) |
           std::views::transform([](const auto& child) -> Node& { return *child; });
  }
  int ChildCount() const;
  Node& Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MakeLastSibling();
  // The first descendant of that name, nearest first; "a/b" finds b somewhere under a.
  Node* Find(std::string_view path) const;
  // The same, where not finding it is a failure.
  Node& At(std::string_view path) const;
  // Calls `visit` for this node and everything under it, parents first.
  void Walk(const std::function<void(Node&)>& visit);

  bool IsActive() const { return activeSelf; }
  bool IsActiveInTree() const { return activeInTree; }
  Node& SetActive(bool active);

  // Components. On a node that is active in the tree a new component wakes at once.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = component->IsAlive() ? dynamic_cast<T*>(component.get()) : nullptr) return found;
    }
    return nullptr;
  }
  // Like Get, where not finding it is a failure.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowEmptyRef(typeid(T*));
    return *found;
  }
  // On this node or the nearest one above it.
  template <class T>
  T* GetAbove() const {
    T* found = Get<T>();
    return found || !parentNode ? found : parentNode->GetAbove<T>();
  }
  // On this node and all under it, active or not, parents first.
  template <class T>
  std::vector<T*> GetAllBelow() {
    std::vector<T*> found;
    for (Component* component : ComponentsBelow()) {
      if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }
  template <class T>
  T* GetBelow() {
    const std::vector<T*> found = GetAllBelow<T>();
    return found.empty() ? nullptr : found.front();
  }
  // Its own living components, as Component&.
  auto Components() const {
    return components | std::views::filter([](const auto& component) { return component->IsAlive(); }) |
           std::views::transform([](const auto& component) -> Component& { return *component; });
  }

  // The pose. "Local" is relative to the parent; the rest is in the world. Setters chain.

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  Node& SetLocalPosition(Vec3 position);
  Node& SetLocalRotation(Quat rotation);
  Node& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(FromEuler(degrees)); }
  Node& SetLocalScale(Vec3 scale);
  Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  // Exact unless a rotated node lies under an unevenly scaled one.
  Vec3 Scale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Right() const { return Rotation() * kRight; }
  Node& SetPosition(Vec3 position);
  Node& SetRotation(Quat rotation);
  Node& SetEuler(Vec3 degrees) { return SetRotation(FromEuler(degrees)); }
  Node& LookAt(Vec3 point, Vec3 up = kUp) { return SetRotation(LookRotation(point - Position(), up)); }

  const Mat4& WorldMatrix() const;
  // Changes whenever WorldMatrix() may have, so that others can cache what they derive from it.
  uint32_t PoseVersion() const;
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const;

 private:
  friend class Scenes;

  Node& AddDormantChild(std::string childName);
  void EndDormancy();
  Component& Attach(std::unique_ptr<Component> component);
  std::vector<Component*> ComponentsBelow();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  Node& MarkMoved();
  std::unique_ptr<Node> LeaveParent();
  void FreeDead();

  Engine& home;
  Node* parentNode = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  Recipe recipe;

  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  mutable Mat4 worldMatrix{1};
  mutable uint32_t poseVersion = 0;
  mutable bool moved = true;  // If set, it is set on everything below too.

  bool activeSelf = true;
  bool activeInTree = false;
  bool dormant = false;  // Still being assembled.
  bool dying = false;
};

}  // namespace bawl
