// Every art/sound/music/<name>.score becomes audio/<name>.ogg.
#include "art/baker/recipes.h"
#include "art/sound/mastering.h"
#include "art/sound/orchestra.h"

namespace bawl::art {
namespace {

const Recipes kRecipes([](Cookbook& book) {
  for (const std::string& file : book.Find("art/sound/music", ".score")) {
    const std::string name = std::filesystem::path(file).stem().string();
    // The bank is listed beside the score because the rendering reads it too. The job captures by
    // value, since file and name are locals of this loop.
    book.Add({.name = "audio/" + name, .inputs = {file, kInstrumentBank}, .run = [=](Oven& oven) {
                WriteClip(oven, name, RenderScore(oven.ReadSource(file)), kMusicLevel);
              }});
  }
});

}  // namespace
}  // namespace bawl::art
