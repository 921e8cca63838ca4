// Everything that is loaded, and the functions from which scenes and templates are made.
//
// Scenes load beside one another, each under a root node that bears its name. Two of one name can be loaded at once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace bawl {

// A scene on its way in. It is built while dormant; its components wake on the frame after activation is allowed.
struct SceneLoad {
  static constexpr float kBuilt = 0.9f;

  float progress = 0;  // Stops at kBuilt until the scene is activated, then 1.
  bool allowActivation = true;
  bool done = false;
  bool failed = false;  // There is no such scene, or its function threw. Nothing of it remains, and it is done.
  Ref<Node> root;       // From the start of its building.
};

class Scenes {
 public:
  // A scene's function that spreads its work by awaiting NextFrame() between the heavy parts.
  using StagedRecipe = std::function<Routine(Node&)>;
  enum class Activation { WhenBuilt, Held };

  explicit Scenes(Engine& engine);
  ~Scenes();

  void Define(std::string name, Node::Recipe recipe);
  void DefineStaged(std::string name, StagedRecipe recipe);
  void DefineTemplate(std::string path, Node::Recipe recipe);
  bool IsDefined(std::string_view name) const { return scenes.contains(name); }
  bool HasTemplate(std::string_view path) const { return templates.contains(path); }

  // Assembles a template under `parent`, named by the last part of its path. An unknown path throws.
  Node& Instantiate(std::string_view path, Node& parent);

  std::shared_ptr<SceneLoad> Load(std::string name, Activation activation = Activation::WhenBuilt);
  // Destroys the oldest active scene of that name; false when there is none.
  bool Unload(std::string_view name);
  // The root of the oldest active scene of that name, or null.
  Node* Find(std::string_view name) const;
  bool IsLoaded(std::string_view name) const { return Find(name) != nullptr; }
  // The active scenes, oldest first.
  std::vector<std::string> LoadedNames() const;

  // What is put under this node outlives every scene.
  Node& Persistent() const { return *persistent; }
  // A component that lives as long as the engine: the owner of what must happen whatever becomes of a scene.
  Component& Host() const { return *host; }
  // The parent of all scene roots.
  Node& Root() const { return *root; }
  // Every component of that type on a node that is active in the tree. It searches everything: not for every frame.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found = root->GetAllBelow<T>();
    std::erase_if(found, [](T* component) { return !component->node().IsActiveInTree(); });
    return found;
  }

  // Changes whenever something is activated, deactivated, added, reordered or moved to another parent.
  uint64_t Revision() const { return revision; }

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  void Open();
  void Close();
  Routine DoLoad(std::string name, std::shared_ptr<SceneLoad> load);
  void NoteChange() { ++revision; }
  void NoteDeathIn(Node& holder);
  void QueueStart(Component& component) { starting.push_back(component); }
  void StartNewcomers();
  void FreeDead();

  std::map<std::string, StagedRecipe, std::less<>> scenes;
  std::map<std::string, Node::Recipe, std::less<>> templates;
  std::unique_ptr<Node> root;
  Ref<Node> persistent;
  Ref<Component> host;
  std::vector<Ref<Component>> starting;
  std::vector<Ref<Node>> bereaved;
  uint64_t revision = 0;
};

}  // namespace bawl
