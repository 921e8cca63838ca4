// What a dressed doll and a pet cost to draw, counted on the baked models, and a bake that fails when one is over.
//
// For each doll, every costume that the game data lets her wear is tried with every other slot filled by its heaviest
// piece, or left empty where that shows more of the costume, and the costume's add-ons on: the worst that a child can
// dress her in. A costume's parts that other garments cover, and its hat on another doll, are sections of its mesh that
// the game leaves undrawn, and cost nothing.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "art/cast/photos/sitting.h"
#include "engine/engine.h"
#include "engine/render/model_asset.h"
#include "engine/resources/resources.h"

namespace bawl::art {
namespace {

constexpr int kDollBudget = 22000, kPetBudget = 8000;
const std::string kGameData = "data/game_info.json";

class Counter {
 public:
  explicit Counter(Resources& resources) : resources_(resources) {}

  // The triangles drawn of the whole model, or only of its piece of that name, with the sections that hang from the
  // joints `leftOff` alone not drawn.
  int Of(const std::string& model, const std::string& piece = {}, const std::vector<std::string>& leftOff = {}) {
    int count = 0;
    for (const ModelAsset::Shape& shape : resources_.Load<ModelAsset>("models/" + model + ".glb")->shapes()) {
      if (!piece.empty() && shape.mesh->name() != piece) continue;
      const Mesh& mesh = *shape.mesh;
      for (size_t section = 0; section < mesh.sections().size(); ++section) {
        const Joint* joint = mesh.SoleJoint(section);
        if (!joint || std::ranges::count(leftOff, joint->name) == 0) count += mesh.sections()[section].indexCount / 3;
      }
    }
    return count;
  }

