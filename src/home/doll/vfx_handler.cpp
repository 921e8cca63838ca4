/*
 * Switches the doll's tears and pacifier, and turns her cleanliness into particles and a blend on
 * her materials. The particles are on or off by the symptom threshold, while the blend follows the
 * level smoothly.
 */
#include "home/doll/vfx_handler.h"

#include "app/data/game_info_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "home/directors/game_director.h"

namespace bawl {
namespace {

constexpr float kMostDirtOnFace = 0.3f, kMostDirtElsewhere = 0.47f, kDirtIntensity = 0.5f;

}  // namespace

void VfxHandler::SetCry(bool active) { tears->SetActive(active); }

void VfxHandler::SetPacifier(bool active) { pacifierMouth->SetActive(active); }

void VfxHandler::SetDirty(float amount) {
  if (amount >= GameInfoManager::Instance()->minSymptomStatValue) {
    dirty->Stop();
  } else if (!dirty->isPlaying()) {
    // Started only when idle, so that repeated refreshes leave running particles alone.
    dirty->Play();
  }

  // For the other dolls only the first material of each renderer takes dirt.
  const bool everyMaterial = GameDirector::instance->idBaby == Structs::Babies::Selkwyn;
  for (const Ref<MeshRenderer>& renderer : renderers) {
    const bool isFace = renderer->node().name.find("face") != std::string::npos;
    // The less clean, the stronger: at 0.4 the face gets 0.6 * 0.3 = 0.18 and the rest 0.6 * 0.47
    // = 0.282.
    const float dirt = Clamp01(1 - amount) * (isFace ? kMostDirtOnFace : kMostDirtElsewhere);
    for (size_t i = 0; i < renderer->sharedMaterials().size() && (i == 0 || everyMaterial); ++i) {
      if (!renderer->sharedMaterials()[i]) continue;  // A part left undrawn.
      renderer->material(i).SetFloat("_TextureSwitchAmount", dirt);
      renderer->material(i).SetFloat("_TextureSwitchIntensity", kDirtIntensity);
    }
  }
}

}  // namespace bawl
