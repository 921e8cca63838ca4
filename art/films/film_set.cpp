// The verbs of a shot list. P is a point (x y z), S a duration, and what stands in brackets may be left out.
//
//   NAME doll|pet P [size]             comes on, facing the camera; NAME says which doll or pet
//   NAME model PATH P [size]           the same for models/PATH.glb
//   NAME rides OTHER P, alights        is carried by another (or by a part of it: Island/Cinema), or no longer
//   NAME stands P, walks P S, floats P S, hops P S HEIGHT, faces YAW [S], tilts X Y Z S, grows SIZE S, leaves
//   NAME keeps POSE, rests, does ACT   a bool or a trigger of its animator
//   NAME sways DEGREES RISE S          from then on
//   NAME bursts|sheds|sprays SPECK P [size], dries
//   camera cuts EYE TARGET, glides EYE TARGET S, iris OPENNESS S, title SIZE S, paints WORLD [R G B]
//   sound plays CLIP [volume]          one of the game's effects; see films.cpp
#include "art/films/film_set.h"

#include <nlohmann/json.hpp>

#include "art/films/specks.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderer.h"
#include "engine/render/static_scenery.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "platform/files.h"
#include "platform/log.h"

namespace bawl::art {
namespace {

constexpr const char* kLogo = "sprites/menu/logo";
constexpr float kTimeToTurn = 0.3f;
constexpr float kFacingCamera = 180;
const Color kIrisColor = Rgb(0x5B3B9C);

// What the shaders call the colours of a world's palette: those of the land, and those that no light falls on.
using PaletteColors = std::initializer_list<std::pair<const char*, const char*>>;
const PaletteColors kLandColors{{"_Color", "floorLight"},
                                {"_DarkCol", "floorDark"},
                                {"_GradColor", "buildingBottom"},
                                {"_BuildingColor", "buildingTop"}};
const PaletteColors kSkyAndSeaColors{{"_ColorBot", "skBottom"},   {"_ColorTop", "skTop"},
                                     {"_FogColor", "floorFog"},   {"_Color1", "waterColor1"},
                                     {"_Color2", "waterColor2"},  {"_Color3", "waterColor3"},
                                     {"_EdgeColor", "edgeLight"}, {"_EdgeDarkColor", "edgeDark"}};

std::string PaletteFile(const std::string& world) { return "data/palettes/" + world + ".json"; }
std::string CostumeOf(const std::string& doll) { return "cast/wear/Costume" + doll + "000"; }

// The jobs that make what a cue brings on.
std::vector<std::string> Needs(const Cue& cue) {
  const std::string& name = cue.subject;
  if (cue.verb == "model") return {"models/" + cue.Word(0)};
  if (cue.verb == "pet") return {"models/cast/pets/" + name, "animators/pets/" + name};
  if (cue.verb == "title") return {kLogo};
  if (cue.verb != "doll") return {};
  return {"models/cast/doll",           "animators/Baby_Animator",      "models/cast/hair/" + name,
          "models/" + CostumeOf(name),  "materials/" + CostumeOf(name), "materials/cast/skin/" + name,
          "materials/cast/face/" + name};
}

Node& PlaceDoll(Node& parent, const std::string& name) {
  Resources& resources = parent.engine().resources();
  const auto material = [&](const std::string& path) {
    return resources.Load<Material>("materials/" + path + ".json");
  };
  Node& doll = PlaceModel(parent, "cast/doll");
  const auto skin = material("cast/skin/" + name);
  doll.At("face").Require<MeshRenderer>().SetSharedMaterials({skin, material("cast/face/" + name)});
  for (const char* hand : {"LeftHand", "RightHand"}) doll.At(hand).Require<MeshRenderer>().SetSharedMaterial(skin);
  for (const auto& [slot, model] : {std::pair("Hair", "cast/hair/" + name), {"Costume", CostumeOf(name)}}) {
    const auto mesh = resources.Load<Mesh>("models/" + model + ".glb");
    doll.At(slot).Add<MeshRenderer>(mesh, MaterialList(mesh->sections().size(), material(CostumeOf(name)))).skeleton =
        doll;
  }
  return doll;
}

// Covers all but a circle in the middle, which at an openness of 1 holds the whole picture.
void CloseIris(Image& picture, float openness) {
  const Vec2 middle = Vec2(picture.size()) / 2.0f;
  const float radius = openness * glm::length(middle);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const float cover = Clamp01(glm::distance(Vec2(x, y), middle) - radius + 1);
      if (cover > 0) picture.At(x, y) = ToPixel(glm::mix(ToColor(picture.At(x, y)), kIrisColor, cover));
    }
  }
}

}  // namespace

Job FilmSet::JobFor(const Cookbook& book, const std::string& shotListFile) {
  Job job{.inputs = {shotListFile}, .after = {"textures/particles"}, .needsGraphics = true};
  for (const Cue& cue : ParseShotList(platform::ReadFile(book.root() / shotListFile).value()).cues) {
    std::ranges::copy(Needs(cue), std::back_inserter(job.after));
    if (cue.verb == "paints") job.inputs.push_back(PaletteFile(cue.Word(0)));
  }
  return job;
}

