/*
 * Registers a template for each member of FoodItems, and BottleOrbel by hand, each placing the
 * model of the same name.
 */
#include "scenes/cast/foods.h"

#include "app/data/structs.h"
#include "core/enum_names.h"
#include "engine/render/model_asset.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace bawl {

void DefineFoods(Scenes& scenes) {
  const auto define = [&](const std::string& name) {
    // The name is captured by copy, since the caller's string is a temporary.
    scenes.DefineTemplate("UI/Food/" + name, [name](Node& food) { PlaceModel(food, "cast/food/" + name); });
  };
  for (const auto& food : kMembers<Structs::FoodItems>) define(std::string(food.name));
  define("BottleOrbel");
}

}  // namespace bawl
