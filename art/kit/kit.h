// The modelling kit: include this, and read shapes.h and shape.h for the vocabulary. Space is the game's: x right, y
// up, z forward, and a doll is 1.2 tall. Characters face +z; scenery faces -z, towards a camera that looks forward.
//
//   Piece Toadstool() {
//     Shape cap = Dome(.3f, .2f).Paint(kCoral).PaintWhere(clay::Ball({0, .2f, 0}, .1f), kMilk).With(Glossy());
//     return {"Toadstool", Cone(.11f, .08f, .3f).Paint(kCream) + cap.At(0, .28f, 0)};
//   }
//   const Recipes kRecipes([](Cookbook& book) { AddModel(book, "props/toadstool", Toadstool, {.onGround = true}); });
#pragma once

#include "art/kit/export.h"
#include "art/kit/occlusion.h"
#include "art/kit/shapes.h"