FilmSet::FilmSet(const Oven& oven, ShotList film)
    : oven_(oven), film_(std::move(film)), platform_({.assets = oven.assets(), .size = kPictureSize}) {
  platform_.settings.Set("graphicsQuality", "fast");
  Node& root = engine_.emplace(platform_.platform(), 1).scenes().Persistent();
  stage_ = root.AddChild("Stage");
  camera_ = root.AddChild("Camera").Add<Camera>();
  camera_->showsSky = true;
  engine_->renderer().sky = std::make_shared<Material>("sky");
  engine_->renderer().sky->SetFloat("_Horizon", 0.45f);
}

bool FilmSet::NextFrame() {
  now_ = static_cast<float>(++frame_) / kFramesPerSecond;
  if (now_ >= film_.seconds) return false;
  const auto advance = [this] {
    std::erase_if(motions_, [this](const Motion& motion) {
      const float progress = motion.seconds > 0 ? Clamp01((now_ - motion.start) / motion.seconds) : 1;
      motion.apply(Eased(motion.ease, progress));
      return progress == 1;
    });
  };
  // Before the cues, which start from where things now are, and after them, for those that take no time.
  advance();
  while (nextCue_ < film_.cues.size() && film_.cues[nextCue_].time <= now_) Obey(film_.cues[nextCue_++]);
  advance();

  camera_->node().SetPosition(eye_).LookAt(target_);
  camera_->lighting.focus = target_;
  camera_->lighting.shadowRadius = glm::distance(eye_, target_) * 0.7f;
  platform_.clock.Advance(1.0 / kFramesPerSecond);
  engine_->Simulate();
  engine_->EndFrame();
  return true;
}

Image FilmSet::Picture() {
  Image picture = engine_->renderer().CaptureScreen();
  if (const auto faults = log::TakeFaults(); !faults.empty()) throw std::runtime_error(faults.front());
  if (iris_ < 1) CloseIris(picture, iris_);
  return picture;
}

void FilmSet::Obey(const Cue& cue) {
  if (cue.subject == "sound" || Cast(cue) || DirectCamera(cue)) return;
  Node* actor = stage_->Find(cue.subject);
  if (actor && (Move(*actor, cue) || Act(*actor, cue) || Decorate(*actor, cue))) return;
  throw std::runtime_error(fmt::format("line {}: cannot make \"{} {}\" happen", cue.line, cue.subject, cue.verb));
}

// An actor is a node that the cues move, with its body inside, free to sway.
bool FilmSet::Cast(const Cue& cue) {
  const bool isModel = cue.verb == "model";
  if (!isModel && cue.verb != "doll" && cue.verb != "pet") return false;
  const size_t place = isModel ? 1 : 0;
  Node& actor = stage_->AddChild(cue.subject, cue.Point(place)).SetLocalScale(cue.NumberOr(place + 3, 1));
  Node& body = actor.AddChild("Swaying");
  if (isModel) {
    PlaceModel(body, cue.Word(0)).name = "Model";
  } else if (cue.verb == "doll") {
    PlaceDoll(body, cue.subject).Add<Animator>("Baby_Animator");
  } else {
    PlaceModel(body, "cast/pets/" + cue.subject).Add<Animator>("pets/" + cue.subject);
  }
  if (!isModel) actor.SetLocalEuler({0, kFacingCamera, 0});
  if (cue.subject == "Set") actor.Add<StaticScenery>();
  return true;
}

bool FilmSet::DirectCamera(const Cue& cue) {
  if (cue.subject != "camera") return false;
  if (cue.verb == "cuts") {
    eye_ = cue.Point(0);
    target_ = cue.Point(3);
  } else if (cue.verb == "glides") {
    Glide(eye_, cue.Point(0), cue.Number(6));
    Glide(target_, cue.Point(3), cue.Number(6));
  } else if (cue.verb == "iris") {
    Glide(iris_, cue.Number(0), cue.Number(1));
  } else if (cue.verb == "paints") {
    Paint(cue.Word(0), cue.words.size() > 1 ? Color(cue.Point(1), 1) : kWhite);
  } else if (cue.verb == "title") {
    if (!title_) {
      title_ = stage_->AddChild("Card").Add<Canvas>().node().AddChild("Title").SetLocalScale(0);
      UiRect::Of(*title_).Place(At({0, 270}, {1200, 520}));
      title_->Add<UiImage>().SetTexture(Texture::FromFile(oven_.ReadAsset(kLogo + std::string(".png"))));
    }
    Over(cue.Number(1), cue.Number(0) > 0 ? Ease::OutBack : Ease::InBack,
         [this, from = title_->LocalScale().x, to = cue.Number(0)](float t) {
           title_->SetLocalScale(std::lerp(from, to, t));
         });
  } else {
    return false;
  }
  return true;
}

