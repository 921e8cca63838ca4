#include "play/probes.h"

#include <map>

#include "app/player/player_manager.h"
#include "app/sound/sound_manager.h"
#include "core/enum_names.h"
#include "core/util/gauges.h"
#include "engine/scene/scenes.h"
#include "engine/video/video_player.h"
#include "home/directors/home_director.h"
#include "home/directors/visit.h"
#include "home/walking/path_director.h"
#include "play/session.h"

namespace bawl::play {
namespace {

// How many effect channels are playing the snow's wind: the island's and a ride's each hold one.
double WindsBlowing(Engine&) {
  const auto& channels = SoundManager::instance->effectChannels();
  return static_cast<double>(std::ranges::count_if(channels, [](const SoundChannel& channel) {
    return channel.IsPlaying() && channel.clip() == SoundBank::blizzardAmbient;
  }));
}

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
    {"windsBlowing", WindsBlowing},
    {"objects", [](Engine&) -> double { return Object::Count(); }},
    {"scenes", [](Engine& engine) -> double { return engine.scenes().LoadedNames().size(); }},
    {"timeScale", [](Engine& engine) -> double { return engine.time().scale; }},
};

}  // namespace

double ReadProbe(Engine& engine, std::string_view name) {
  const auto probe = kProbes.find(name);
  if (probe != kProbes.end()) return probe->second(engine);
  // What a scene publishes, such as a minigame's phase.
  if (const std::optional<double> gauge = Gauges::Read(name)) return *gauge;
  throw PlayError("there is no number called " + std::string(name) + " now");
}

}  // namespace bawl::play
