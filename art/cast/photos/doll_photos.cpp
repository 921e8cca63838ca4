// The portraits of the dolls, the icons of their wardrobe, and sheets on which to check them all.

#include <nlohmann/json.hpp>

#include "art/cast/doll/controllers.h"
#include "art/cast/doll/wardrobe.h"
#include "art/cast/photos/sitting.h"
#include "art/pictures/atlas.h"
#include "engine/render/model_asset.h"
#include "engine/scene/node.h"

namespace bawl::art {
namespace {

// The two jobs that read this file also list it as an input in kRecipes.
const std::string kGameData = "data/game_info.json";
const std::vector<std::string> kDollParts{"models/cast/doll", "models/cast/hair/", "models/cast/wear/",
                                          "materials/cast/", "animators/Baby"};
const Moment kWaving{"BabyDresser_Animator", "Saludo", 0.1f}, kBeaming{"Baby_Animator", "Idle", 0.555f},
    kAskingForFood{"Baby_Animator", "Hungry", 0.72f};

// The doll in her base costume, with its add-ons.
Sitter InBaseCostume(const nlohmann::json& data, const nlohmann::json& baby) {
  Sitter sitter{baby.at("babyName"), baby.at("costumeBase")};
  for (const nlohmann::json& costume : data.at("costumes")) {
    // The list already held is the fallback, so a costume without add-ons keeps its empty one.
    if (costume.at("item") == sitter.costume) sitter.extras = costume.value("addons", sitter.extras);
  }
  return sitter;
}

void ShootDolls(Oven& oven, Studio& studio) {
  const auto data = nlohmann::json::parse(oven.ReadSource(kGameData));
  std::vector<Image> sheet;
  for (const nlohmann::json& baby : data.at("babies")) {
    Sitter sitter = InBaseCostume(data, baby);
    // The sheet holds one picture for each doll already shot, so its size alternates the moments:
    // the first doll (0) waves, the second (1) beams, the third (2) waves again.
    sitter.moment = sheet.size() % 2 ? kBeaming : kWaving;
    sheet.push_back(
        studio.Shoot({.size = {320, 320}, .yaw = kFrontYaw, .pitch = 5}, [&](Node& stage) { Seat(stage, sitter); }));
    SaveIcon(oven, "dolls", sitter.doll, sheet.back());
  }
  SaveSheet(oven, "dolls", sheet, 10);
}

// Each doll's head, beaming, and asking to be fed.
void ShootPortraits(Oven& oven, Studio& studio) {
  const auto data = nlohmann::json::parse(oven.ReadSource(kGameData));
  for (const nlohmann::json& baby : data.at("babies")) {
    // The first entry spells out its pair type, which lets the second be a bare brace list. Each
    // doll yields two sprites, her name followed by Button and by Hungry.
    for (const auto& [moment, suffix] : {std::pair{kBeaming, "Button"}, {kAskingForFood, "Hungry"}}) {
      const Sitter sitter{.doll = baby.at("babyName"), .costume = baby.at("costumeBase"), .moment = moment};
      const Image portrait = studio.Shoot({.yaw = 176, .pitch = 2}, [&](Node& stage) {
        // Only the head: all else is drawn up inside it.
        Node& doll = Seat(stage, sitter);
        // The head is moved out to the doll before the root shrinks, or it would shrink along with
        // the rest. Both steps come after Seat, which has by then posed the joints and switched
        // the animator off.
        doll.At("Head").SetParent(doll);
        doll.At("Root").SetPosition(doll.At("Skull").Position()).SetLocalScale(0.01f);
      });
      SaveIcon(oven, "portraits", sitter.doll + suffix, portrait);
    }
  }
}

void ShootWardrobe(Oven& oven, Studio& studio) {
  std::vector<Image> worn, icons;
  for (const Wearable& item : Wearables()) {
    // The number of pictures so far serves as the index, and costumes count towards it too. An
    // item that is no costume, coming fifth, has index 4 and goes to the second of the three plain
    // dolls, since 4 % 3 is 1.
    const Sitter sitter = Modelling(item, worn.size());
    worn.push_back(studio.Shoot({.yaw = kFrontYaw, .pitch = 6}, [&](Node& stage) { Seat(stage, sitter); }));
    // Shoes are seen from yaw 150 and pitch 26, neck and wrist items from the usual yaw and pitch
    // 26, and the rest from the usual yaw and pitch 10.
    const bool fromAbove = item.slot == slot::kShoes || item.slot == slot::kNeck || item.slot == slot::kWrist;
    const Shot alone{
        .yaw = item.slot == slot::kShoes ? 150 : kFrontYaw, .pitch = fromAbove ? 26.0f : 10.0f, .margin = .07f};
    // A costume's icon is the picture of the doll wearing it; anything else is shot again as a
    // bare model.
    icons.push_back(item.slot == slot::kCostume ? worn.back() : studio.Shoot(alone, "cast/wear/" + item.name));
    SaveIcon(oven, "wardrobe", item.name, icons.back());
  }
  SaveSheet(oven, "wardrobe", worn, 13);
  // Both sheets share their order and column count, so an item stands in the same cell on each.
  SaveSheet(oven, "wardrobe_icons", icons, 13);
}

void ShootPoses(Oven& oven, Studio& studio) {
  constexpr int kFrames = 4;
  // Tall enough for the top of a jump into the bath, hat and all.
  const Shot shot{.size = {176, 236}, .yaw = 155, .frame = Bounds{{-.55f, 0, -.2f}, {.55f, 1.93f, .2f}}, .margin = 0};
  std::vector<Image> sheet;
  std::vector<std::string> shown;
  for (const Controller& controller : {GameController(), DresserController()}) {
    for (const Controller::Stage& state : controller.states) {
      // A state name found in both controllers is shown once, as the game's controller plays it,
      // because that one comes first.
      if (std::ranges::count(shown, state.name) > 0) continue;
      shown.push_back(state.name);
      for (int frame = 0; frame < kFrames; ++frame) {
        // For frames 0 to 3 this gives about 0.13, 0.36, 0.59 and 0.83, which keeps clear of both
        // ends of the clip.
        const Moment moment{controller.name, state.name, (frame + .55f) / (kFrames + .3f)};
        sheet.push_back(studio.Shoot(shot, [&](Node& stage) {
          Seat(stage, {.doll = "Pimbra", .costume = "CostumePimbra000", .moment = moment});
        }));
      }
    }
  }
  // Twelve columns hold three states to a row, so the four frames of a state are never split
  // between rows.
  SaveSheet(oven, "poses", sheet, 3 * kFrames);
}

const Recipes kRecipes([](Cookbook& book) {
  AddSitting(book, "sprites/dolls/photos", kDollParts, ShootDolls, {kGameData});
  AddSitting(book, "sprites/portraits/photos", kDollParts, ShootPortraits, {kGameData});
  AddSitting(book, "sprites/wardrobe/photos", kDollParts, ShootWardrobe);
  AddSitting(book, "sheets/poses", kDollParts, ShootPoses);
  // These names must match the groups passed to SaveIcon above. The poses have no atlas, as they
  // are saved only as a sheet.
  for (const char* group : {"dolls", "portraits", "wardrobe"}) AddAtlas(book, group, kSmallPage);
});

}  // namespace
}  // namespace bawl::art
