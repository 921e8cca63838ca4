#include "play/probes.h"

#include <map>

#include "app/player/player_manager.h"
#include "core/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/video/video_player.h"
#include "home/directors/home_director.h"
#include "home/directors/visit.h"
#include "home/walking/path_director.h"
#include "minigames/cake/cake_manager.h"
#include "minigames/garden/flower_box.h"
#include "minigames/garden/garden_manager.h"
#include "play/session.h"

namespace bawl::play {
namespace {

// How far into its video the player on screen is; 0 when there is none.
double FilmTime(Engine& engine) {
  for (const VideoPlayer* player : engine.scenes().Root().GetAllBelow<VideoPlayer>()) {
    if (player->isPrepared()) return player->position();
  }
  return 0;
}

const std::map<std::string_view, double (*)(Engine&)> kProbes = {
    {"coins", [](Engine&) -> double { return PlayerManager::instance->money(); }},
    {"hunger", [](Engine&) -> double { return visit::Record().hungryLevel; }},
    {"hygiene", [](Engine&) -> double { return visit::Record().dirtyLevel; }},
    {"energy", [](Engine&) -> double { return visit::Record().sleepLevel; }},
    {"fun", [](Engine&) -> double { return visit::Record().boringLevel; }},
    {"happiness", [](Engine&) -> double { return PlayerManager::instance->happinessManager->happinessAmount(); }},
    {"walking", [](Engine&) -> double { return HomeDirector::instance->pathDirector->working; }},
    {"filmTime", FilmTime},
    {"cakePhase", [](Engine&) -> double { return ToInt(CakeManager::instance->currentPhase); }},
    {"gardenPhase", [](Engine&) -> double { return GardenManager::instance->currentPhase; }},
    {"gardenFlowers", [](Engine&) -> double { return GardenManager::instance->totalFlowers(); }},
    {"gardenBloomed", [](Engine&) -> double { return GardenManager::instance->currentFlowers(); }},
    {"gardenWanted",
     [](Engine&) -> double {
       int wanted = 0;
       for (const Ref<FlowerBox>& box : GardenManager::instance->boxes) wanted += box->amount();
       return wanted;
     }},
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