bool FilmSet::Move(Node& actor, const Cue& cue) {
  const auto travel = [&](Ease ease, float height) {
    Over(cue.NumberOr(3, 0), ease, [&actor, height, from = actor.LocalPosition(), to = cue.Point(0)](float t) {
      actor.SetLocalPosition(glm::mix(from, to, t) + kUp * (4 * height * t * (1 - t)));
    });
  };
  if (cue.verb == "stands") {
    actor.SetLocalPosition(cue.Point(0));
  } else if (cue.verb == "floats") {
    travel(Ease::InOutSine, 0);
  } else if (cue.verb == "hops") {
    travel(Ease::Linear, cue.Number(4));
  } else if (cue.verb == "walks") {
    const Vec3 way = cue.Point(0) - actor.LocalPosition();
    Turn(actor, {0, glm::degrees(std::atan2(way.x, way.z)), 0}, kTimeToTurn);
    travel(Ease::Linear, 0);
    Keep(actor, actor.Child(0).Child(0).name == "doll" ? "isWalking" : "Run");
    Over(cue.Number(3), Ease::Linear, [this, &actor](float t) { t < 1 ? void() : Keep(actor, ""); });
  } else if (cue.verb == "faces") {
    Turn(actor, {0, cue.Number(0), 0}, cue.NumberOr(1, kTimeToTurn));
  } else if (cue.verb == "tilts") {
    Over(cue.Number(3), Ease::InOutSine, [&actor, from = actor.LocalRotation(), by = cue.Point(0)](float t) {
      actor.SetLocalRotation(from * FromEuler(by * t));
    });
  } else if (cue.verb == "grows") {
    Over(cue.Number(1), Ease::OutBack, [&actor, from = actor.LocalScale().x, to = cue.Number(0)](float t) {
      actor.SetLocalScale(std::max(std::lerp(from, to, t), 1e-3f));
    });
  } else if (cue.verb == "rides") {
    actor.SetParent(stage_->At(cue.Word(0)));
    actor.SetLocalPosition(cue.Point(1));
  } else if (cue.verb == "alights") {
    actor.SetParent(*stage_);
  } else if (cue.verb == "leaves") {
    actor.SetActive(false);
  } else {
    return false;
  }
  return true;
}

bool FilmSet::Act(Node& actor, const Cue& cue) {
  if (cue.verb == "keeps" || cue.verb == "rests") {
    Keep(actor, cue.verb == "keeps" ? cue.Word(0) : "");
  } else if (cue.verb == "does") {
    actor.GetBelow<Animator>()->SetTrigger(cue.Word(0).c_str());
  } else if (cue.verb == "sways") {
    const float left = film_.seconds - now_;
    Over(left, Ease::Linear, [&body = actor.Child(0), left, sway = cue.Point(0)](float t) {
      const float phase = glm::radians(360.0f) * t * left / sway.z;
      body.SetLocalEuler({0, 0, sway.x * std::sin(phase)}).SetLocalPosition(kUp * sway.y * std::sin(phase * 0.7f));
    });
  } else {
    return false;
  }
  return true;
}

bool FilmSet::Decorate(Node& actor, const Cue& cue) {
  if (cue.verb == "dries") {
    for (ParticleSystem* effect : actor.GetAllBelow<ParticleSystem>()) effect->Stop();
    return true;
  }
  const std::optional<ParticleSettings> settings = SpecksFor(cue);
  if (settings) actor.AddChild("Specks", cue.Point(1)).SetLocalScale(cue.NumberOr(4, 1)).Add<ParticleSystem>(*settings);
  return settings.has_value();
}

void FilmSet::Paint(const std::string& world, Color light) {
  const auto palette = nlohmann::json::parse(oven_.ReadSource(PaletteFile(world)));
  const auto apply = [&](PaletteColors colors, Color tint) {
    for (const auto& [name, key] : colors) {
      const Color color = Rgb(std::stoul(palette.at(key).get<std::string>().substr(1, 6), nullptr, 16));
      engine_->renderer().globals.SetColor(name, color * tint);
    }
  };
  apply(kLandColors, kWhite);
  // At night these are far darker than what the moon shines on.
  apply(kSkyAndSeaColors, glm::pow(light, Color(7)));
  camera_->lighting.color = light;
}

void FilmSet::Keep(Node& actor, const std::string& pose) {
  Animator& animator = *actor.GetBelow<Animator>();
  if (const std::string last = std::exchange(kept_[actor.name], pose); !last.empty())
    animator.SetBool(last.c_str(), false);
  if (!pose.empty()) animator.SetBool(pose.c_str(), true);
}

void FilmSet::Turn(Node& actor, Vec3 degrees, float seconds) {
  Over(seconds, Ease::InOutSine, [&actor, from = actor.LocalRotation(), to = FromEuler(degrees)](float t) {
    actor.SetLocalRotation(glm::slerp(from, to, t));
  });
}

void FilmSet::Over(float seconds, Ease ease, std::function<void(float)> apply) {
  motions_.push_back({now_, seconds, ease, std::move(apply)});
}

template <class T>
void FilmSet::Glide(T& value, T to, float seconds) {
  if (seconds == 0) value = to;
  Over(seconds, Ease::InOutSine, [&value, from = value, to](float t) { value = glm::mix(from, to, t); });
}

}  // namespace bawl::art