 private:
  Resources& resources_;
};

struct Outfit {
  std::string doll, costume, over;
  int count = 0;
};

// The garments that a costume's parts give way to, and those parts.
struct Cover {
  const char* table;
  std::vector<std::string> joints;
};
const Cover kCovers[] = {{"bodies", {"Bib", "Skirt"}}, {"tops", {"Bib"}}, {"shoes", {"SlipperL", "SlipperR"}}};

void CountDolls(Oven& oven, Counter& counter, std::string& report) {
  const auto data = nlohmann::json::parse(oven.ReadSource(kGameData));
  // Each slot but the costume, filled by its heaviest piece. The accessories are always worn; the garments that cover
  // parts of the costume may be worn or not, whichever draws more.
  std::map<std::string, int> heaviestOf;
  int accessories = 0;
  report += "Heaviest in each slot:\n";
  for (const char* table : {"bodies", "tops", "shoes", "miscAccesories", "handsAccesories"}) {
    std::map<std::string, std::pair<int, std::string>> heaviest;
    for (const nlohmann::json& item : data.at(table)) {
      const std::string name = item.at("item");
      const int drawn = counter.Of("cast/wear/" + name);
      auto& [most, which] = heaviest[item.value("place", table)];
      if (drawn > most) most = drawn, which = name;
    }
    for (const auto& [place, most] : heaviest) {
      report += fmt::format("  {:<16}{:>7}  {}\n", place, most.first, most.second);
      if (place == table) heaviestOf[table] = most.first;
      const bool covers = std::ranges::any_of(kCovers, [&](const Cover& cover) { return place == cover.table; });
      if (!covers) accessories += most.first;
    }
  }
  // The pacifier in her hand or her mouth, which may come on top of all that.
  accessories += counter.Of("cast/doll", "DummyMouth");
  const int bare =
      counter.Of("cast/doll", "face") + counter.Of("cast/doll", "LeftHand") + counter.Of("cast/doll", "RightHand");

  std::map<std::string, nlohmann::json> costumes;
  for (const nlohmann::json& costume : data.at("costumes")) costumes[costume.at("item")] = costume;
  std::vector<Outfit> worst;
  for (const nlohmann::json& baby : data.at("babies")) {
    const std::string doll = baby.at("babyName"), base = baby.at("costumeBase");
    const int hair = counter.Of("cast/hair/" + doll);
    Outfit heaviest{doll};
    for (const auto& [name, costume] : costumes) {
      const std::string owner = costume.at("baby");
      if (owner != "All" && owner != doll && name != base) continue;
      const nlohmann::json& cut = owner == "All" ? costumes.at(base) : costume;
      int addons = 0;
      for (const std::string addon : costume.value("addons", nlohmann::json::array())) {
        for (const std::string& piece :
             addon == "Wings" ? std::vector<std::string>{"WingL", "WingR"} : std::vector<std::string>{addon}) {
          addons += counter.Of("cast/doll", piece);
        }
      }
      // Each choice of the garments that cover parts of the costume: one bit for each.
      for (unsigned worn = 0; worn < 1u << std::size(kCovers); ++worn) {
        std::vector<std::string> leftOff;
        if (cut.at("baby") != doll) leftOff.emplace_back("Headwear");
        int count = bare + hair + accessories + addons;
        std::string over;
        for (size_t i = 0; i < std::size(kCovers); ++i) {
          if ((worn >> i & 1) == 0) continue;
          count += heaviestOf.at(kCovers[i].table);
          leftOff.insert(leftOff.end(), kCovers[i].joints.begin(), kCovers[i].joints.end());
          over += std::string(over.empty() ? "" : ", ") + kCovers[i].table;
        }
        count += counter.Of("cast/wear/" + cut.at("item").get<std::string>(), {}, leftOff);
        if (count > heaviest.count) heaviest = {doll, name, over.empty() ? "nothing" : over, count};
      }
    }
    worst.push_back(heaviest);
  }
  std::ranges::sort(worst, std::greater{}, &Outfit::count);
  report += fmt::format("\nEach doll in her heaviest outfit (budget {}):\n  {:<12}{:>7}  {:<22}under\n", kDollBudget,
                        "", "drawn", "costume");
  for (const Outfit& outfit : worst) {
    report += fmt::format("  {:<12}{:>7}  {:<22}{}\n", outfit.doll, outfit.count, outfit.costume, outfit.over);
  }
  const Outfit& heaviest = worst.front();
  if (heaviest.count > kDollBudget) {
    throw std::runtime_error(fmt::format("{} in {} draws {} triangles, over the budget of {}", heaviest.doll,
                                         heaviest.costume, heaviest.count, kDollBudget));
  }
}

void CountPets(Oven& oven, Counter& counter, std::string& report) {
  const auto data = nlohmann::json::parse(oven.ReadSource(kGameData));
  std::vector<std::pair<int, std::string>> pets;
  for (const nlohmann::json& pet : data.at("pets")) {
    const std::string name = pet.at("petName");
    pets.emplace_back(counter.Of("cast/pets/" + name), name);
  }
  pets.emplace_back(counter.Of("cast/bird"), "the bird");
  std::ranges::sort(pets, std::greater{});
  report += fmt::format("\nPets (budget {}):\n", kPetBudget);
  for (const auto& [drawn, name] : pets) report += fmt::format("  {:<12}{:>7}\n", name, drawn);
  if (pets.front().first > kPetBudget) {
    throw std::runtime_error(
        fmt::format("{} has {} triangles, over the budget of {}", pets.front().second, pets.front().first, kPetBudget));
  }
}

const Recipes kRecipes([](Cookbook& book) {
  AddSitting(book, "sheets/triangles", {"models/cast/"},
             [](Oven& oven, Studio& studio) {
               Counter counter(studio.engine().resources());
               std::string report;
               // Written before it may fail, so that what is over shows.
               const auto write = [&] { oven.Write("sheets/triangles.txt", report); };
               try {
                 CountDolls(oven, counter, report);
                 CountPets(oven, counter, report);
               } catch (...) {
                 write();
                 throw;
               }
               write();
             },
             {kGameData});
});

}  // namespace
}  // namespace bawl::art
