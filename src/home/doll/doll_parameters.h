// The ids of the parameters of the doll's two animator controllers, worked out once, at compile time.
#pragma once

#include "engine/anim/parameter_id.h"

namespace bawl::doll_parameters {

// The quoted text is what must match the parameter in the animator controller, letter for letter.
// The constant's own name plays no part, so its different spelling here does no harm.
inline constexpr ParameterId isCrayingHash = "isCrying";
inline constexpr ParameterId isClapingHash = "isClaping";
inline constexpr ParameterId handsUpHash = "handsUp";
inline constexpr ParameterId isRunningHash = "isRunning";
inline constexpr ParameterId isWalkingHash = "isWalking";
inline constexpr ParameterId isSleepingHash = "isSleeping";
inline constexpr ParameterId isInShowerHash = "isInShower";
inline constexpr ParameterId eatHash = "eat";
inline constexpr ParameterId feedingBottleHash = "feedingBottle";
// Capitals vary among these texts, as in "LowHungry" and "bostezo"; evening them out would change
// the ids.
inline constexpr ParameterId lowHungryHash = "LowHungry";
inline constexpr ParameterId bostezoHash = "bostezo";
inline constexpr ParameterId chupeteHash = "chupete";
inline constexpr ParameterId takeOutChupeteHash = "TakeOutChupete";
inline constexpr ParameterId isDirtyHash = "isDirty";
inline constexpr ParameterId cancelAnimationHash = "CancelAnimation";
inline constexpr ParameterId clothesHash = "Clothes";
inline constexpr ParameterId idleHash = "Idle";
inline constexpr ParameterId sadHash = "Sad";
inline constexpr ParameterId speedHash = "Speed";
inline constexpr ParameterId showeringHash = "Showering";
inline constexpr ParameterId saluteHash = "Salute";
inline constexpr ParameterId instaSleepHash = "InstaSleep";
inline constexpr ParameterId lookingHash = "Looking";
inline constexpr ParameterId handsHash = "Hands";
inline constexpr ParameterId pilotHash = "Pilot";

// The same text as lookingHash, and so the same id. The separate constant keeps the dresser's
// calls apart from the house's, and either can change if only one controller renames its
// parameter.
inline constexpr ParameterId dresserLookingHash = "Looking";
inline constexpr ParameterId dresserSaluteHash = "Salute";
inline constexpr ParameterId dresserGuignoHash = "Guigno";
// "Saludo" and "Salute" are two different parameters, despite their likeness.
inline constexpr ParameterId dresserSaludoHash = "Saludo";
inline constexpr ParameterId dresserSurpriseHash = "Surprise";

}  // namespace bawl::doll_parameters
