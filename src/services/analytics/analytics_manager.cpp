/*
 * Turns moments in the game into named events and writes each event's name to the log. Most
 * reporting methods go through Send, which gathers the default parameters, then the store's values
 * for the listed keys, then the caller's extras, and hands them to RecordEvent. FtueStepEvent,
 * DeviceInfo and FirstOpen build their own short list around the device id instead. Both paths run
 * inside Attempt, so a standard exception ends the event with an error line. The values come from
 * PersistentDataObject, so they have to be set there before the event is sent.
 */
#include "services/analytics/analytics_manager.h"

#include "app/data/game_info_manager.h"
#include "app/player/player_manager.h"
#include "app/shell/game_manager.h"
#include "core/util/tolvane_utils.h"
#include "engine/engine.h"
#include "platform/device.h"

namespace bawl {
namespace {

// OpenGL ES 3.0 does not say how much memory it has; the other two are what it guarantees.
constexpr int kGraphicsMemorySize = 0;
constexpr int kGraphicsShaderLevel = 30;
constexpr int kMaxTextureSize = 2048;

// The key's own name becomes the parameter's name. GetString throws for a key that was never set,
// so these helpers belong inside Attempt.
AnalyticsClient::Parameter Stored(STRING_PARAMS key) {
  return {ToString(key), PersistentDataObject::instance->GetString(key)};
}

AnalyticsClient::Parameter Stored(INT_PARAMS key) {
  return {ToString(key), PersistentDataObject::instance->GetInt(key)};
}

// Catches what derives from std::exception; anything else thrown by the body still reaches the
// caller.
void Attempt(std::string_view event, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& failure) {
    TolvaneUtils::LogError("ANALYTICS " + std::string(event) + ": " + failure.what());
  }
}

}  // namespace

void AnalyticsManager::WhenWoken() {
  // A second copy removes itself and leaves the first one registered.
  if (instance) return Destroy();
  instance = this;
}

void AnalyticsManager::ReportInteraction(std::string element) {
  if (!instance || !PersistentDataObject::instance) return;
  // The store has to be written first, because UIInteract reads UI_element back from it.
  PersistentDataObject::instance->SetString(STRING_PARAMS::UI_element, std::move(element));
  instance->UIInteract();
}

void AnalyticsManager::ReportFtueStep(FTUE_STEP_NAME step) {
  if (!instance || !PersistentDataObject::instance) return;
  PersistentDataObject::instance->SetFtueStep(ToInt(step));
  instance->FtueStepEvent();
}

void AnalyticsManager::FtueStepEvent() {
  Attempt("ftue_landmark", [this] {
    const int target = PersistentDataObject::instance->GetInt(INT_PARAMS::step_number);
    GameManager& game = *GameManager::instance;
    // Catches up one step at a time: with ftueStep at 2 and a target of 5 it records 3, 4 and 5. A
    // target at or below ftueStep records nothing, so repeating a step is harmless.
    while (game.ftueStep < target) {
      const int step = game.ftueStep + 1;
      RecordEvent("ftue_landmark", {DeviceId(), {"step_number", std::to_string(step)}});
      // Advances only after the step is recorded. If RecordEvent throws, ftueStep stays put and
      // the next call tries the same step again.
      game.ftueStep = step;
      game.UpdateGameStepInfo();
    }
  });
}

void AnalyticsManager::DeviceInfo() {
  Attempt("device_info", [this] {
    const platform::DeviceInfo info = engine().platform().device.Info();
    RecordEvent("device_info", {DeviceId(),
                                {"graphicsMemorySize", kGraphicsMemorySize},
                                {"graphicsShaderLevel", kGraphicsShaderLevel},
                                {"maxTextureSize", kMaxTextureSize},
                                {"systemMemorySize", info.memoryMb},
                                {"processorType", info.processorType},
                                {"processorFrequency", info.processorMhz}});
  });
}

void AnalyticsManager::FirstOpen() {
  Attempt("first_open", [this] { RecordEvent("first_open", {DeviceId()}); });
}

