// The cinema's packaged catalogues. The films have no words, so every language lists the same files under its own
// titles.

#include <nlohmann/json.hpp>

#include "art/baker/recipes.h"
#include "platform/digest.h"

namespace bawl::art {
namespace {

// Each entry is both the name of the job that makes the film and, with .mp4 added, the path of its
// file. The order sets the episode numbers.
constexpr std::array kFilms{"films/balloon", "films/snowman", "films/fallen_star"};

struct Edition {
  std::string language;
  // Matched to kFilms by position, so both must be reordered together; a title left out would
  // still compile, as a null pointer.
  std::array<const char*, kFilms.size()> titles;
  // Where the game looks for the first episode when it has no catalogue.
  const char* embeddedPath;
};

const Edition kEditions[]{{"en",
                           {"Zonkwell the Balloon", "A Nose for the Snowman", "The Fallen Star"},
                           "films/en/QZGD_S01_MasterLow_25fps_01_Zonkwell_EN-UK.mp4"},
                          {"es",
                           {"El globo Zonkwell", "Una nariz para el muñeco", "La estrella caída"},
                           "films/es/QZGD_S01_MasterLow_24fps_01_Zonkwell_ES-ES.mp4"},
                          {"pt",
                           {"O balão Zonkwell", "Um nariz para o boneco", "A estrela que caiu"},
                           "films/pt/QZGD_S01_MasterLow_01_Zonkwell_PT-BR.mp4"}};

void WriteEdition(Oven& oven, const Edition& edition) {
  // The ordered kind keeps the keys as they are listed here instead of sorting them by name.
  nlohmann::ordered_json episodes;
  for (size_t i = 0; i < kFilms.size(); ++i) {
    const std::string file = std::string(kFilms[i]) + ".mp4";
    const std::string bytes = oven.ReadAsset(file);
    // Counted from one in two digits, so the first English film is en_s01_e01.
    episodes.push_back({{"id", fmt::format("{}_s01_e{:02}", edition.language, i + 1)},
                        {"name", edition.titles[i]},
                        {"url", "bundle:" + file},
                        {"hash", platform::Sha256Hex(bytes)},
                        {"sizeBytes", bytes.size()}});
    // The first film goes out a second time, under the edition's own path, from the same bytes
    // that were hashed.
    if (i == 0) oven.Write(edition.embeddedPath, bytes);
  }
  oven.Write("VideosData/videos_data_" + edition.language + ".json",
             nlohmann::ordered_json{{"listVideos", episodes}}.dump(2));
}

const Recipes kRecipes([](Cookbook& book) {
  // The films must be baked first, since their finished bytes are read and hashed.
  book.Add({.name = "VideosData", .after = {kFilms.begin(), kFilms.end()}, .run = [](Oven& oven) {
              for (const Edition& edition : kEditions) WriteEdition(oven, edition);
            }});
});

}  // namespace
}  // namespace bawl::art
