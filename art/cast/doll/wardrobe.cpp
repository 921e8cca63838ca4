#include "art/cast/doll/wardrobe.h"

#include "art/cast/doll/accessories.h"
#include "art/cast/doll/costumes.h"
#include "art/cast/doll/figure.h"
#include "art/cast/doll/garments.h"
#include "art/kit/kit.h"

namespace bawl::art {
namespace {

Piece ModelOf(const Wearable& item) {
  Shape shape = Dyeable(item.shape(), item.dyes);
  if (item.wrap) shape += Dyeable(item.wrap()).With(OutfitFinish(item.dyes).Named("Wrap"));

  const bool bends =
      item.slot == slot::kCostume || item.slot == slot::kBody || item.slot == slot::kTop || item.slot == slot::kShoes;
  Piece model = bends ? OnSkeleton(item.name, std::move(shape)) : Piece(item.name, std::move(shape));
  Shade(model, bends || item.slot == slot::kNeck ? WornShading() : Shading{});
  return model;
}

const Recipes kRecipes([](Cookbook& book) {
  for (const Wearable& item : Wearables()) {
    AddModel(book, "cast/wear/" + item.name, [item] { return ModelOf(item); }, kAlreadyShaded);
    AddMaterial(book, "cast/wear/" + item.name, OutfitFinish(item.dyes));
  }
});

}  // namespace

std::vector<Wearable> Wearables() {
  std::vector<Wearable> all;
  for (const auto& list : {Costumes(), Garments(), Accessories()}) all.insert(all.end(), list.begin(), list.end());
  return all;
}

}  // namespace bawl::art
