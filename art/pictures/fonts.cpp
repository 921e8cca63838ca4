// Copies the two typefaces from their packages into the assets.
#include "art/baker/recipes.h"

namespace bawl::art {
namespace {

void AddFont(Cookbook& book, const std::string& name, const std::string& file) {
  book.Add(
      {.name = name, .inputs = {file}, .run = [=](Oven& oven) { oven.Write(name + ".ttf", oven.ReadSource(file)); }});
}

const Recipes kRecipes([](Cookbook& book) {
  AddFont(book, "fonts/main", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
  AddFont(book, "fonts/fallback", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
});

}  // namespace
}  // namespace bawl::art
