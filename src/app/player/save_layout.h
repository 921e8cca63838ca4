// The keys of the save, in the order they are written. Each Layout hands every field of a record, with its key, to an
// archive; the same list serves for writing and for reading.
#pragma once

#include <concepts>
#include <type_traits>

#include "app/player/player_data.h"

namespace bawl::save {

// Lets one Layout take a record that is const, as when writing, or changeable, as when reading.
template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

// The order matters only to the written text, because reading finds each value by its key. A field
// added here takes its default from older saves, but a renamed key loses what they stored under
// the old name.
void Layout(auto& field, MaybeConst<PlayerData> auto& data) {
  field("lastTime", data.lastTime);
  field("lastTaskCheckLocalTime", data.lastTaskCheckLocalTime);
  field("acceptedTerms", data.acceptedTerms);
  field("tutorialDone", data.tutorialDone);
  field("tutorialPhotoDone", data.tutorialPhotoDone);
  field("version", data.version);
  field("lastWorld", data.lastWorld);
  field("money", data.money);
  field("glowdrops", data.glowdrops);
  field("goldenPacifiers", data.goldenPacifiers);
  field("rateUsState", data.rateUsState);
  field("playerLikeGame", data.playerLikeGame);
  field("happinessAmount", data.happinessAmount);
  field("babies", data.babies);
  field("pets", data.pets);
  field("children", data.children);
  field("email", data.email);
  field("selectedChild", data.selectedChild);
  field("foods", data.foods);
  field("decorations", data.decorations);
  field("costumes", data.costumes);
  field("bodies", data.bodies);
  field("tops", data.tops);
  field("shoes", data.shoes);
  // The spelling is part of the save and has to stay as it is, here and in the list below.
  field("miscAccesories", data.miscAccesories);
  field("handsAccesories", data.handsAccesories);
  field("backgrounds", data.backgrounds);
  field("lastAppVersion", data.lastAppVersion);
  field("taskDataJson", data.taskDataJson);
}

// babyName has to stay first: the reader takes the first key of a layout as the one that
// identifies the record, and compares its value with IdOf. With another field in front, saved
// dolls would no longer find their defaults.
void Layout(auto& field, MaybeConst<BabyInfo> auto& baby) {
  field("babyName", baby.babyName);
  field("favourite", baby.favourite);
  field("hungryLevel", baby.hungryLevel);
  field("sleepLevel", baby.sleepLevel);
  field("dirtyLevel", baby.dirtyLevel);
  field("boringLevel", baby.boringLevel);
  field("tearLevel", baby.tearLevel);
  field("isUsingPacifier", baby.isUsingPacifier);
  field("costumeId", baby.costumeId);
  field("bodyId", baby.bodyId);
  field("topId", baby.topId);
  field("shoesId", baby.shoesId);
  field("faceAccesoryId", baby.faceAccesoryId);
  field("neckAccesoryId", baby.neckAccesoryId);
  field("lowArmRAccesoryId", baby.lowArmRAccesoryId);
  field("leftHandAccesoryId", baby.leftHandAccesoryId);
  field("rightHandAccesoryId", baby.rightHandAccesoryId);
  field("purchased", baby.purchased);
  field("hasSeen", baby.hasSeen);
  field("showLetter", baby.showLetter);
  field("hasLetter", baby.hasLetter);
  field("lastLetter", baby.lastLetter);
  field("lastFullStats", baby.lastFullStats);
}

// petName comes first for the same reason.
void Layout(auto& field, MaybeConst<PetManager::PetInfo> auto& pet) {
  field("petName", pet.petName);
  field("favourite", pet.favourite);
}

// A child has no IdOf, so the reader starts each saved child from a blank one and drops none for
// being unknown to the defaults.
void Layout(auto& field, MaybeConst<UserManager::ChildInfo> auto& child) {
  field("name", child.name);
  field("age", child.age);
}

// Recognises an item record by its itemData member, so one Layout and one IdOf serve every
// category of item.
template <class T>
concept ItemRecord = requires(T record) { record.itemData; };

void Layout(auto& field, ItemRecord auto& record) {
  field("item", record.item);
  // Becomes an object inside the object: an owned item of value 3 that has not been looked at is
  // written as {"item":3,"itemData":{"purchased":true,"hasSeen":false}}.
  field("itemData", record.itemData);
}

void Layout(auto& field, MaybeConst<ItemRecords::ItemData> auto& state) {
  field("purchased", state.purchased);
  field("hasSeen", state.hasSeen);
}

// What tells a record from the others of its list: the first field of its layout.
inline int IdOf(const BabyInfo& baby) { return ToInt(baby.babyName); }
inline int IdOf(const PetManager::PetInfo& pet) { return ToInt(pet.petName); }
// Must return the field that the layout names first, or the reader would match records by the
// wrong value.
int IdOf(const ItemRecord auto& record) { return ToInt(record.item); }

}  // namespace bawl::save
