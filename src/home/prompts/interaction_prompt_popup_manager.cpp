/*
 * Each call to TryShowPopup is one attempt: it passes the counting and scene checks, draws food or
 * play at random, and picks a doll that wants that. The NeedPopup is then made under this node and
 * kept in prompt, so that a second is not opened over it, and the frame update closes it once a
 * scene switch begins.
 */
#include "home/prompts/interaction_prompt_popup_manager.h"

#include "app/data/game_info_manager.h"
#include "app/player/player_manager.h"
#include "app/shell/scene_loader.h"
#include "core/singleton/claim_instance.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/qv_analytics_manager.h"

namespace bawl {
namespace {

using Type = NeedPopup::NeedPopupType;

constexpr int kQuietEvery = 3;
constexpr float kInNeedBelow = 0.8f;

// Needs run from 0 to 1 with 1 best, so a doll at 0.79 wants food and one at 0.8 does not. Play
// also needs a minigame for the doll, since the popup's play button has to start one.
bool Wants(const BabyInfo& baby, Type type) {
  if (type == Type::Food) return baby.hungryLevel < kInNeedBelow;
  const GameInfoManager& info = *GameInfoManager::Instance();
  const bool hasGame = info.GetMinigame(info.GetBaby(baby.babyName)->miniGame) != nullptr;
  return hasGame && baby.boringLevel < kInNeedBelow;
}

}  // namespace

void InteractionPromptPopupManager::WhenWoken() { ClaimInstance(_instance, *this); }

void InteractionPromptPopupManager::WhenActivated() {
  // A prompt belongs to the island it was shown on, and must not follow the child into a house.
  EveryFrame(Phase::Update, [this] {
    if (prompt && SceneLoader::instance->IsSwitching()) prompt->Close();
  });
}

void InteractionPromptPopupManager::TryShowPopup() {
  // The blocked first call returns before the count moves. The next two make it 1 and 2 and go on,
  // the one after makes it 3 and is quiet. An attempt that passes here but shows nothing has still
  // been counted.
  if (std::exchange(blockNextAttempt, false) || ++currentIndex % kQuietEvery == 0) return;
  if (prompt || SceneLoader::instance->IsSwitching()) return;
  const Type type = random().Chance(0.5f) ? Type::Food : Type::Play;
  // The kind is drawn before the doll, so a draw of Play with only hungry dolls about shows
  // nothing.
  const BabyInfo* baby = SelectRandomBaby(type);
  if (!baby) return;

  prompt = engine().scenes().Instantiate(NeedPopup::kTemplate, node()).Require<NeedPopup>();
  // Setup reads the doll through this pointer, so it must be set first.
  prompt->targetBaby = baby;
  prompt->Setup(type);
  QVAnalyticsManager::Instance().LogEvent(NeedPromptPopupOpen());
}

const BabyInfo* InteractionPromptPopupManager::SelectRandomBaby(Type type) {
  std::vector<const BabyInfo*> inNeed;
  for (const BabyInfo& baby : PlayerManager::instance->babyManager->babies) {
    if (baby.purchased && Wants(baby, type)) inNeed.push_back(&baby);
  }
  return inNeed.empty() ? nullptr : random().Pick(inNeed);
}

}  // namespace bawl
