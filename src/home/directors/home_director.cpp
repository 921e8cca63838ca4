/*
 * Readies a house and then gates its taps. Setup dresses the house, the doll and the pet, raises
 * homeReady, and carries out the quick access left by whoever opened the house. The click handlers
 * pass through TakesTaps and hand the walk to PathDirector.
 */
#include "home/directors/home_director.h"

#include "app/data/game_info_manager.h"
#include "app/sound/sound_manager.h"
#include "home/directors/game_director.h"
#include "home/directors/visit.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/character_controller.h"
#include "home/pets/pet_skin_manager.h"
#include "home/skins/home_skin_manager.h"
#include "home/walking/path_director.h"
#include "services/analytics/analytics_events.h"

namespace bawl {
namespace {

using Structs::Activities;
using Structs::Zones;

// Both flags live in GameDirector, so opening a panel there silences these handlers with no call
// between the two.
bool TakesTaps() { return GameDirector::instance->homeReady && !GameDirector::instance->gameBlocked; }

}  // namespace

void HomeDirector::Setup() {
  homeSkinManager->Setup();
  babySkinManager->Setup();
  character->anim().SetAnimatorGame();
  petSkinManager->Setup();
  character->UpdateStates();
  // Has to come before the quick access below: OnClickDress and OnClickFood ask TakesTaps and
  // would do nothing in a house that is not ready.
  GameDirector::instance->homeReady = true;
  if (!character->isUsingPacifier && character->hungryLevel() < GameInfoManager::Instance()->minSymptomStatValue) {
    PlayVoice(SoundBank::voicePacifier);
  }

  // Taking the request also resets it to None, so it serves one house and is not repeated in the
  // next.
  const QuickAccessArea area = std::exchange(*nextQuickAccess, QuickAccessArea::None);
  if (area == QuickAccessArea::Dresser) OnClickDress();
  if (area == QuickAccessArea::Food) OnClickFood();
  // With no activity, this and the shower's request only bring the doll to the room; OnClickSleep
  // and OnClickBath also name what she does there.
  if (area == QuickAccessArea::Sleep) pathDirector->MoveTo(Zones::Bedroom, Activities::None);
  if (area == QuickAccessArea::Shower) pathDirector->MoveTo(Zones::Bathroom, Activities::None);
}

void HomeDirector::OnClickDress() {
  GameDirector& game = *GameDirector::instance;
  // The second test drops further taps while she is still walking to the wardrobe, when
  // gameBlocked is not yet set.
  if (!TakesTaps() || game.wardrobeOpened) return;
  // Only leaving the wardrobe clears the flag, so it must not be set for a walk that never gets there.
  game.wardrobeOpened = pathDirector->MoveTo(Zones::Room, Activities::Wardrobe);
  if (game.wardrobeOpened) DresserOpenedEvent(game.idBaby).Log();
  visit::NoteInteraction();
}

void HomeDirector::OnClickFood() {
  if (TakesTaps()) pathDirector->MoveTo(Zones::Room, Activities::Food);
}

void HomeDirector::OnClickBath() {
  if (TakesTaps()) pathDirector->MoveTo(Zones::Bathroom, Activities::Bath);
}

void HomeDirector::OnClickSleep() {
  if (TakesTaps()) pathDirector->MoveTo(Zones::Bedroom, Activities::Sleep);
}

void HomeDirector::OnClickLeftZone() {
  if (TakesTaps()) pathDirector->MoveNextRoom(-1);
}

void HomeDirector::OnClickRightZone() {
  if (TakesTaps()) pathDirector->MoveNextRoom(1);
}

bool HomeDirector::OnClickMinigame() { return TakesTaps() && GameDirector::instance->LoadMinigame(true); }

}  // namespace bawl
