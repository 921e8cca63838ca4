#include "play/probes.h"

#include <map>

#include "app/player/player_manager.h"
#include "app/sound/sound_manager.h"
#include "core/enum_names.h"
#include "core/util/gauges.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/video/video_player.h"
#include "home/directors/home_director.h"
#include "home/directors/visit.h"
#include "home/doll/baby_skin_manager.h"
#include "home/photos/panel_photos.h"
#include "home/walking/path_director.h"
#include "play/frame_stats.h"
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

// What the photo booth's doll has on her face: the painted pixels of her layer of stickers, and whether her face shows
// the painted mask. Both 0 outside the booth.
Material* BoothFace() {
  return PanelPhotos::instance ? &PanelPhotos::instance->babySkinManager->faceRenderer->material() : nullptr;
}
double BoothStickers(Engine&) {
  const Material* face = BoothFace();
  const std::shared_ptr<Texture> layer = face ? face->GetTexture("_PlanarMapTex") : nullptr;
  return layer ? std::ranges::count_if(layer->image().pixels(), [](Pixel pixel) { return pixel.a > 0; }) : 0;
}
double BoothMask(Engine&) {
  const Material* face = BoothFace();
  return face && *BabySkinManager::makeUpTexture && face->GetTexture("_MainTex") == *BabySkinManager::makeUpTexture;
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
    {"memoryMb", [](Engine&) -> double { return ResidentMegabytes(); }},
    {"boothStickers", BoothStickers},
    {"boothMask", BoothMask},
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
