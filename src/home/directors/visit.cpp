/*
 * Reads the current visit through the directors' singletons and keeps nothing itself, so a
 * GameDirector must exist before any call here, and CreditFun needs a HomeDirector too.
 */
#include "home/directors/visit.h"

#include "app/player/player_manager.h"
#include "home/directors/game_director.h"
#include "home/directors/home_director.h"
#include "home/doll/character_controller.h"
#include "services/analytics/analytics_events.h"

namespace bawl::visit {

Structs::Babies Baby() { return GameDirector::instance->idBaby; }

BabyInfo& Record() { return PlayerManager::instance->babyManager->RecordOf(Baby()); }

PanelGame& Hud() { return *GameDirector::instance->panelGame; }

void NoteInteraction() { HomeDirector::playerInteractedSinceEntered = true; }

void ReportPlay(const std::string& interaction) {
  BabyPlayedWithEvent(Baby(), interaction).Log();
  NoteInteraction();
}

void CreditFun() {
  // Both notes are written before GainBoring, so whatever it sets off already finds them.
  HomeDirector::fromMiniGame = true;
  HomeDirector::babyLastGame = Baby();
  HomeDirector::instance->character->GainBoring();
}

}  // namespace bawl::visit
