/*
 * Registers the single store and gives every listed key a first value, without which the getters
 * throw.
 */
#include "services/analytics/persistent_data_object.h"

#include "core/enum_names.h"

namespace bawl {

void PersistentDataObject::WhenWoken() {
  if (instance) return Destroy();
  instance = this;
}

void PersistentDataObject::InitParameters() {
  for (const auto& key : kMembers<INT_PARAMS>) SetInt(key.value, 0);
  for (const auto& key : kMembers<STRING_PARAMS>) SetString(key.value, "");
  // These two replace the zero and the empty text just written, so they must follow the loops.
  SetInt(INT_PARAMS::value, -1);
  SetString(STRING_PARAMS::like_game, "NOQUESTION");
}

}  // namespace bawl
