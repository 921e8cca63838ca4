// Puts models and animator controllers into the baker's cookbook.
#pragma once

#include <functional>
#include <string>

#include "art/baker/recipes.h"
#include "art/kit/controller.h"
#include "art/kit/piece.h"

namespace bawl::art {

// Bakes "models/<path>.glb", with its ambient occlusion. `spareFinishes` are materials for the game to swap in.
void AddModel(Cookbook& book, const std::string& path, std::function<Piece()> model, Shading shading = {},
              std::vector<Finish> spareFinishes = {});

// Bakes "models/<path>.glb" for one of the cast, or for something it holds. Whatever moves in the sun is drawn into the
// shadow map every frame, so each mesh carries a coarser cut of itself for that. The cast comes already shaded.
void AddCastModel(Cookbook& book, const std::string& path, std::function<Piece()> model,
                  Shading shading = kAlreadyShaded);

// Bakes "materials/<path>.json".
void AddMaterial(Cookbook& book, const std::string& path, Finish finish);

// Bakes "animators/<name>.json" and its clips beside it. `model` gives the rest pose of the pieces that they move.
void AddController(Cookbook& book, Controller controller, std::function<Piece()> model);

}  // namespace bawl::art
