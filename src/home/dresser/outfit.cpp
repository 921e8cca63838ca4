/*
 * Maps the things a doll can wear to the fields of her record. SlotFor finds the one field that an
 * item goes into, while Copy and ReportChanges go through the table of all the slots, to carry an
 * outfit over or to log how two differ.
 */
#include "home/dresser/outfit.h"

#include "app/data/game_info_manager.h"
#include "core/enum_names.h"
#include "home/records/baby_info.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/persistent_data_object.h"

namespace bawl::outfit {
namespace {

using namespace Structs;

// An empty slot has no name in the enumeration, so its number is used as text.
template <class Item>
std::string NameOf(int id) {
  return id == BabyInfo::kNothing ? std::to_string(id) : ToString(static_cast<Item>(id));
}

// A member pointer lets one loop read the same field in two records; `nameOf` turns its id into
// text with the right enumeration.
struct Slot {
  int BabyInfo::* id;
  std::string (*nameOf)(int id);
};

// Copy and ReportChanges see only what is listed here, so a new wearable field needs a row as well
// as a case in SlotFor.
constexpr Slot kSlots[] = {{&BabyInfo::costumeId, NameOf<CostumeItems>},
                           {&BabyInfo::bodyId, NameOf<BodyItems>},
                           {&BabyInfo::topId, NameOf<TopItems>},
                           {&BabyInfo::shoesId, NameOf<ShoesItems>},
                           {&BabyInfo::faceAccesoryId, NameOf<MiscItems>},
                           {&BabyInfo::neckAccesoryId, NameOf<MiscItems>},
                           {&BabyInfo::lowArmRAccesoryId, NameOf<MiscItems>},
                           {&BabyInfo::leftHandAccesoryId, NameOf<HandsItems>},
                           {&BabyInfo::rightHandAccesoryId, NameOf<HandsItems>}};

int* SlotAt(BabyInfo& record, MiscPlaces place) {
  if (place == MiscPlaces::Face) return &record.faceAccesoryId;
  // Whatever is neither face nor neck goes to the lower right arm.
  return place == MiscPlaces::Neck ? &record.neckAccesoryId : &record.lowArmRAccesoryId;
}

int* SlotAt(BabyInfo& record, HandsPlaces place) {
  return place == HandsPlaces::Left ? &record.leftHandAccesoryId : &record.rightHandAccesoryId;
}

}  // namespace

// Returns a pointer into `record`, valid as long as the record is. `index` matters only for the
// two accessory categories, where the item's place picks the field: a misc item for the neck gives
// neckAccesoryId. Categories that are not worn give null, which callers must expect.
int* SlotFor(BabyInfo& record, CategoryTypes category, int index) {
  switch (category) {
    case CategoryTypes::Costume:
      return &record.costumeId;
    case CategoryTypes::Body:
      return &record.bodyId;
    case CategoryTypes::Top:
      return &record.topId;
    case CategoryTypes::Shoes:
      return &record.shoesId;
    case CategoryTypes::MiscAccesory:
      return SlotAt(record, GameInfoManager::Instance()->GetMiscAccesoryByIndex(index).place);
    case CategoryTypes::HandsAccesory:
      return SlotAt(record, GameInfoManager::Instance()->GetHandsAccesoryByIndex(index).place);
    default:
      return nullptr;
  }
}

// Only the outfit is carried over; needs and other fields of `to` stay as they were.
void Copy(const BabyInfo& from, BabyInfo& to) {
  for (const Slot& slot : kSlots) to.*slot.id = from.*slot.id;
}

// Logs one event for each slot that differs: if body goes from 3 to 5 and shoes come off, there
// are two.
void ReportChanges(const BabyInfo& before, const BabyInfo& after) {
  for (const Slot& slot : kSlots) {
    if (before.*slot.id == after.*slot.id) continue;
    // ClothesChange takes no arguments, so the item's name is stored first, anew for each event.
    PersistentDataObject::instance->SetString(STRING_PARAMS::item_id, slot.nameOf(after.*slot.id));
    AnalyticsManager::instance->ClothesChange();
  }
}

}  // namespace bawl::outfit
