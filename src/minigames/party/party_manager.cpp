#include "minigames/party/party_manager.h"

#include <stdexcept>

#include "app/sound/sound_manager.h"
#include "core/enum_names.h"
#include "core/events/events_manager.h"
#include "core/util/gauges.h"
#include "engine/anim/animator.h"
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
#include "minigames/onlooker.h"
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
// The host's clap for a finished step lasts this long before she sets off to the next.
constexpr float kClapTime = 0.9f;
// She strolls a little faster than she toddles in the house, so that she is there soon after the camera.
constexpr float kStrollPace = 1.5f;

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

void PartyManager::Pace(Node& doll, float distance, float seconds) const {
  // Slower than this, her steps would look like slow motion; a short way is better a little brisk.
  constexpr float kSlowestPace = 0.6f;
  doll.Require<Animator>().speed = seconds > 0 ? std::max(distance / seconds / toddlingSpeed, kSlowestPace) : 1;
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
  if (const PhaseElements* step = GetCurrentPhase()) {
    step->SetElements(true);
    if (step->hostSpot && onlooker && onlooker->node().IsActive()) {
      if (stroll) stroll->Stop();
      stroll = StartRoutine(DoStroll(step->hostSpot));
    }
  }
  StartStep();
}

Routine PartyManager::DoStroll(Ref<Node> spot) {
  Node& body = onlooker->node();
  AnimHandler& anim = *onlooker->skin->model->anim;
  // Still on her way to the last spot, when the child is quick: she stops there and claps too.
  if (anim.IsWalking()) {
    Tweens().Kill(body);
    anim.Walking(false);
    Pace(body, 0, 0);
    onlooker->facesCamera = true;
    // Stopping drops the clap that the success event asked for.
    anim.SetHands();
  }
  // The clap that every confirmed step brings (from the success event) plays out first.
  if (currentPhase != PartyPhases::Garland) co_await Seconds(kClapTime);
  const Vec3 to = spot->Position();
  const float distance = glm::distance(Level(to, body), body.Position());
  if (distance < 0.01f) co_return;
  const float seconds = distance / (kStrollPace * toddlingSpeed);
  onlooker->facesCamera = false;
  body.LookAt(Level(to, body));
  anim.Walking(true);
  Pace(body, distance, seconds);
  Tweens().Move(body, to, seconds).SetEase(Ease::Linear);
  co_await Seconds(seconds);
  anim.Walking(false);
  Pace(body, 0, 0);
  onlooker->facesCamera = true;
}

// The doll that walks to her place at the end starts where the host stood watching, and looks as she did.
void PartyManager::HandOverHost() {
  if (!onlooker || !onlooker->node().IsActive()) return;
  if (stroll) stroll->Stop();
  Node& watcher = onlooker->node();
  Tweens().Kill(watcher);
  babyHost->node().SetPosition(watcher.Position());
  babyHost->node().SetRotation(watcher.Rotation());
  watcher.SetActive(false);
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
      HandOverHost();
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
  // The walk slows as she arrives; her steps keep its average pace.
  Pace(body, glm::distance(Level(target.Position(), body), body.Position()), kWalkTime);
  Tweens().Move(body, target.Position(), kWalkTime).OnComplete([this, &body, &walker, &doll, isHost] {
    Pace(body, 0, 0);
    const Vec3 eye = CameraManager::instance->mainCamera->node().Position();
    const Quat facing = LookRotation(Level(eye, body) - body.Position());
    Tweens().Rotate(body, facing, kTurnTime).OnComplete([&doll] { doll.model->anim->SetSalute(); });
    walker.SetWalkingPath(false);
    if (!isHost) return;
    SoundManager::instance->PlayMusicOverwrite(SoundBank::endPartyMiniGameSong, true, SoundManager::kMusicVolume);
    Delay(endPartyDuration, &PartyManager::FinishGame);
  });
}

void PartyManager::FinishGame() {
  panelParty->ShowPanelFinishGame(kFinishDelay);
  // Both clap the party that the child made, on under the finish popup.
  for (const Ref<BabySkinManager>& doll : {babyHost, babyGuest}) doll->model->anim->anim->SetBool("isClaping", true);
}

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
