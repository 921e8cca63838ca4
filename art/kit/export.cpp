/*
 * Registers recipes in the cookbook, each with a name and a function that writes its files when it
 * is run. AddModel and AddCastModel share one recipe and differ in their shading, spare finishes
 * and shadow detail. The model functions are called inside the recipes, not at registration, and
 * the closures hold copies of all they use, so the arguments may be gone by then. One stem names
 * both the recipe and its files.
 */
#include "art/kit/export.h"

#include <nlohmann/json.hpp>

#include "art/kit/gltf.h"

namespace bawl::art {
namespace {

using Json = nlohmann::ordered_json;

const std::string kKitFolder = "art/kit";

Json Describe(const Controller::Way& way) {
  Json entry{{"from", way.from}, {"to", way.to}, {"fade", way.fade}, {"conditions", Json::array()}};
  // Left out when the way has none, so that a reader can tell it from an exit time of 0.
  if (way.exitTime) entry["exitTime"] = *way.exitTime;
  for (const auto& [parameter, test, value] : way.conditions) {
    entry["conditions"].push_back({{"parameter", parameter}, {"test", test}, {"value", value}});
  }
  return entry;
}

void WriteController(Oven& oven, const std::string& stem, const Controller& controller, const Piece& model) {
  Json file{{"states", Json::array()}, {"transitions", Json::array()}};
  std::vector<Clip> clips;
  for (const Controller::Stage& state : controller.states) {
    Json entry{{"name", state.name}};
    if (!state.blendParameter.empty()) entry["blendParameter"] = state.blendParameter;
    for (const Clip& clip : state.clips) {
      entry["clips"].push_back(clip.name);
      // Each clip is exported once, however many states play it, and the states refer to it by
      // name. Of two different clips with one name only the first is kept, so names must be unique
      // within a controller.
      if (std::ranges::count(clips, clip.name, &Clip::name) == 0) clips.push_back(clip);
    }
    file["states"].push_back(entry);
  }
  for (const Controller::Way& way : controller.ways) file["transitions"].push_back(Describe(way));
  oven.Write(stem + ".json", file.dump(1));
  oven.Write(stem + ".glb", ClipFile(model, clips));
}

void AddModelFile(Cookbook& book, const std::string& path, std::function<Piece()> model, Shading shading,
                  std::vector<Finish> spareFinishes, ShadowDetail shadows) {
  const std::string stem = "models/" + path;
  book.Add({.name = stem, .inputs = {kKitFolder}, .run = [=](Oven& oven) {
              Piece piece = model();
              // Has to come before ModelFile, which writes the vertices as they are at that
              // moment.
              Shade(piece, shading);
              oven.Write(stem + ".glb", ModelFile(piece, spareFinishes, shadows));
            }});
}

}  // namespace

void AddModel(Cookbook& book, const std::string& path, std::function<Piece()> model, Shading shading,
              std::vector<Finish> spareFinishes) {
  AddModelFile(book, path, std::move(model), std::move(shading), std::move(spareFinishes), ShadowDetail::Whole);
}

void AddCastModel(Cookbook& book, const std::string& path, std::function<Piece()> model, Shading shading) {
  AddModelFile(book, path, std::move(model), std::move(shading), {}, ShadowDetail::Coarse);
}

void AddMaterial(Cookbook& book, const std::string& path, Finish finish) {
  const std::string stem = "materials/" + path;
  book.Add({.name = stem, .run = [=](Oven& oven) { oven.Write(stem + ".json", MaterialFile(finish)); }});
}

void AddController(Cookbook& book, Controller controller, std::function<Piece()> model) {
  const std::string stem = "animators/" + controller.name;
  book.Add({.name = stem, .inputs = {kKitFolder}, .run = [=](Oven& oven) {
              // The model is not shaded here, since ClipFile writes its pieces without their
              // shapes.
              WriteController(oven, stem, controller, model());
            }});
}

}  // namespace bawl::art
