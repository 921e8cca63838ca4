// sheets/films/<name>.png shows a film at a glance, in a fraction of the time that making it takes, and
// textures/Films/<name>.png is its picture, which the cinema shows while the film is not playing.

#include "art/films/film_set.h"
#include "art/studio/studio.h"

namespace bawl::art {
namespace {

constexpr int kFramesApart = 30;
// Two seconds in: every film opens on its title, with its cast in the picture.
constexpr int kPictureFrame = 2 * FilmSet::kFramesPerSecond;

const Recipes kRecipes([](Cookbook& book) {
  for (const std::filesystem::path file : book.Find("art/films", ".film")) {
    Job job = FilmSet::JobFor(book, file);
    job.name = "sheets/films/" + file.stem().string();
    job.run = [file, name = job.name](Oven& oven) {
      std::vector<Image> stills;
      FilmSet set(oven, ParseShotList(oven.ReadSource(file)));
      for (int frame = 0; set.NextFrame(); ++frame) {
        if (frame == kPictureFrame) {
          oven.Write("textures/Films/" + file.stem().string() + ".png", set.Picture().EncodePng());
        }
        if ((frame + kFramesApart / 2) % kFramesApart == 0) stills.push_back(set.Picture().Shrunk(3));
      }
      oven.Write(name + ".png", ContactSheet(stills, 6).EncodePng());
    };
    book.Add(job);
  }
});

}  // namespace
}  // namespace bawl::art
