/*
 * Packs a group's PNG sprites onto shared pages and records where each one landed. Pack reads the
 * pictures and borders, has Shelve lay out one page at a time, pastes each entry with its margin,
 * and writes the pages and one JSON index for the group. MergeIndexes joins those indexes into
 * atlas/index.json, so its job comes after the ones that AddAtlas adds.
 */
#include "art/pictures/atlas.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/render/image.h"

namespace bawl::art {
namespace {

using Json = nlohmann::json;

constexpr int kLargestPacked = 512;
// Each sprite's edge is repeated this far, so that filtering and the first mipmaps never reach a neighbour.
constexpr int kMargin = 4;

struct Entry {
  std::string name;
  Image image;
  IVec2 corner{0};
};

// The cell of a sprite is a whole number of margins, which keeps cells aligned in the mipmaps.
IVec2 CellSize(const Image& image) { return (image.size() + 3 * kMargin - 1) / kMargin * kMargin; }

// Puts entries, tallest first, in rows from the bottom up. Returns how many fit the page, and the size they take.
std::pair<size_t, IVec2> Shelve(std::span<Entry> entries, int pageSize) {
  IVec2 next{0}, used{0};
  size_t count = 0;
  for (Entry& entry : entries) {
    // A picture 10 wide gets a cell of (10 + 11) / 4 * 4 = 20: itself, 4 on either side and 2 to
    // spare.
    const IVec2 cell = CellSize(entry.image);
    // A new row starts above the highest cell so far. An entry that would pass the top of the page
    // ends the loop, so what fits is a prefix and the caller can go on with the rest.
    if (next.x + cell.x > pageSize) next = {0, used.y};
    if (next.y + cell.y > pageSize) break;
    entry.corner = next + kMargin;
    used = glm::max(used, next + cell);
    next.x += cell.x;
    ++count;
  }
  return {count, used};
}

void PasteWithMargin(Image& page, const Entry& entry) {
  const IVec2 size = entry.image.size();
  for (int y = -kMargin; y < size.y + kMargin; ++y) {
    for (int x = -kMargin; x < size.x + kMargin; ++x) {
      page.At(entry.corner.x + x, entry.corner.y + y) =
          entry.image.At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1));
    }
  }
}

Json ReadBorder(const std::string& text) {
  std::array<float, 4> border{};
  std::istringstream numbers(text);
  // One failed read fails all that follow, so too few numbers throw below; text after the fourth
  // is ignored.
  for (float& side : border) numbers >> side;
  if (!numbers) throw std::runtime_error("a border is four numbers, not \"" + text + "\"");
  return border;
}

void Pack(Oven& oven, const std::string& group, int pageSize) {
  Json index = Json::object();
  std::vector<Entry> entries;
  for (const std::string& asset : oven.ingredients()) {
    const std::filesystem::path path(asset);
    const std::string name = path.stem().string();
    // A border and its picture may come in either order, as both fill the entry of their shared
    // stem and update keeps its other keys.
    if (path.extension() == ".border") index[name]["border"] = ReadBorder(oven.ReadAsset(asset));
    if (path.extension() != ".png") continue;
    const std::string file = oven.ReadAsset(asset);
    const IVec2 size = Image::Measure(file).value();
    if (std::max(size.x, size.y) > kLargestPacked) {
      index[name].update({{"texture", asset}, {"rect", {0, 0, size.x, size.y}}});
    } else {
      entries.push_back({name, Image::Decode(file).value()});
    }
  }

  // The name breaks ties of height, so the layout does not hang on the order of the ingredients.
  std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(-entry.image.height(), entry.name); });
  std::span<Entry> waiting = entries;
  // A packed sprite is at most 512 a side, a cell of 520, so a page of 1024 or 2048 takes at least
  // one each turn and the loop ends.
  for (int number = 0; !waiting.empty(); ++number) {
    const auto [count, size] = Shelve(waiting, pageSize);
    const std::string texture = fmt::format("atlas/{}-{}.png", group, number);
    Image page(size.x, size.y);
    for (const Entry& entry : waiting.first(count)) {
      PasteWithMargin(page, entry);
      const Json rect{entry.corner.x, entry.corner.y, entry.image.width(), entry.image.height()};
      index[entry.name].update({{"texture", texture}, {"rect", rect}});
    }
    oven.Write(texture, page.EncodePng());
    waiting = waiting.subspan(count);
  }
  oven.Write("atlas/groups/" + group + ".json", index.dump());
}

void MergeIndexes(Oven& oven) {
  Json index = Json::object();
  for (const std::string& asset : oven.ingredients()) {
    if (!asset.ends_with(".json")) continue;
    const Json group = Json::parse(oven.ReadAsset(asset));
    for (const auto& [name, sprite] : group.items()) {
      if (!index.emplace(name, sprite).second) throw std::runtime_error("two groups have a sprite named " + name);
    }
  }
  oven.Write("atlas/index.json", index.dump());
}

const Recipes kRecipes([](Cookbook& book) {
  book.Add({.name = "atlas/index", .after = {"atlas/groups/"}, .run = MergeIndexes});
});

}  // namespace

void AddAtlas(Cookbook& book, const std::string& group, int pageSize) {
  const std::string name = "atlas/groups/" + group;
  // The first call for a group settles its page size; later ones change nothing.
  if (std::ranges::count(book.jobs(), name, &Job::name) > 0) return;
  book.Add(
      {.name = name, .after = {"sprites/" + group + "/"}, .run = [=](Oven& oven) { Pack(oven, group, pageSize); }});
}

}  // namespace bawl::art
