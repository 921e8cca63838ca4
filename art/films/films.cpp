// Every art/films/<name>.film becomes films/<name>.mp4, with its music and the game's own sound effects.

#include "art/films/film_set.h"
#include "art/films/mp4_writer.h"
#include "platform/files.h"

namespace bawl::art {
namespace {

// The game plays its music at half volume; a film's may stand further forward.
constexpr float kMusicVolume = 0.8f;

const Recipes kRecipes([](Cookbook& book) {
  for (const std::filesystem::path file : book.Find("art/films", ".film")) {
    const ShotList film = ParseShotList(platform::ReadFile(book.root() / file).value());
    Job job = FilmSet::JobFor(book, file);
    job.name = "films/" + file.stem().string();

    std::vector<Mp4Writer::Clip> sound;
    if (std::filesystem::exists((book.root() / file).replace_extension(".score"))) {
      sound.push_back({"scores/" + file.stem().string(), 0, kMusicVolume});
    }
    for (const Cue& cue : film.cues) {
      if (cue.subject == "sound") sound.push_back({"audio/" + cue.Word(0), cue.time, cue.NumberOr(1, 1)});
    }
    for (const Mp4Writer::Clip& clip : sound) job.after.push_back(clip.file);

    job.run = [film, sound, name = job.name](Oven& oven) mutable {
      for (Mp4Writer::Clip& clip : sound) clip.file = (oven.assets() / clip.file) += ".ogg";
      Mp4Writer mp4(oven.Output(name + ".mp4"), FilmSet::kPictureSize, FilmSet::kFramesPerSecond, sound);
      for (FilmSet set(oven, film); set.NextFrame();) mp4.Add(set.Picture());
      mp4.Finish();
    };
    book.Add(job);
  }
});

}  // namespace
}  // namespace bawl::art
