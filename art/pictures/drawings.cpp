// Bakes the drawings: art/textures/<path>.svg to textures/<path>.png, and art/sprites/<group>/<name>.svg to a sprite.
// A sprite's root may say data-border="left bottom right top" to be stretched in nine slices.
#include "art/pictures/atlas.h"
#include "art/pictures/svg.h"

namespace bawl::art {
namespace {

void BakeDrawing(Oven& oven, const std::string& file, const std::string& name) {
  oven.Write(name + ".png", RenderSvg(oven, file).EncodePng());

  constexpr std::string_view kBorder = "data-border=\"";
  const std::string text = oven.ReadSource(file);
  const size_t attribute = text.find(kBorder);
  if (attribute == std::string::npos) return;
  const size_t begin = attribute + kBorder.size();
  oven.Write(name + ".border", text.substr(begin, text.find('"', begin) - begin));
}

const Recipes kRecipes([](Cookbook& book) {
  for (const std::string folder : {"art/textures", "art/sprites"}) {
    for (const std::string& file : book.Find(folder, ".svg")) {
      std::filesystem::path path = std::filesystem::path(file).lexically_relative("art");
      if (path.filename() == "defs.svg") continue;
      const std::string name = path.replace_extension().string();
      book.Add({.name = name, .inputs = SvgInputs(book.root(), file), .run = [file, name](Oven& oven) {
                  BakeDrawing(oven, file, name);
                }});
      if (folder == "art/sprites") AddAtlas(book, std::next(path.begin())->string());
    }
  }
});

}  // namespace
}  // namespace bawl::art
