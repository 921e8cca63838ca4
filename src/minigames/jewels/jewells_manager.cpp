#include "minigames/jewels/jewells_manager.h"

#include "app/data/game_settings.h"
#include "app/sound/sound_manager.h"
#include "app/sound/voice_lines.h"
#include "core/events/events_manager.h"
#include "core/util/gauges.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time.h"
#include "engine/tween/tweener.h"
#include "home/cameras/camera_manager.h"
#include "home/directors/game_director.h"
#include "minigames/jewels/jewell.h"
#include "minigames/jewels/jewell_container.h"
#include "minigames/jewels/panel_jewells_game.h"
#include "minigames/minigame_panel.h"

namespace bawl {
namespace {

using BoxPhase = Structs::JewellPhases;

constexpr float kLidOpenTime = 1;
constexpr float kLidCloseTime = 2;
constexpr float kLidCloseDelay = 1;
constexpr float kRefusalTime = 0.25f;
constexpr float kFinishDelay = 4;
const Vec3 kLidOpen{-90, 0, 0};

const GameSettings::MinigamesSettings& Tuning() { return GameSettings::Instance()->minigamesSettings; }

Camera& MainCamera() { return *CameraManager::instance->mainCamera; }

// Deals the things' places out among them, each place once.
template <class T>
void ShufflePlaces(std::vector<Ref<T>>& things, Random& random) {
  std::vector<Vec3> places;
  for (const Ref<T>& thing : things) places.push_back(thing->node().Position());
  for (const Ref<T>& thing : things) {
    const int index = random.Range(0, static_cast<int>(places.size()));
    thing->node().SetPosition(places[index]);
    places.erase(places.begin() + index);
    thing->Setup();
  }
}

}  // namespace

void JewellsManager::WhenWoken() {
  instance = *this;
  Gauges::Publish(*this, "jewelsPhase", [this] { return ToInt(currentPhase); });
  Gauges::Publish(*this, "jewelsFilled", [this] {
    return std::ranges::count_if(jewellContainers, [](const Ref<JewellContainer>& slot) { return slot->filled; });
  });
  Gauges::Publish(*this, "jewelsGlowing", [this] { return _showingFXs ? 1 : 0; });
  Gauges::Publish(*this, "jewelsCovered", [this] {
    return std::ranges::count_if(
        jewellContainers, [](const Ref<JewellContainer>& slot) { return slot->containerTap->LocalScale().x > 0.99f; });
  });
}

void JewellsManager::WhenActivated() { EveryFrame(Phase::Update, &JewellsManager::OnUpdate); }

void JewellsManager::WhenStarted() {
  CameraManager::instance->SetCamera(currentCamera);
  panelJewellsGame->Setup();
  boxTap->SetLocalEuler({0, 0, 0});
  Shuffle();
}

void JewellsManager::Shuffle() {
  ShufflePlaces(jewells, random());
  ShufflePlaces(jewellContainers, random());
}

void JewellsManager::NextPhase() {
  if (ToInt(currentPhase) < ToInt(BoxPhase::CloseBox)) currentPhase = static_cast<BoxPhase>(ToInt(currentPhase) + 1);
  if (currentPhase == BoxPhase::OpenBox) {
    if (openBoxVFX) openBoxVFX->Play();
    Tweens().To(LocalRotationOf(*boxTap), FromEuler(kLidOpen), kLidOpenTime).SetEase(Ease::InOutSine);
    for (const Ref<JewellContainer>& slot : jewellContainers) {
      slot->PutTap(random().Range(Tuning().delayStartGameTapsMin, Tuning().delayStartGameTapsMax));
    }
    Delay(Tuning().speedStartGameTaps + Tuning().delayStartGameTapsMax,
          [this] { panelJewellsGame->interaction->SetActive(true); });
    NextCamera();
    PlaySound(SoundBank::jewelOpen);
  } else {
    if (closeBoxVFX) closeBoxVFX->Play();
    Tweens().To(LocalRotationOf(*boxTap), kNoRotation, kLidCloseTime).SetDelay(kLidCloseDelay).SetEase(Ease::InOutSine);
    NextCamera();
    PlaySound(SoundBank::jewelClose);
    panelJewellsGame->ShowPanelFinishGame(kFinishDelay);
    PlayVoice(SoundBank::voiceCool);
  }
}

void JewellsManager::OnUpdate() {
  if (currentPhase != BoxPhase::OpenBox) return;
  Pick();
  if (_jewell) {
    Drag();
    if (input().pointer().wentUp || !input().pointer().held) Drop();
  }
  // The idle time counts from the frame in which the gem is let go.
  if (_jewell) return;
  _timeShowFXs += time().Delta();
  if (!_showingFXs && _timeShowFXs > Tuning().timeToShowFX) ShowRandomMatch();
}

void JewellsManager::Pick() {
  // Under the start popup, on the close button or the popups, a press is not for the gems.
  const Pointer& pointer = input().pointer();
  if (!pointer.wentDown || _jewell || !GameDirector::instance->PointerReachesWorld()) return;
  _ray = MainCamera().ScreenPointToRay(pointer.position);
  _hit = engine().physics().Raycast(_ray, kInfinity, jewellLayer);
  if (!_hit) return;
  node().SetPosition(_hit->point);
  Jewell* jewell = _hit->node ? _hit->node->GetAbove<Jewell>() : nullptr;
  if (!jewell || jewell->finished) return;
  _jewell = *jewell;
  _timeShowFXs = 0;
  // Only a glow that is there is put out.
  if (std::exchange(_showingFXs, false) && _jewellVFX) _jewellVFX->PlayVFX(false);
  _jewellVFX = nullptr;
}

// The gem slides at the height of the tray, under the finger: where the finger's ray meets that level, so that it
// stays under the fingertip wherever the camera looks from.
void JewellsManager::Drag() {
  const Ray ray = MainCamera().ScreenPointToRay(input().pointer().position);
  const float trayHeight = jewellContainers.front()->node().Position().y;
  const std::optional<float> reach = Plane::Through({0, trayHeight, 0}, kUp).Raycast(ray);
  if (reach && *reach > 0) _jewell->node().SetPosition(ray.At(*reach));
}

void JewellsManager::Drop() {
  panelJewellsGame->interaction->SetActive(false);
  Jewell& jewell = *std::exchange(_jewell, nullptr);
  // The gem has just been put under the lifting finger, which in a slow frame can be a long way from where the last
  // fixed step saw it: the recesses look again before they are asked.
  engine().physics().ReportTriggers();
  _dropped = jewell;
  if (!CheckFill()) jewell.ResetPosition();
  _dropped = nullptr;
}

// A gem let go between two recesses is inside both of their triggers: the nearer is asked first, so that a gem dropped
// on its own recess is never turned away by a neighbour that it brushes.
bool JewellsManager::CheckFill() {
  std::vector<Ref<JewellContainer>> nearestFirst = jewellContainers;
  if (_dropped) {
    const Vec3 at = _dropped->node().Position();
    const auto distance = [at](const Ref<JewellContainer>& slot) { return glm::distance(slot->node().Position(), at); };
    // Ties keep the list's order.
    std::ranges::sort(nearestFirst, [&](const Ref<JewellContainer>& a, const Ref<JewellContainer>& b) {
      return std::pair(distance(a), std::ranges::find(jewellContainers, a) - jewellContainers.begin()) <
             std::pair(distance(b), std::ranges::find(jewellContainers, b) - jewellContainers.begin());
    });
  }
  for (const Ref<JewellContainer>& slot : nearestFirst) {
    if (slot->filled || !slot->CheckFill()) continue;
    MinigamePanel::ReportStep(analyticsPhase++);
    return true;
  }
  return false;
}

void JewellsManager::CheckFinishGame() {
  if (std::ranges::all_of(jewellContainers, [](const Ref<JewellContainer>& slot) { return slot->filled; })) {
    NextPhase();
  }
}

// The wait is the box's own, so it goes with the box if the child leaves meanwhile.
void JewellsManager::ResetEnterJewell() {
  canEnterJewell = false;
  Stop(reopening);
  reopening = Delay(kRefusalTime, [this] { canEnterJewell = true; });
}

void JewellsManager::PlaySuccessVFX(Vec3 position) {
  if (!successVFX) return;
  Node& effect = successVFX->node();
  effect.SetPosition({position.x, effect.Position().y, position.z});
  successVFX->Play();
  EventsManager::CastShowVfx(Structs::VfxTypes::ActionSuccesful);
}

void JewellsManager::ShowRandomMatch() {
  std::vector<Ref<JewellContainer>> open;
  for (const Ref<JewellContainer>& slot : jewellContainers) {
    if (!slot->filled) open.push_back(slot);
  }
  if (open.empty()) return;
  const Structs::JewellTypes shape = open[random().Range(0, static_cast<int>(open.size()))]->jewellType;
  // Only a gem still loose is a hint.
  const auto match = std::ranges::find_if(
      jewells, [shape](const Ref<Jewell>& jewell) { return jewell->jewellType == shape && !jewell->finished; });
  if (match == jewells.end()) return;
  _showingFXs = true;
  _jewellVFX = *match;
  _jewellVFX->PlayVFX(true);
  PlaySound(SoundBank::glowStone);
}

void JewellsManager::NextCamera() {
  if (++currentCamera < std::ssize(CameraManager::instance->cameras)) CameraManager::instance->SetCamera(currentCamera);
}

}  // namespace bawl
