// What a dressed doll and a pet cost to draw, counted on the baked models, and a bake that fails when one is over.
//
// For each doll, every costume that the game data lets her wear is tried with every other slot filled by its heaviest
// piece and the costume's add-ons on, which is the worst that a child can dress her in. A costume's parts that other
// garments cover are shrunk to a point by the game, so they are drawn but cost only their corners and are never seen:
// both figures are reported, and the budget is of those seen.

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

// Triangles, all of them and those on a joint that the game may tuck away.
struct Count {
  int drawn = 0, tucked = 0;

  Count& operator+=(const Count& other) {
    drawn += other.drawn, tucked += other.tucked;
    return *this;
  }
  friend Count operator+(Count a, const Count& b) { return a += b; }
  int seen() const { return drawn - tucked; }
};

class Counter {
 public:
  explicit Counter(Resources& resources) : resources_(resources) {}

  // The whole model, or only its piece of that name.
  Count Of(const std::string& model, const std::string& piece = {}, const std::vector<std::string>& tuckable = {}) {
    Count count;
    for (const ModelAsset::Shape& shape : resources_.Load<ModelAsset>("models/" + model + ".glb")->shapes()) {
      if (!piece.empty() && shape.mesh->name() != piece) continue;
      const Mesh& mesh = *shape.mesh;
      for (size_t corner = 0; corner < mesh.indices().size(); corner += 3) {
        const auto joint = mesh.vertices()[mesh.indices()[corner]].joints.x;
        const bool tucks = !mesh.joints().empty() && std::ranges::count(tuckable, mesh.joints()[joint].name) > 0;
        count += {1, tucks ? 1 : 0};
      }
    }
    return count;
  }

 private:
  Resources& resources_;
};

struct Outfit {
  std::string doll, costume;
  Count count;
};

void CountDolls(Oven& oven, Counter& counter, std::string& report) {
  const auto data = nlohmann::json::parse(oven.ReadSource(kGameData));
  // Every slot but the costume, filled by its heaviest piece.
  Count extras;
  report += "Heaviest in each slot:\n";
  for (const char* table : {"bodies", "tops", "shoes", "miscAccesories", "handsAccesories"}) {
    std::map<std::string, std::pair<int, std::string>> heaviest;
    for (const nlohmann::json& item : data.at(table)) {
      const std::string name = item.at("item");
      const int drawn = counter.Of("cast/wear/" + name).drawn;
      auto& [most, which] = heaviest[item.value("place", table)];
      if (drawn > most) most = drawn, which = name;
    }
    for (const auto& [place, most] : heaviest) {
      report += fmt::format("  {:<16}{:>7}  {}\n", place, most.first, most.second);
      extras.drawn += most.first;
    }
  }
  // The pacifier in her hand or her mouth, which may come on top of all that.
  const Count pacifier = counter.Of("cast/doll", "DummyMouth");
  extras += pacifier;
  const Count bare =
      counter.Of("cast/doll", "face") + counter.Of("cast/doll", "LeftHand") + counter.Of("cast/doll", "RightHand");

  std::map<std::string, nlohmann::json> costumes;
  for (const nlohmann::json& costume : data.at("costumes")) costumes[costume.at("item")] = costume;
  std::vector<Outfit> worst;
  for (const nlohmann::json& baby : data.at("babies")) {
    const std::string doll = baby.at("babyName"), base = baby.at("costumeBase");
    const Count hair = counter.Of("cast/hair/" + doll);
    Outfit heaviest{doll};
    for (const auto& [name, costume] : costumes) {
      const std::string owner = costume.at("baby");
      if (owner != "All" && owner != doll && name != base) continue;
      const nlohmann::json& cut = owner == "All" ? costumes.at(base) : costume;
      std::vector<std::string> tuckable{"Bib", "Skirt", "SlipperL", "SlipperR"};
      if (cut.at("baby") != doll) tuckable.emplace_back("Headwear");
      Count count = bare + hair + extras + counter.Of("cast/wear/" + cut.at("item").get<std::string>(), {}, tuckable);
      for (const std::string addon : costume.value("addons", nlohmann::json::array())) {
        for (const std::string& piece :
             addon == "Wings" ? std::vector<std::string>{"WingL", "WingR"} : std::vector<std::string>{addon}) {
          count += counter.Of("cast/doll", piece);
        }
      }
      if (count.drawn > heaviest.count.drawn) heaviest = {doll, name, count};
    }
    worst.push_back(heaviest);
  }
  std::ranges::sort(worst, std::greater{}, [](const Outfit& outfit) { return outfit.count.drawn; });
  report += fmt::format("\nEach doll in her heaviest outfit (budget {}):\n  {:<12}{:>7}{:>7}  costume\n", kDollBudget,
                        "", "drawn", "seen");
  for (const Outfit& outfit : worst) {
    report +=
        fmt::format("  {:<12}{:>7}{:>7}  {}\n", outfit.doll, outfit.count.drawn, outfit.count.seen(), outfit.costume);
  }
  const Outfit& seen = *std::ranges::max_element(worst, {}, [](const Outfit& outfit) { return outfit.count.seen(); });
  if (seen.count.seen() > kDollBudget) {
    throw std::runtime_error(fmt::format("{} in {} shows {} triangles, over the budget of {}", seen.doll, seen.costume,
                                         seen.count.seen(), kDollBudget));
  }
}

void CountPets(Oven& oven, Counter& counter, std::string& report) {
  const auto data = nlohmann::json::parse(oven.ReadSource(kGameData));
  std::vector<std::pair<int, std::string>> pets;
  for (const nlohmann::json& pet : data.at("pets")) {
    const std::string name = pet.at("petName");
    pets.emplace_back(counter.Of("cast/pets/" + name).drawn, name);
  }
  pets.emplace_back(counter.Of("cast/bird").drawn, "the bird");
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
