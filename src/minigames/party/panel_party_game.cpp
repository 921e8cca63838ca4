/*
 * Moves the bar of choices between its resting place and a hidden one below, with its buttons
 * working only while it is up or rising. Each move first stops the earlier slide and any pending
 * hint to choose.
 */
#include "minigames/party/panel_party_game.h"

#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "minigames/party/party_manager.h"

namespace bawl {
namespace {

constexpr float kChooseHintDelay = 1.1f;
constexpr float kSlideTime = 1;

}  // namespace

PanelPartyGame::PanelPartyGame()
    : MinigamePanel(
          {.minigame = Structs::MiniGames::Party, .host = PartyManager::kHost, .music = SoundBank::cakeMiniGameSong}) {}

void PanelPartyGame::Setup() {
  // Read while the bar still rests where the scene put it, since hiding it computes its target
  // from this position.
  _bottomBarInitPos = _bottomBarRt->anchoredPosition();
  nextButton->SetActive(false);
  HideBar(true);
  MinigamePanel::Setup();
}

void PanelPartyGame::BeginPlay() { PartyManager::instance->InitGame(); }

// Two bar heights below the resting place: with the bar resting at 20 and 150 high, this gives 20
// - 300 = -280.
float PanelPartyGame::HiddenBarY() const { return _bottomBarInitPos.y - 2 * _bottomBarRt->size().y; }

void PanelPartyGame::ShowBar() {
  ChoiceMade();
  chooseHint = Delay(kChooseHintDelay, [this] {
    if (!hasCompletedGame) ShowInteraction(kChooseHint);
  });
  // It may still be on its way down.
  Tweens().Kill(*_bottomBarRt);
  _bottomBarGroup->interactable = true;
  Tweens().To(AnchoredYOf(*_bottomBarRt), _bottomBarInitPos.y, kSlideTime).SetEase(Ease::InOutSine);
}

void PanelPartyGame::ChoiceMade() {
  if (chooseHint) chooseHint->Stop();
}

void PanelPartyGame::HideBar(bool instant) {
  ChoiceMade();
  nextButton->SetActive(false);
  _bottomBarGroup->interactable = false;
  Tweens().Kill(*_bottomBarRt);
  if (instant) {
    _bottomBarRt->SetAnchoredPosition({_bottomBarRt->anchoredPosition().x, HiddenBarY()});
    return;
  }
  Tweens().To(AnchoredYOf(*_bottomBarRt), HiddenBarY(), kSlideTime).SetEase(Ease::InOutSine);
}

}  // namespace bawl
