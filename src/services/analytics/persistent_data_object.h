#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace bawl {

// clang-format off
// A member's name is the key that its value is recorded under.
enum class INT_PARAMS {
  days_since_install, step_number, value, total_tears, qr_scans, amount_ads_rewarded, amount_ads_interstitial,
  minigame_step
};
enum class STRING_PARAMS {
  first_open_date, load_mark, game_id, UI_element, ad_name, ad_type, ad_state, ad_error, source_id, minigame_name,
  valley_name, item_id, baby_name, current_world, like_game, rate_state, feedback_text
};

// How far a new player has come. The value is saved.
enum class FTUE_STEP_NAME {
  NoName, InitialLoad, Splash, UserTerms, AcceptUserTerms, PrivacyPolicy, AcceptPrivacyPolicy, InfoSlide1, InfoSlide2,
  InfoSlide3, InfoSlide4, InfoSlide5, InfoSlide6, InfoSlideFinish, ValleyLoad
};
// clang-format on

// The values that AnalyticsManager's events are composed from. A caller sets them and then calls the event; each stays
// until it is set again. Despite the name, nothing here outlasts the run.
class PersistentDataObject : public Component {
 public:
  static inline Ref<PersistentDataObject> instance;

  // Gives every parameter its first value.
  void InitParameters();

  void SetInt(INT_PARAMS key, int value) { intDictionary[key] = value; }
  void SetString(STRING_PARAMS key, std::string value) { stringDictionary[key] = std::move(value); }
  void SetFtueStep(int step) { SetInt(INT_PARAMS::step_number, step); }
  // Both throw for a key that has never been set.
  int GetInt(INT_PARAMS key) const { return intDictionary.at(key); }
  const std::string& GetString(STRING_PARAMS key) const { return stringDictionary.at(key); }

 private:
  void WhenWoken() override;

  std::map<INT_PARAMS, int> intDictionary;
  std::map<STRING_PARAMS, std::string> stringDictionary;
};

}  // namespace bawl
