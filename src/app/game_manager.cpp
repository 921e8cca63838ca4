/*
 * Holds the first-time step between runs: starting the component reads it from the preferences, a
 * negative value counting as 0, and UpdateGameStepInfo writes it back.
 */
#include "app/game_manager.h"

#include "core/singleton/claim_instance.h"
#include "engine/engine.h"
#include "platform/preferences.h"

namespace bawl {
namespace {

constexpr std::string_view kFtueStepKey = "FTUE_STEP";

}  // namespace

void GameManager::WhenWoken() { ClaimInstance(instance, *this); }

void GameManager::Setup() { ftueStep = std::max(engine().platform().preferences.GetInt(kFtueStepKey), 0); }

void GameManager::UpdateGameStepInfo() { engine().platform().preferences.SetInt(kFtueStepKey, ftueStep); }

}  // namespace bawl
