#include "minigames/party/party_manager.h"

#include <stdexcept>

#include "app/sound/sound_manager.h"
#include "core/enum_names.h"
#include "core/events/events_manager.h"
#include "core/util/gauges.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "home/cameras/camera_manager.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/character_controller.h"
#include "home/doll/model.h"
#include "minigames/party/panel_party_game.h"
#include "minigames/party/party_handler.h"
#include "minigames/party/sand_castle.h"
#include "minigames/party/screw.h"

namespace bawl {
namespace {

using Structs::PartyPhases;

constexpr float kTimeBeforeFirstStep = 0.5f;
constexpr float kTimeBeforeScrewHints = 1.2f;
constexpr float kStepSetupTime = 1.2f;
constexpr float kWalkTime = 5;
constexpr float kTurnTime = 0.6f;
constexpr float kFinishDelay = 1;

// Level with the node, so that a doll turns about the vertical alone.
Vec3 Level(Vec3 point, const Node& node) { return {point.x, node.Position().y, point.z}; }

}  // namespace

void PartyManager::WhenWoken() {
  instance = *this;
  Gauges::Publish(*this, "partyPhase", [this] { return ToInt(currentPhase); });
  Gauges::Publish(*this, "partyScrews", [this] {
    return garlandHandler ? double(garlandHandler->leftScrew->check + garlandHandler->rightScrew->check) : 0.0;
  });
}

void PartyManager::PhaseElements::SetElements(bool active) const {
  for (const Ref<Node>& element : elements) element->SetActive(active);
  if (active) CameraManager::instance->SetCamera(cam);
}

void PartyManager::SetSkins() {
  const Structs::Babies guest = kGuests[random().Range(0, static_cast<int>(std::size(kGuests)))];
  babyHost->SetSkin(kHost, false);
  babyGuest->SetSkin(guest, false);
  babyHost->node().SetActive(false);
  babyGuest->node().SetActive(false);
}

void PartyManager::InitGame() { Delay(kTimeBeforeFirstStep, &PartyManager::InitSetups); }

void PartyManager::InitSetups() {
  panelParty->ShowInteraction(garlandHandler->leftScrew->interactionIndex, kTimeBeforeScrewHints);
  panelParty->ShowInteraction(garlandHandler->rightScrew->interactionIndex, kTimeBeforeScrewHints);
  NextPhase();
}

PartyManager::PhaseElements* PartyManager::GetCurrentPhase() {
  const auto found = std::ranges::find(phases, currentPhase, &PhaseElements::phase);
  return found == phases.end() ? nullptr : &*found;
}

void PartyManager::NextPhase() {
  if (currentPhase != PartyPhases::None) EventsManager::CastShowVfx(Structs::VfxTypes::ActionSuccesful);
  panelParty->HideBar(false);
  if (const PhaseElements* step = GetCurrentPhase()) step->SetElements(false);
  if (currentPhase <= PartyPhases::Sandcastle2) {
    if (currentPhase != PartyPhases::None) MinigamePanel::ReportStep(analyticsPhase++);
    currentPhase = static_cast<PartyPhases>(ToInt(currentPhase) + 1);
  }
  if (const PhaseElements* step = GetCurrentPhase()) step->SetElements(true);
  StartStep();
}

void PartyManager::StartStep() {
  switch (currentPhase) {
    case PartyPhases::Garland:
      return garlandHandler->Setup(0);
    case PartyPhases::DecorateTables:
      return tablesHandler->Setup(kStepSetupTime);
    case PartyPhases::Balloons:
      return balloonsHandler->Setup(kStepSetupTime);
    case PartyPhases::Balloons2:
      return balloons2Handler->Setup(kStepSetupTime);
    case PartyPhases::Sandcastle:
      return sandCastleHandler->Setup(kStepSetupTime);
    case PartyPhases::Sandcastle2:
      return sandCastle2Handler->Setup(kStepSetupTime);
    case PartyPhases::End:
      babyHost->node().SetActive(true);
      babyGuest->node().SetActive(true);
      WalkIn(*babyGuest, *guestTarget, false);
      WalkIn(*babyHost, *hostTarget, true);
      return;
    default:
      return;
  }
}

void PartyManager::WalkIn(BabySkinManager& doll, const Node& target, bool isHost) {
  Node& body = doll.node();
  CharacterController& walker = *body.Get<CharacterController>();
  walker.SetWalkingPath(true);
  body.LookAt(Level(target.Position(), body));
  Tweens().Move(body, target.Position(), kWalkTime).OnComplete([this, &body, &walker, &doll, isHost] {
    const Vec3 eye = CameraManager::instance->mainCamera->node().Position();
    const Quat facing = LookRotation(Level(eye, body) - body.Position());
    Tweens().Rotate(body, facing, kTurnTime).OnComplete([&doll] { doll.model->anim->SetSalute(); });
    walker.SetWalkingPath(false);
    if (!isHost) return;
    SoundManager::instance->PlayMusicOverwrite(SoundBank::endPartyMiniGameSong, true, SoundManager::kMusicVolume);
    Delay(endPartyDuration, &PartyManager::FinishGame);
  });
}

void PartyManager::FinishGame() { panelParty->ShowPanelFinishGame(kFinishDelay); }

void PartyManager::CheckScene() const {
  const auto fail = [](const std::string& what) {
    throw std::logic_error("The beach party cannot be played: " + what);
  };
  const size_t buttons = panelParty->partyElementButtons.size();
  const PartyHandler* handlers[] = {garlandHandler.Get(),   tablesHandler.Get(),     balloonsHandler.Get(),
                                    balloons2Handler.Get(), sandCastleHandler.Get(), sandCastle2Handler.Get()};
  for (const PartyHandler* handler : handlers) {
    if (!handler) fail("a step has no handler");
    const std::string step(ToString(handler->phase));
    if (handler->partyElements.size() != buttons) {
      fail(step + " offers " + std::to_string(handler->partyElements.size()) + " choices on a bar of " +
           std::to_string(buttons));
    }
  }
  for (const SandCastleHandler* handler : {sandCastleHandler.Get(), sandCastle2Handler.Get()}) {
    for (const PartyHandler::PartyElement& choice : handler->partyElements) {
      const SandCastle* castle = choice.element->Get<SandCastle>();
      if (!castle) fail(choice.element->name + " is not a castle");
      if (!castle->CheckInLimit()) fail(choice.element->name + " starts outside its zone");
    }
  }
  for (const PhaseElements& step : phases) {
    if (std::ranges::count(phases, step.phase, &PhaseElements::phase) > 1) {
      fail(std::string(ToString(step.phase)) + " has more than one set of things to show");
    }
  }
}

}  // namespace bawl
