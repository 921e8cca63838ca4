#include "minigames/party/party_handler.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "engine/ui/ui_image.h"
#include "minigames/party/panel_party_game.h"
#include "minigames/party/party_manager.h"
#include "minigames/party/screw.h"

namespace bawl {
namespace {

// The bar comes up a moment after its buttons have their pictures.
constexpr float kBarAfterSetup = 0.1f;
constexpr float kNextScrewHintDelay = 0.5f;
constexpr float kSquash = 0.8f;
constexpr float kSquashTime = 0.35f;

PanelPartyGame& Panel() { return *PartyManager::instance->panelParty; }

}  // namespace

void PartyHandler::WhenActivated() {
  ListenWhileActive(EventsManager::OnSelectPartyElement, [this](int index) { OnSelectPartyElementListener(index); });
}

bool PartyHandler::IsCurrent() const { return PartyManager::instance->currentPhase == phase; }

Routine PartyHandler::DoSetup(float delay) {
  co_await Seconds(delay);
  const std::vector<Ref<PartyElementButton>>& buttons = Panel().partyElementButtons;
  for (size_t i = 0; i < partyElements.size() && i < buttons.size(); ++i) {
    buttons[i]->index = static_cast<int>(i);
    buttons[i]->icon->SetSprite(partyElements[i].icon);
  }
}

void PartyHandler::HideElements() {
  for (const PartyElement& choice : partyElements) choice.element->SetActive(false);
}

void PartyHandler::ShowBar() { Panel().ShowBar(); }

bool PartyHandler::ShowOnly(int index) {
  if (!IsCurrent()) return false;
  Panel().ChoiceMade();
  for (int i = 0; const PartyElement& choice : partyElements) {
    Node& shown = *choice.element;
    const bool chosen = i++ == index;
    if (chosen && !shown.IsActive()) {
      // It pops into place.
      PlaySound(SoundBank::flowerPop);
      // Having moved, it is left out of the kept shadows of the scenery that it stands on; once it stands still it
      // may join them again, instead of being drawn into the shadow map every frame.
      Tweens().Scale(shown.SetLocalScale(kSquash), 1, kSquashTime).SetEase(Ease::OutBack).OnComplete([&shown] {
        for (MeshRenderer* renderer : shown.GetAllBelow<MeshRenderer>()) renderer->canMerge = true;
      });
    }
    shown.SetActive(chosen);
  }
  return true;
}

void GarlandHandler::PreSetup() {
  HideElements();
  wire->SetActive(false);
}

Routine GarlandHandler::DoGarlandSetup(float delay) {
  co_await DoSetup(delay);
  // Screws fixed before the bar was filled would otherwise leave it down for good.
  if (BothFixed()) ShowBar();
}

bool GarlandHandler::BothFixed() const { return leftScrew->check && rightScrew->check; }

void GarlandHandler::CheckScrews() {
  if (BothFixed()) {
    wire->SetActive(true);
    return ShowBar();
  }
  const Screw& next = leftScrew->check ? *rightScrew : *leftScrew;
  Panel().ShowInteraction(next.interactionIndex, kNextScrewHintDelay);
}

void GarlandHandler::OnSelectPartyElementListener(int index) {
  if (ShowOnly(index)) Panel().nextButton->SetActive(true);
}

void TablesHandler::Setup(float delay) {
  StartRoutine(DoSetup(delay));
  Delay(delay + kBarAfterSetup, &PartyHandler::ShowBar);
}

void TablesHandler::OnSelectPartyElementListener(int index) {
  if (ShowOnly(index)) Panel().nextButton->SetActive(true);
}

void SandCastleHandler::OnSelectPartyElementListener(int index) {
  if (ShowOnly(index)) Panel().ShowInteraction(PanelPartyGame::kDragHint);
}

void PartyElementButton::Setup(int newIndex, const std::string& sprite) {
  index = newIndex;
  icon->SetSprite(sprite);
}

void PartyElementButton::SelectElement() { EventsManager::CastSelectPartyElement(index); }

}  // namespace bawl
