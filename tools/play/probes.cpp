#include "play/probes.h"

#include <map>

#include "app/player/player_manager.h"
#include "engine/scene/scenes.h"
#include "play/session.h"

namespace bawl::play {
namespace {

const std::map<std::string_view, double (*)(Engine&)> kProbes = {
    {"coins", [](Engine&) -> double { return PlayerManager::instance->money(); }},
    {"objects", [](Engine&) -> double { return Object::Count(); }},
    {"scenes", [](Engine& engine) -> double { return engine.scenes().LoadedNames().size(); }},
    {"timeScale", [](Engine& engine) -> double { return engine.time().scale; }},
};

}  // namespace

double ReadProbe(Engine& engine, std::string_view name) {
  const auto probe = kProbes.find(name);
  if (probe == kProbes.end()) throw PlayError("there is no number called " + std::string(name));
  return probe->second(engine);
}

}  // namespace bawl::play
