// The names under which events and their parameters are recorded. Whoever reads the records depends on every letter.
#pragma once

#include <string_view>

namespace bawl::AnalyticsEventReferences {

// In this namespace each text repeats its constant's name. Renaming a constant leaves the records
// alone, whereas editing the text starts a new event and splits its history in two. The views
// point at string literals, which live for the whole run, so they can be kept or passed on without
// copying.
inline constexpr std::string_view tutorial_step_reached = "tutorial_step_reached";
inline constexpr std::string_view tutorial_end_reached = "tutorial_end_reached";
// Islands are "accessed" and houses "entered", though both are "left". The wording follows no
// single pattern, so look a name up here rather than composing it from another.
inline constexpr std::string_view island_accessed = "island_accessed";
inline constexpr std::string_view island_left = "island_left";
inline constexpr std::string_view house_entered = "house_entered";
inline constexpr std::string_view house_left = "house_left";
inline constexpr std::string_view favorites_entered = "favorites_entered";
inline constexpr std::string_view favorites_selected = "favorites_selected";
inline constexpr std::string_view parents_entered = "parents_entered";
inline constexpr std::string_view children_added = "children_added";
// AnalyticsParameterReferences has a constant with this same name but the text "interaction_id".
// Keep the namespace in front when using either: with both namespaces opened by using-directives,
// the bare name is ambiguous and does not compile.
inline constexpr std::string_view parent_interaction = "parent_interaction";
inline constexpr std::string_view cinema_entered = "cinema_entered";
inline constexpr std::string_view cinema_video_start = "cinema_video_start";
inline constexpr std::string_view cinema_video_completed = "cinema_video_completed";
inline constexpr std::string_view baby_fed = "baby_fed";
inline constexpr std::string_view baby_exit_feeding = "baby_exit_feeding";
inline constexpr std::string_view baby_bathed = "baby_bathed";
inline constexpr std::string_view baby_exit_bathing = "baby_exit_bathing";
inline constexpr std::string_view baby_slept = "baby_slept";
inline constexpr std::string_view baby_exit_sleeping = "baby_exit_sleeping";
inline constexpr std::string_view baby_play = "baby_play";
inline constexpr std::string_view dresser_opened = "dresser_opened";
inline constexpr std::string_view dresser_closed = "dresser_closed";
inline constexpr std::string_view dresser_clothes_changed = "dresser_clothes_changed";
inline constexpr std::string_view photobooth_open = "photobooth_open";
inline constexpr std::string_view photobooth_closed = "photobooth_closed";
// A started game has two separate endings, completed and abandoned, so a count of finished games
// has to choose which of them it includes.
inline constexpr std::string_view minigame_started = "minigame_started";
inline constexpr std::string_view minigame_completed = "minigame_completed";
inline constexpr std::string_view minigame_abandoned = "minigame_abandoned";
inline constexpr std::string_view read_happiness_letter = "read_happiness_letter";
inline constexpr std::string_view open_need_prompt_popup = "open_need_prompt_popup";
inline constexpr std::string_view close_need_prompt_popup = "close_need_prompt_popup";
inline constexpr std::string_view task_click_open_button = "task_click_open_button";
inline constexpr std::string_view task_open_popup = "task_open_popup";
inline constexpr std::string_view task_click_go = "task_click_go";
inline constexpr std::string_view task_click_collect = "task_click_collect";
inline constexpr std::string_view task_complete_requirements = "task_complete_requirements";
inline constexpr std::string_view fill_single_stat_bar = "fill_single_stat_bar";
inline constexpr std::string_view fill_all_stat_bars = "fill_all_stat_bars";
inline constexpr std::string_view show_interstitial_attempt = "show_interstitial_attempt";
inline constexpr std::string_view show_interstitial_success = "show_interstitial_success";
inline constexpr std::string_view show_interstitial_crosspromotion = "show_interstitial_crosspromotion";
inline constexpr std::string_view show_rewarded_attempt = "show_rewarded_attempt";
inline constexpr std::string_view show_rewarded_success = "show_rewarded_success";

}  // namespace bawl::AnalyticsEventReferences

// One name often serves several events.
namespace bawl::AnalyticsParameterReferences {

inline constexpr std::string_view tutorial_step = "tutorial_step";
// From here on a constant's name and its text may differ: this one is recorded as "skipped",
// without the tutorial prefix. Search the records for the text, not for the constant.
inline constexpr std::string_view tutorial_skipped = "skipped";
inline constexpr std::string_view island_id = "island_id";
// Five constants share the text "access_method". They keep call sites readable, but in the records
// only the event's name tells them apart. Changing one text alone would take that use out of any
// query made on the shared name, and two of them in one event would give it the same parameter
// name twice.
inline constexpr std::string_view island_access_method = "access_method";
inline constexpr std::string_view cinema_access_method = "access_method";
inline constexpr std::string_view photobooth_access_method = "access_method";
inline constexpr std::string_view ad_access_method = "access_method";
inline constexpr std::string_view interaction_prompt_close_access_method = "access_method";
// Three constants share "elapsed_time". The name carries no unit, so whoever adds another use
// should match the unit of the existing ones for the values to be comparable.
inline constexpr std::string_view island_elapsed_time = "elapsed_time";
inline constexpr std::string_view customization_time = "elapsed_time";
inline constexpr std::string_view game_elapsed_time = "elapsed_time";
inline constexpr std::string_view island_has_interacted = "has_interacted";
inline constexpr std::string_view house_has_interacted = "has_interacted";
inline constexpr std::string_view house_id = "house_id";
inline constexpr std::string_view photobooth_baby_id = "baby_id";
inline constexpr std::string_view baby_id = "baby_id";
inline constexpr std::string_view child_number = "child_number";
// Shared by parents and babies as "interaction_id". An id is therefore to be read together with
// its event, as the parameter name does not say whose interaction it was.
inline constexpr std::string_view parent_interaction = "interaction_id";
inline constexpr std::string_view baby_interaction = "interaction_id";
inline constexpr std::string_view cinema_video_id = "video_id";
inline constexpr std::string_view item_id = "item_id";
inline constexpr std::string_view dresser_item_category = "item_category";
inline constexpr std::string_view game_id = "game_id";
// The two uses of "source" mean different things: one names a stat bar, the other where a task
// action came from. Grouping by this parameter without also filtering by event mixes the two sets
// of values.
inline constexpr std::string_view filled_stat_bar = "source";
inline constexpr std::string_view task_action_source = "source";

}  // namespace bawl::AnalyticsParameterReferences
