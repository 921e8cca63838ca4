/*
 * Owns and changes the tree: adding, copying, moving, destroying and switching nodes on or off.
 * Changes that can affect activity go through RefreshActive, which settles the flags of the
 * subtree and then runs component hooks. Destroyed nodes and components stay in their lists until
 * FreeDead erases them, and Children() and Components() pass over them meanwhile. Scenes is told
 * of changes and deaths through NoteChange and NoteDeathIn.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace bawl {

Node::Node(Engine& engine, std::string name) : name(std::move(name)), home(engine) {}

Node::~Node() = default;

// The topmost node is left out: under it, Level with a child Door gives "Level/Door".
std::string Node::Path() const { return parentNode && parentNode->parentNode ? parentNode->Path() + "/" + name : name; }

Node& Node::AddChild(std::string childName, Vec3 position) {
  Node& child = AddDormantChild(std::move(childName));
  child.localPosition = position;
  child.EndDormancy();
  return child;
}

Node& Node::Assemble(std::string childName, Recipe childRecipe) {
  Node& child = AddDormantChild(std::move(childName));
  child.recipe = std::move(childRecipe);
  try {
    child.recipe(child);
  } catch (...) {
    child.Destroy();
    throw;
  }
  child.EndDormancy();
  return child;
}

Node& Node::Copy(Node& newParent) const {
  if (!recipe) throw std::logic_error(Path() + " cannot be copied: it was not assembled from a recipe");
  Node& copy = newParent.Assemble(name, [this](Node& node) {
    recipe(node);
    node.SetLocalPosition(localPosition).SetLocalRotation(localRotation).SetLocalScale(localScale);
    node.SetActive(activeSelf);
  });
  // Assemble stored the wrapper above, which points at this node. The plain recipe replaces it, so
  // copying the copy does not depend on this node still existing.
  copy.recipe = recipe;
  return copy;
}

Node& Node::AddDormantChild(std::string childName) {
  if (!IsAlive()) throw std::logic_error("added " + childName + " to the destroyed " + name);
  Node& child = *children.emplace_back(std::make_unique<Node>(home, std::move(childName)));
  child.parentNode = this;
  child.layer = layer;
  child.dormant = true;
  return child;
}

void Node::EndDormancy() {
  dormant = false;
  RefreshActive();
}

void Node::Destroy() {
  if (!IsAlive() || std::exchange(dying, true)) return;
  // Deactivation hooks come first, then destroy hooks, and only then does anything expire, so the
  // hooks still find the subtree alive.
  RefreshActive();
  for (Component* component : ComponentsBelow()) component->RunDestroyHook();
  Walk([](Node& node) {
    for (const auto& component : node.components) {
      component->dying = true;
      component->Expire();
    }
    node.Expire();
  });
  if (parentNode) home.scenes().NoteDeathIn(*parentNode);
}

void Node::DestroyChildren() {
  // Hooks may change the list: the fixed count keeps new children from prolonging the loop, and
  // the second bound covers children moved away.
  for (size_t i = 0, count = children.size(); i < count && i < children.size(); ++i) children[i]->Destroy();
}

void Node::FreeDead() {
  std::erase_if(components, [](const auto& component) { return !component->IsAlive(); });
  std::erase_if(children, [](const auto& child) { return !child->IsAlive(); });
}

Node& Node::SceneRoot() { return parentNode && parentNode->parentNode ? parentNode->SceneRoot() : *this; }

void Node::SetParent(Node& newParent, Keep keep) {
  if (!IsAlive() || parentNode == &newParent) return;
  // IsInside is also true for the node itself, so this refuses cycles of any length.
  if (!newParent.IsAlive() || newParent.IsInside(*this)) {
    throw std::logic_error(Path() + " cannot be put under " + newParent.Path());
  }
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();
  newParent.children.push_back(LeaveParent());
  parentNode = &newParent;
  MarkMoved();
  if (keep == Keep::WorldPose) {
    SetPosition(position).SetRotation(rotation);
    const Vec3 parentScale = newParent.Scale();
    // World scale 2 under a parent of scale 4 becomes local 0.5. Under a parent with a zero axis
    // the local scale stays as it was, which avoids dividing by zero.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
  }
  home.scenes().NoteChange();
  RefreshActive();
}

// Hands over ownership but leaves parentNode as it was, which SetSiblingIndex relies on. Dropping
// the result would delete the node.
std::unique_ptr<Node> Node::LeaveParent() {
  auto& siblings = parentNode->children;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*slot);
  siblings.erase(slot);
  return self;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parentNode && parentNode->IsInside(ancestor));
}

int Node::ChildCount() const { return static_cast<int>(std::ranges::distance(Children())); }

Node& Node::Child(int index) const {
  for (Node& child : Children()) {
    if (index-- == 0) return child;
  }
  throw std::out_of_range(Path() + " has no such child");
}

int Node::SiblingIndex() const {
  int index = 0;
  for (const Node& sibling : parentNode->Children()) {
    if (&sibling == this) break;
    ++index;
  }
  return index;
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = LeaveParent();
  auto& siblings = parentNode->children;
  // Dead siblings are not counted. Moving C to 1 in A, dead, B, C passes A and the dead entry and
  // inserts before B. An index beyond the living siblings puts the node last.
  const auto place =
      std::ranges::find_if(siblings, [&](const auto& other) { return other->IsAlive() && index-- <= 0; });
  siblings.insert(place, std::move(self));
  home.scenes().NoteChange();
}

void Node::MakeLastSibling() { SetSiblingIndex(parentNode->ChildCount()); }

Node* Node::Find(std::string_view path) const {
  // The search commits to the nearest match for the first part and does not try others of that
  // name.
  if (const size_t slash = path.find('/'); slash != path.npos) {
    const Node* first = Find(path.substr(0, slash));
    return first ? first->Find(path.substr(slash + 1)) : nullptr;
  }
  std::vector<const Node*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (Node& child : queue[i]->Children()) {
      if (child.name == path) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

Node& Node::At(std::string_view path) const {
  Node* found = Find(path);
  if (!found) throw std::out_of_range(Path() + " has no " + std::string(path));
  return *found;
}

void Node::Walk(const std::function<void(Node&)>& visit) {
  visit(*this);
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i]->IsAlive()) children[i]->Walk(visit);
  }
}

Node& Node::SetActive(bool active) {
  activeSelf = active;
  RefreshActive();
  return *this;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  if (!IsAlive()) throw std::logic_error("added a component to the destroyed " + name);
  Component& added = *components.emplace_back(std::move(component));
  // The hooks may use node(), so host is set before Wake.
  added.host = this;
  home.scenes().NoteChange();
  added.Wake();
  added.SyncActive();
  return added;
}

std::vector<Component*> Node::ComponentsBelow() {
  std::vector<Component*> found;
  Walk([&](Node& node) {
    for (Component& component : node.Components()) found.push_back(&component);
  });
  return found;
}

// The flags of the whole subtree settle first, so that a hook sees the tree as it now is and may change it again.
void Node::RefreshActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  // Destroyed components stay in memory until FreeDead, so these pointers hold while hooks run.
  // Wake and SyncActive check the flags again, so a component that an earlier hook destroyed is
  // not woken.
  for (Component* component : affected) component->Wake();
  for (Component* component : affected) component->SyncActive();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
  const bool active = activeSelf && !dormant && !dying && (!parentNode || parentNode->activeInTree);
  // A child's flag depends on its parent's, so where a node does not change, nothing below it
  // does. Switching off A above an already inactive B stops at B.
  if (active == activeInTree) return;
  activeInTree = active;
  home.scenes().NoteChange();
  for (Component& component : Components()) affected.push_back(&component);
  for (Node& child : Children()) child.SpreadActive(affected);
}

}  // namespace bawl
