/*
 * Loads, finds and destroys scenes as children of one root, and works through the queues of
 * components to start and nodes to clear. Plain recipes are wrapped as staged ones, so DoLoad has
 * a single way to build. Open must run before Load, because the loading task runs on the host
 * component that Open makes.
 */
#include "engine/scene/scenes.h"

#include <stdexcept>

#include "platform/log.h"

namespace bawl {
namespace {

constexpr float kProgressAtStart = 0.2f;

// The co_return makes this a coroutine although it awaits nothing. The recipe is taken by value so
// that the coroutine holds its own copy.
Routine BuildAtOnce(Node::Recipe recipe, Node& root) {
  recipe(root);
  co_return;
}

}  // namespace

Scenes::Scenes(Engine& engine) : root(std::make_unique<Node>(engine, "")) {}

Scenes::~Scenes() = default;

void Scenes::Open() {
  root->RefreshActive();
  persistent = root->AddChild("Persistent");
  host = persistent->Add<Component>();
}

// Newest first, and the persistent objects last, so that every hook still finds what was there when it woke.
void Scenes::Close() {
  while (const int count = root->ChildCount()) root->Child(count - 1).Destroy();
}

void Scenes::Define(std::string name, Node::Recipe recipe) {
  DefineStaged(std::move(name), std::bind_front(BuildAtOnce, std::move(recipe)));
}

void Scenes::DefineStaged(std::string name, StagedRecipe recipe) { scenes[std::move(name)] = std::move(recipe); }

void Scenes::DefineTemplate(std::string path, Node::Recipe recipe) { templates[std::move(path)] = std::move(recipe); }

Node& Scenes::Instantiate(std::string_view path, Node& parent) {
  const auto found = templates.find(path);
  if (found == templates.end()) throw std::out_of_range("there is no template " + std::string(path));
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name;
  // "ui/Button" gives "Button".
  return parent.Assemble(std::string(path.substr(path.rfind('/') + 1)), found->second);
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, Activation activation) {
  auto load = std::make_shared<SceneLoad>();
  load->allowActivation = activation == Activation::WhenBuilt;
  host->StartTask(DoLoad(std::move(name), load));
  return load;
}

Routine Scenes::DoLoad(std::string name, std::shared_ptr<SceneLoad> load) {
  // Lets whatever was put up to cover the load be drawn first.
  co_await NextFrame();
  load->progress = kProgressAtStart;
  // While dormant, the scene is passed over by Find, LoadedNames and Unload.
  Node& scene = root->AddDormantChild(name);
  load->root = scene;
  try {
    // Thrown inside the try, so that an unknown name ends the load the same way as a recipe that
    // throws.
    if (!IsDefined(name)) throw std::out_of_range("there is no such scene");
    co_await scenes.at(name)(scene);
  } catch (...) {
    ReportEscapedFailure("loading " + name);
    scene.Destroy();
    load->failed = load->done = true;
    co_return;
  }
  load->progress = SceneLoad::kBuilt;
  while (!load->allowActivation) co_await NextFrame();
  // Even a load that was not held waits this frame, so its progress can be seen at kBuilt before
  // it becomes 1.
  co_await NextFrame();
  scene.EndDormancy();
  load->progress = 1;
  load->done = true;
}

bool Scenes::Unload(std::string_view name) {
  Node* scene = Find(name);
  if (scene) scene->Destroy();
  return scene != nullptr;
}

Node* Scenes::Find(std::string_view name) const {
  for (Node& scene : root->Children()) {
    if (scene.name == name && !scene.dormant && persistent != &scene) return &scene;
  }
  return nullptr;
}

std::vector<std::string> Scenes::LoadedNames() const {
  std::vector<std::string> names;
  for (const Node& scene : root->Children()) {
    if (!scene.dormant && persistent != &scene) names.push_back(scene.name);
  }
  return names;
}

void Scenes::NoteDeathIn(Node& holder) {
  NoteChange();
  // Compares with the last entry only, which is enough to drop repeats in a row; deaths in A, A,
  // B, A leave A, B, A.
  if (bereaved.empty() || bereaved.back() != &holder) bereaved.push_back(holder);
}

void Scenes::StartNewcomers() {
  while (!starting.empty()) {
    // Start may queue more components. Taking the list out first keeps this walk valid, and the
    // outer loop goes on until nothing new was queued.
    for (const Ref<Component>& component : std::exchange(starting, {})) {
      if (component) component->Start();
    }
  }
}

void Scenes::FreeDead() {
  // A holder that has died itself goes, with all it holds, when its own parent's turn comes.
  for (const Ref<Node>& holder : std::exchange(bereaved, {})) {
    if (holder) holder->FreeDead();
  }
}

}  // namespace bawl
