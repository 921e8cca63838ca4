/*
 * Puts the consent question through a form and stores the answer, where the key's presence means
 * "already asked" and its value means "allowed".
 */
#include "services/ads/house/house_consent.h"

#include "core/util/player_prefs_x.h"
#include "engine/engine.h"
#include "platform/preferences.h"

namespace bawl {

void HouseConsent::ShowFormIfRequired(Done done) {
  if (form->engine().platform().preferences.HasKey(kKey)) return done("");
  answered = std::move(done);
  form->SetActive(true);
}

bool HouseConsent::CanRequestAds() const { return PlayerPrefsX::GetBool(kKey, false); }

void HouseConsent::Answer(bool allowed) {
  PlayerPrefsX::SetBool(kKey, allowed);
  form->SetActive(false);
  // Emptied before the call, so a second Answer cannot report twice.
  if (const Done done = std::exchange(answered, nullptr)) done("");
}

}  // namespace bawl
