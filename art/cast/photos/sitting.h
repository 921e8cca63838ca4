// What the cast's photographs have in common: a studio job, and a doll put on the stage dressed and posed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "art/baker/recipes.h"
#include "art/studio/studio.h"

namespace bawl::art {

// Of the cast, which faces +z: from the front and a little to one side.
inline constexpr float kFrontYaw = 168;

// Adds a job that has the studio to itself, after the models, materials and animators whose names start with `after`.
void AddSitting(Cookbook& book, std::string name, std::vector<std::string> after,
                std::function<void(Oven&, Studio&)> shoot, std::vector<std::string> inputs = {});

// Saves a picture as the sprite of that name in an atlas group, or pictures as "sheets/<name>.png".
void SaveIcon(Oven& oven, const std::string& group, const std::string& name, const Image& picture);
void SaveSheet(Oven& oven, const std::string& name, const std::vector<Image>& pictures, int columns);

// An animator's state, and how far through it.
struct Moment {
  std::string controller, state;
  float progress = 0;
};
void Freeze(Node& model, const Moment& moment);

struct Sitter {
  std::string doll, costume;
  std::vector<std::string> extras{};  // More wearables, or the names of add-ons.
  Moment moment{"Baby_Animator", "Idle", 0.13f};
};
Node& Seat(Node& stage, const Sitter& sitter);

struct Wearable;
// Who shows a wearable: a costume the doll that it is named for, with its add-ons, and all else one of a few with
// plain heads over plain pyjamas, picked by `index`.
Sitter Modelling(const Wearable& item, size_t index);

}  // namespace bawl::art
