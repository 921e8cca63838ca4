#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/structs.h"
#include "services/analytics/analytics_client.h"
#include "services/analytics/persistent_data_object.h"

namespace bawl {

// The older analytics layer. Its events are composed from PersistentDataObject and end in the debug log; only
// FtueStepEvent has a lasting effect. No failure inside an event reaches its caller.
class AnalyticsManager : public Component {
 public:
  using Parameters = std::vector<AnalyticsClient::Parameter>;

  static inline Ref<AnalyticsManager> instance;

  // Set the store's value and send its event in one call. They do nothing while the layer does not exist.
  static void ReportInteraction(std::string element);
  static void ReportFtueStep(FTUE_STEP_NAME step);

  // Records and saves each first-time step up to the store's `step_number`. Steps are never skipped or gone back on.
  void FtueStepEvent();
  void DeviceInfo();
  void FirstOpen();
  void HappinessGain(const std::string& gainType);
  void HappinessReward(const std::string& itemName);

  // Each takes from the store what is named beside it.
  void MinigameStart();  // minigame_name
  void MinigameStep();   // minigame_name, minigame_step
  void MinigameEnd();    // minigame_name
  void ValleyChange();   // valley_name
  void ClothesChange();  // item_id
  void PhotoTaken();     // nothing
  void AdRequest();      // ad_type, ad_name
  void RateUs();         // rate_state
  void Feedback();       // feedback_text
  void BabyFavourite();  // baby_name
  void UIInteract();     // UI_element

  void AddDefaultParams(Parameters& parameters) const;
  virtual void RecordEvent(std::string_view name, const Parameters& parameters);

  // Where the game is, set by those who know: the scene loader and the play director.
  std::function<Structs::Worlds()> currentWorld;
  std::function<Structs::Babies()> currentBaby;

 private:
  void WhenWoken() override;

  // The default parameters, these values of the store, and whatever `addMore` adds.
  void Send(std::string_view name, std::initializer_list<STRING_PARAMS> stored,
            const std::function<void(Parameters&)>& addMore = {});
  AnalyticsClient::Parameter DeviceId() const;
};

}  // namespace bawl
