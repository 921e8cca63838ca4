/*
 * Turns what the bars send into paint on the face. A pulled item borrows a picture from the pool
 * through Take and gives it back through Release. An event with a list flag and an id then either
 * merges a mask into the face's main texture or copies out a decal that carries the sticker, while
 * StampSticker paints into a second texture. Both painted textures are also handed to the skin
 * manager's static fields. Take answers null until InitGame has made the pool.
 */
#include "minigames/makeup/make_up_manager.h"

#include "app/data/game_info_manager.h"
#include "app/shell/scene_loader.h"
#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "core/util/gauges.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "home/directors/game_director.h"
#include "home/doll/baby_skin_manager.h"
#include "home/photos/panel_photos.h"
#include "minigames/makeup/face_painting.h"
#include "minigames/makeup/make_up_decal.h"
#include "minigames/makeup/make_up_info.h"
#include "minigames/makeup/merge_textures.h"
#include "minigames/makeup/panel_make_up_game.h"
#include "platform/log.h"

namespace bawl {
namespace {

using Hint = PanelMakeUpGame::Hint;

constexpr float kFirstHintDelay = 2;
constexpr float kNextHintDelay = 1;
constexpr float kDecalScale = 0.1f;
// The layer of stickers when the face has none of its own size yet.
constexpr int kLayerSize = 512;

// The pixels of a sprite: the whole of its own texture, or its area of an atlas page.
Image PixelsOf(const Sprite& sprite) {
  const Image& page = sprite.texture->image();
  const Vec2 size(page.size());
  // Turns the 0 to 1 texture coordinates into pixels: on a page of 1024 by 1024, an area from
  // (0.25, 0.5) to (0.5, 0.75) gives the corner (256, 512) and a size of 256 by 256. Rounding
  // keeps a product such as 255.9999 from being cut to 255.
  const IVec2 corner(glm::round(sprite.uv.min * size));
  return page.Cropped(corner, IVec2(glm::round((sprite.uv.max - sprite.uv.min) * size)));
}

Material& Face(const BabySkinManager& skin) { return skin.faceRenderer->material(); }

}  // namespace

void MakeUpManager::WhenWoken() {
  instance = *this;
  Gauges::Publish(*this, "makeUpPulled", [this] { return itemsPulled; });
  Gauges::Publish(*this, "makeUpMasks", [this] { return masksApplied; });
  Gauges::Publish(*this, "makeUpStickers", [this] { return stickersStamped; });
}

void MakeUpManager::WhenActivated() {
  ListenWhileActive(EventsManager::OnMakeUpInstance, &MakeUpManager::MakeUpInstanceListener);
  // Every painting sparkles.
  ListenWhileActive(EventsManager::OnFacePainted,
                    [] { EventsManager::CastShowVfx(Structs::VfxTypes::ActionSuccesful); });
}

void MakeUpManager::WhenStarted() {
  BabySkinManager::alphaTex = {*this, alphaTex};
  babySkinManager->SetSkin(Structs::Babies::Tusselle, true);
  babySkinManager->ApplyMakeUp(true);
  // This fills the bars from makeUpInfo, fullFace and draggable by index, so all three must be in
  // place by now.
  panelMakeUp->Setup();
}

void MakeUpManager::InitGame() {
  Setup();
  StartRoutine(ShowInteractions());
  StartRoutine(DoPlayLocution85());
  PlayVoice(SoundBank::voiceDragMask);
}

void MakeUpManager::Setup() {
  MinigamePanel::ReportStep(0);
  GeneratePool();
}

void MakeUpManager::GeneratePool() {
  if (pool) return;
  pool.emplace(prefab->node().Copy(node()).SetActive(false).Require<MakeUpDraggedProp>());
  pool->SetSize(poolSize);
}

MakeUpDraggedProp* MakeUpManager::Take() {
  try {
    // Caught below, so a pull before InitGame ends in a warning and null, as a standard exception
    // from the pool does. Callers have to expect null.
    if (!pool) throw std::runtime_error("the game has not begun");
    MakeUpDraggedProp& prop = *pool->Take(true);
    prop.node().SetParent(panelMakeUp->canvasParent->node());
    // The pose is set after the new parent, because these values are relative to it.
    prop.node().SetLocalPosition({}).SetLocalScale(1).SetActive(true);
    ++itemsPulled;
    return &prop;
  } catch (const std::exception& failure) {
    log::Warn("Could not pull a picture out of the bar: {}", failure.what());
    return nullptr;
  }
}

// Expects a picture that came from Take, which also means that the pool exists.
void MakeUpManager::Release(MakeUpDraggedProp& makeUpDraggedProp) {
  makeUpDraggedProp.node().SetActive(false);
  pool->Release(makeUpDraggedProp);
}

void MakeUpManager::MakeUpInstanceListener(bool draggable, int id) {
  if (draggable) {
    DraggableInstance(id);
  } else {
    NoDraggableInstance(id);
  }
}

void MakeUpManager::DraggableInstance(int id) {
  // With 8 stickers the ids 0 to 7 pass. Any other id is dropped without a decal or a step of the
  // hints.
  if (id < 0 || id >= std::ssize(draggable)) return;
  Node& decal = decalPrefab->Copy(node()).SetRotation(kNoRotation).SetLocalScale(kDecalScale).SetActive(true);
  decal.Require<MakeUpDecal>().SetSprite(draggable[id]);
  HintStep();
}

void MakeUpManager::NoDraggableInstance(int id) {
  if (id < 0 || id >= std::ssize(fullFace)) return;
  Material& face = Face(*babySkinManager);
  // Each mask goes on the clean face, in place of the one before.
  face.SetTexture("_MainTex", faceBase);
  // AddTexture takes its base from the face's main texture, so the clean face must already be set
  // here. Otherwise choosing mask 0 and then mask 1 would show 1 painted over 0.
  const std::shared_ptr<Texture> merged = merge->AddTexture(*fullFace[id]->texture);
  face.SetTexture("_MainTex", merged);
  BabySkinManager::makeUpTexture = merged;
  ++masksApplied;
  EventsManager::CastFacePainted();
  HintStep();
}

void MakeUpManager::StampSticker(const Sprite& sticker, Vec2 uv) {
  Material& face = Face(*babySkinManager);
  if (!_stickerLayer) {
    // The visit's one layer starts as a copy of what the face shows, which is blank unless something else put a
    // layer on it.
    const std::shared_ptr<Texture> shown = face.GetTexture("_PlanarMapTex");
    // Copying the image keeps the stamps out of the texture that the face showed before, which
    // others may share.
    _stickerLayer = std::make_shared<Texture>(shown ? shown->image() : Image(kLayerSize, kLayerSize));
    _stickerLayer->mipmaps = true;
  }
  // A sticker's pixels are read out of its atlas page once a visit, however often it is stamped.
  const auto [pixels, fresh] = _stickerPixels.try_emplace(&sticker);
  // The map is keyed by the sprite's address, so a sprite has to stay alive as long as the map
  // does.
  if (fresh) pixels->second = PixelsOf(sticker);
  face_paint::Stamp(*_stickerLayer, pixels->second, uv);
  // Set on every stamp, so the layer shows again even if something else took its place in between.
  face.SetTexture("_PlanarMapTex", _stickerLayer);
  BabySkinManager::makeUpTextureDetailed = _stickerLayer;
  ++stickersStamped;
}

void MakeUpManager::HintStep() {
  // Only the first painting under the paint hint moves on: hiding sets the index to -1, so another
  // one within the next second starts no second routine.
  if (panelMakeUp->currentInteraction != Hint::kPaintHint) return;
  panelMakeUp->HideInteractions();
  panelMakeUp->ShowInteraction(Hint::kCameraHint, kNextHintDelay);
}

void MakeUpManager::ResetTextures() { babySkinManager->CleanMakeUp(); }

void MakeUpManager::OnClickCamera() {
  if (SceneLoader::instance->IsSwitching()) return;
  MinigamePanel::ReportStep(1);
  PanelPhotos::analyticsCameFromMakeup = true;
  const Structs::MiniGames game = GameInfoManager::Instance()->GetBaby(GameDirector::instance->idBaby)->miniGame;
  SceneLoader::instance->LoadPhotos(SceneLoader::MinigameScene(game));
}

Routine MakeUpManager::ShowInteractions() {
  co_await Seconds(kFirstHintDelay);
  panelMakeUp->ShowInteraction(Hint::kScrollHint);
}

Routine MakeUpManager::DoPlayLocution85() {
  co_await Seconds(_soundWait);
  // The exchange answers the old value and leaves true behind, so only the first routine to get
  // here speaks.
  if (std::exchange(_locutionPlayed, true)) co_return;
  PlayVoice(SoundBank::voiceCamCarnival);
}

}  // namespace bawl
