#include "art/cast/doll/wardrobe.h"

#include "art/cast/doll/accessories.h"
#include "art/cast/doll/costumes.h"
#include "art/cast/doll/figure.h"
#include "art/cast/doll/garments.h"
#include "art/kit/kit.h"

namespace bawl::art {
namespace {

// A dressed doll wears one thing in every slot at once, so each is cut more coarsely than a model seen by itself:
// least of all the costume, which is seen whole, and most the shoes, which are small and low.
float DetailOf(const std::string& slot) {
  if (slot == slot::kCostume) return .68f;
  if (slot == slot::kShoes) return .5f;
  return .62f;
}

Piece ModelOf(const Wearable& item) {
  const Detail spare(DetailOf(item.slot));
  Shape shape = Dyeable(item.shape(), item.dyes);
  if (item.wrap) shape += Dyeable(item.wrap()).With(OutfitFinish(item.dyes).Named("Wrap"));
  if (item.slot == slot::kCostume) shape = PartsApart(std::move(shape));

  const bool bends =
      item.slot == slot::kCostume || item.slot == slot::kBody || item.slot == slot::kTop || item.slot == slot::kShoes;
  Piece model = bends ? OnSkeleton(item.name, std::move(shape)) : Piece(item.name, std::move(shape));
  Shade(model, bends || item.slot == slot::kNeck ? WornShading() : Shading{});
  return model;
}

const Recipes kRecipes([](Cookbook& book) {
  for (const Wearable& item : Wearables()) {
    AddCastModel(book, "cast/wear/" + item.name, [item] { return ModelOf(item); });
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