void AnalyticsManager::HappinessGain(const std::string& gainType) {
  Send("happiness_gain", {}, [&](Parameters& parameters) {
    const auto* baby = GameInfoManager::Instance()->GetBaby(currentBaby());
    // Abandons the whole event: Attempt logs this text and RecordEvent is not reached. An unset
    // currentBaby ends the same way, since calling an empty std::function throws
    // std::bad_function_call.
    if (!baby) throw std::out_of_range("the current doll has no record");
    parameters.push_back({"current_baby", ToString(baby->babyName)});
    parameters.push_back({"gain_type", gainType});
  });
}

void AnalyticsManager::HappinessReward(const std::string& itemName) {
  Send("happyness_reward", {}, [&](Parameters& parameters) { parameters.push_back({"reward_name", itemName}); });
}

void AnalyticsManager::MinigameStep() {
  // The step is an INT_PARAMS key, which the list of STRING_PARAMS cannot hold, so it is added
  // through the callback.
  Send("minigame_step", {STRING_PARAMS::minigame_name},
       [](Parameters& parameters) { parameters.push_back(Stored(INT_PARAMS::minigame_step)); });
}

void AnalyticsManager::MinigameStart() { Send("minigame_start", {STRING_PARAMS::minigame_name}); }
void AnalyticsManager::MinigameEnd() { Send("minigame_end", {STRING_PARAMS::minigame_name}); }
void AnalyticsManager::ValleyChange() { Send("valley_change", {STRING_PARAMS::valley_name}); }
void AnalyticsManager::ClothesChange() { Send("clothes_change", {STRING_PARAMS::item_id}); }
void AnalyticsManager::PhotoTaken() { Send("photo_taken", {}); }
void AnalyticsManager::AdRequest() { Send("ad_request", {STRING_PARAMS::ad_type, STRING_PARAMS::ad_name}); }
void AnalyticsManager::RateUs() { Send("rate_us", {STRING_PARAMS::rate_state}); }
void AnalyticsManager::Feedback() { Send("feedback", {STRING_PARAMS::feedback_text}); }
void AnalyticsManager::BabyFavourite() { Send("baby_favourite", {STRING_PARAMS::baby_name}); }
void AnalyticsManager::UIInteract() { Send("UI_interact", {STRING_PARAMS::UI_element}); }

void AnalyticsManager::AddDefaultParams(Parameters& parameters) const {
  parameters.push_back(Stored(STRING_PARAMS::first_open_date));
  parameters.push_back(Stored(INT_PARAMS::days_since_install));
  // Without a player manager both qr_scans and like_game are left out. The scan count is the
  // player manager's own, not the store's value of the same name.
  if (PlayerManager::instance) {
    parameters.push_back({"qr_scans", PlayerManager::instance->qrScans});
    parameters.push_back(Stored(STRING_PARAMS::like_game));
  }
  if (currentWorld) parameters.push_back({"current_world", ToString(currentWorld())});
}

// Only the name is logged; an override receives the parameters too. They still matter here,
// because a missing key throws while they are gathered and the name is then not logged.
void AnalyticsManager::RecordEvent(std::string_view name, const Parameters&) {
  TolvaneUtils::Log("ANALYTICS: " + std::string(name));
}

void AnalyticsManager::Send(std::string_view name, std::initializer_list<STRING_PARAMS> stored,
                            const std::function<void(Parameters&)>& addMore) {
  // Capturing by reference is sound because Attempt runs the body before it returns.
  Attempt(name, [&] {
    Parameters parameters;
    AddDefaultParams(parameters);
    for (STRING_PARAMS key : stored) parameters.push_back(Stored(key));
    if (addMore) addMore(parameters);
    RecordEvent(name, parameters);
  });
}

AnalyticsClient::Parameter AnalyticsManager::DeviceId() const { return {"device_id", engine().platform().device.Id()}; }

}  // namespace bawl
