/*
 * Fills an album card and turns its heart over. Favourite() returns a reference into the player's
 * data, so drawing, flipping and saving all work on the one flag, and the subclasses only say
 * where it lives and what else to report.
 */
#include "home/album/favourite_character.h"

#include "app/data/game_records.h"
#include "app/player/player_manager.h"
#include "app/sound/sound_manager.h"
#include "core/enum_names.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/persistent_data_object.h"

namespace bawl {

void FavouriteCharacter::Present(const std::string& name, bool isNew) {
  node().name = name;
  characterIcon->SetSprite(name);
  characterName->SetText(name);
  ShowHeart();
  newTag->node().SetActive(isNew);
  node().SetActive(true);
}

void FavouriteCharacter::ShowHeart() { buttonIcon->SetSprite(Favourite() ? "btn_corazon_on" : "btn_corazon_off"); }

void FavouriteCharacter::OnClickFavourite() {
  PlaySound(SoundBank::buttonSwitch);
  Favourite() = !Favourite();
  PlayerManager::Save();
  ShowHeart();
  // The flag has already been turned over, so only marking is reported, not unmarking.
  if (Favourite()) ReportFavourite();
}

void FavouriteCharacter::ReportFavourite() const {
  PersistentDataObject::instance->SetString(STRING_PARAMS::baby_name, characterName->text());
  AnalyticsManager::instance->BabyFavourite();
}

void FavouriteBaby::Setup(const BabyData& data) {
  // This must be set before Present(), which draws the heart and so already reads the record
  // through it. Only the address is kept, so the data has to outlive the card.
  babyData = &data;
  Present(ToString(data.babyName), data.newBaby);
}

bool& FavouriteBaby::Favourite() const {
  return PlayerManager::instance->babyManager->RecordOf(babyData->babyName).favourite;
}

void FavouriteBaby::ReportFavourite() const {
  FavoritesSelectedEvent(babyData->babyName).Log();
  FavouriteCharacter::ReportFavourite();
}

void FavouritePet::Setup(const PetData& data) {
  petData = &data;
  Present(ToString(data.petName), data.newPet);
}

bool& FavouritePet::Favourite() const {
  PetManager& pets = *PlayerManager::instance->petManager;
  // The index is looked up on each call rather than kept.
  return pets.pets.at(pets.GetPetIndex(petData->petName)).favourite;
}

}  // namespace bawl
