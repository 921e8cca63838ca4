/*
 * Reads the face size and both item lists from the data, passing the two lists through one loop so
 * that they meet the same checks.
 */
#include "minigames/makeup/make_up_info.h"

#include "app/data/data_reader.h"

namespace bawl {

static void ReadFields(DataReader& in, MakeUpInfo::Item& item) {
  in.Required("name", item.name);
  in.Required("picture", item.picture);
}

void ReadFields(DataReader& in, MakeUpInfo& info) {
  in.InRange("faceSize", info.faceSize, 16, 2048);
  for (const auto& [key, list] : {std::pair{"fullFace", &info.fullFace}, std::pair{"draggable", &info.draggable}}) {
    in.Required(key, *list);
    // The key may be there and still hold nothing.
    if (list->empty()) in.Reject(key, "expected at least one item");
  }
}

}  // namespace bawl
