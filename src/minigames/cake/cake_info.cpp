/*
 * Fills the seven lists of pieces from their keys in the data, and rejects a list without entries.
 */
#include "minigames/cake/cake_info.h"

#include "app/data/data_reader.h"

namespace bawl {

static void ReadFields(DataReader& in, CakeInfo::CakeSelectable& entry) {
  in.Required("id", entry.id);
  in.Required("sprite", entry.sprite);
  in.Required("prefab", entry.prefab);
}

void ReadFields(DataReader& in, CakeInfo& info) {
  // The pointers lead into info, so the loop fills it in place. A list added to CakeInfo needs a
  // row here too, or it stays empty without complaint.
  const std::pair<const char*, CakeInfo::List*> lists[] = {{"bases", &info.bases},
                                                           {"colors", &info.colors},
                                                           {"syrups", &info.syrups},
                                                           {"decorations", &info.decorations},
                                                           {"babyDecorations", &info.babyDecorations},
                                                           {"toppings", &info.toppings},
                                                           {"candles", &info.candles}};
  for (const auto& [key, list] : lists) {
    in.Required(key, *list);
    // CakeManager takes the front of bases when the floors begin, which needs at least one entry.
    if (list->empty()) in.Reject(key, "expected at least one piece");
  }
}

}  // namespace bawl
