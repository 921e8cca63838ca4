// The films' music: every art/films/<name>.score becomes scores/<name>.ogg.

#include "art/baker/recipes.h"
#include "art/sound/mastering.h"
#include "art/sound/ogg_encoder.h"
#include "art/sound/orchestra.h"

namespace bawl::art {
namespace {

constexpr float kQuality = 0.7f;  // High, since it is encoded once more.

const Recipes kRecipes([](Cookbook& book) {
  for (const std::filesystem::path file : book.Find("art/films", ".score")) {
    const std::string name = "scores/" + file.stem().string();
    book.Add({.name = name, .inputs = {file, kInstrumentBank}, .run = [=](Oven& oven) {
                const Sound music = Mastered(RenderScore(oven.ReadSource(file)), kMusicLevel);
                oven.Write(name + ".ogg", EncodeOgg(music.samples, music.channels, music.rate, kQuality));
              }});
  }
});

}  // namespace
}  // namespace bawl::art
