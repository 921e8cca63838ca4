// Every art/sound/voices/<code>.txt becomes audio/voice/<code>/<name>.ogg. A line of such a table is the name of a
// voice line, a space and its words; // begins a comment. A voice line that the tables leave out is silent in the game.
#include <sstream>

#include "art/baker/recipes.h"
#include "art/sound/mastering.h"
#include "art/sound/speech.h"

namespace bawl::art {
namespace {

void Record(Oven& oven, const std::string& file) {
  const std::string language = std::filesystem::path(file).stem().string();
  std::istringstream table(oven.ReadSource(file));
  for (std::string name, words; table >> name && std::getline(table, words);) {
    if (!name.starts_with("//")) WriteClip(oven, "voice/" + language + "/" + name, Speak(language, words), kVoiceLevel);
  }
}

const Recipes kRecipes([](Cookbook& book) {
  // One job, because the synthesizer carries state from line to line: in a fixed order it always sounds the same.
  const std::vector<std::string> tables = book.Find("art/sound/voices", ".txt");
  book.Add({.name = "audio/voice", .inputs = tables, .run = [tables](Oven& oven) {
              for (const std::string& file : tables) Record(oven, file);
            }});
});

}  // namespace
}  // namespace bawl::art
