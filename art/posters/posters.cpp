// The posters of the parents' area: three dolls and two pets before one of the photo booth's backdrops, in a mat with a
// plaque. The game adds the logo and the child's name.
#include <fmt/format.h>

#include <set>

#include "art/cast/photos/sitting.h"
#include "art/pictures/svg.h"
#include "engine/render/model_asset.h"

namespace bawl::art {
namespace {

// One row of the table that Posters() returns. PrintPosters picks place, pose, size and yaw by a
// doll's index, and place and yaw by a pet's, so the order inside both arrays matters.
struct Poster {
  std::string backdrop;
  Color mat;
  std::array<Sitter, 3> dolls;  // Left, right, and in front.
  std::array<std::string, 2> pets;
};

Sitter AsHerself(const std::string& doll) { return {doll, "Costume" + doll + "000"}; }

std::vector<Poster> Posters() {
  const Sitter pimbra = AsHerself("Pimbra"), tusselle = AsHerself("Tusselle"), zibbet = AsHerself("Zibbet"),
               yolpa = AsHerself("Yolpa"), brimmory = AsHerself("Brimmory"), wrenaby = AsHerself("Wrenaby"),
               kivvia = AsHerself("Kivvia"), selkwyn = AsHerself("Selkwyn");
  const Sitter tevra{"Tevra", "CostumeTusselle004"}, nivsie{"Nivsie", "CostumeBrimmory001"},
      ruvvie{"Ruvvie", "CostumePimbra002"}, ismerel{"Ismerel", "CostumeYolpa004"}, jorrin{"Jorrin", "CostumeKivvia000"},
      dulcibee{"Dulcibee", "CostumeYolpa003"}, umbri{"Umbri", "CostumePimbra005"}, juppa{"Juppa", "CostumeTusselle005"},
      zinnet{"Zinnet", "CostumeAngelPimbra", {"Halo", "Wings"}};
  // The order gives the file numbers, Quibbleton being 01 and Boat 08; a row put in between
  // renumbers those after it.
  return {
      {"Quibbleton", Rgb(0xFFC9DC), {tusselle, zibbet, pimbra}, {"Fuzzwick", "Kibbo"}},
      {"Castle", Rgb(0xDCCBFF), {tevra, juppa, wrenaby}, {"Yarla", "Zelph"}},
      {"Gorrimund", Rgb(0xFFEBA6), {dulcibee, zibbet, yolpa}, {"Harrup", "Hazzle"}},
      {"OrbelWorld", Rgb(0xBFE6FF), {nivsie, ruvvie, brimmory}, {"Pebbo", "Ploof"}},
      {"WenlooWorld", Rgb(0xBFF5E2), {kivvia, tevra, ismerel}, {"Gomble", "Vrim"}},
      {"VorluneWorld", Rgb(0xCFC2FF), {umbri, pimbra, zinnet}, {"Ramsel", "Nibbet"}},
      {"Zanzaro", Rgb(0xFFD8B5), {juppa, tusselle, selkwyn}, {"Trumlet", "Dunmop"}},
      {"Boat", Rgb(0xB8E4FF), {jorrin, ismerel, kivvia}, {"Chompel", "Quiblet"}},
  };
}

const std::string kMat = "art/posters/mat.svg", kTrimmings = "art/posters/trimmings.svg",
                  kShadow = "art/posters/shadow.svg", kLogo = "sprites/menu/logo";

// In pixels from the bottom left. A figure's place is that of its feet.
const IVec2 kPictureCorner{77, 263};
const IVec2 kDollPlaces[] = {{520, 320}, {1234, 320}, {877, 276}};
const IVec2 kPetPlaces[] = {{250, 290}, {1504, 290}};
const Moment kDollPoses[] = {
    {"Baby_Animator", "Idle", 0.555f}, {"Baby_Animator", "Idle", 0.13f}, {"BabyDresser_Animator", "Saludo", 0.1f}};

Image Baked(const Oven& oven, const std::string& name) { return Image::Decode(oven.ReadAsset(name + ".png")).value(); }

// Blends source over destination with alpha that is not premultiplied. A half-clear pixel on an
// empty one gives alpha 0.5 and a weight of 1, so the empty pixel's colour does not seep in; on a
// solid one it gives alpha 1 and a weight of 0.5.
void Lay(Image& sheet, const Image& layer, IVec2 corner = {0, 0}, Color dye = Color(1)) {
  for (int y = 0; y < layer.height(); ++y) {
    for (int x = 0; x < layer.width(); ++x) {
      const Color over = ToColor(layer.At(x, y)) * dye;
      // An alpha above zero also keeps the division below from being 0 / 0. What overhangs the
      // sheet is clipped.
      if (over.a == 0 || !sheet.Contains(corner.x + x, corner.y + y)) continue;
      Pixel& pixel = sheet.At(corner.x + x, corner.y + y);
      const Color under = ToColor(pixel);
      const float alpha = over.a + under.a * (1 - over.a);
      pixel = ToPixel(Color(glm::mix(Vec3(under), Vec3(over), over.a / alpha), alpha));
    }
  }
}

// The shadow goes down first, its middle kSole above the picture's bottom edge. A doll 560 wide at
// {520, 320} is laid from x = 240, over a shadow centred on {520, 350}.
void Stand(Image& sheet, const Image& figure, const Image& shadow, IVec2 feet) {
  constexpr int kSole = 30;  // Between the bottom of a photograph and the ground in it.
  Lay(sheet, shadow, feet + IVec2(0, kSole) - shadow.size() / 2);
  Lay(sheet, figure, feet - IVec2(figure.width() / 2, 0));
}

void PrintPosters(Oven& oven, Studio& studio) {
  const Image mat = RenderSvg(oven, kMat), trimmings = RenderSvg(oven, kTrimmings), shadow = RenderSvg(oven, kShadow);
  int number = 0;
  // Posters() hands back a fresh table, which lives as long as the loop, so the moments may be
  // written into it.
  for (Poster& poster : Posters()) {
    Image sheet(mat.width(), mat.height(), Color(1));
    Lay(sheet, Baked(oven, "sprites/backdrops/Backdrop" + poster.backdrop), kPictureCorner);
    // Covers the backdrop except where the mat is clear. The figures come later, so the mat does
    // not cut them off.
    Lay(sheet, mat, {0, 0}, poster.mat);
    Lay(sheet, trimmings);

    for (size_t i = 0; i < poster.dolls.size(); ++i) {
      const bool inFront = i == 2;
      // The frame is the same for all three, so the size alone makes the front doll larger: 760 to
      // 630, about a fifth.
      const Shot shot{.size = inFront ? IVec2(680, 760) : IVec2(560, 630),
                      .yaw = inFront ? 176 : (i == 0 ? 192.0f : 168.0f),
                      .pitch = 4,
                      .frame = Bounds{{-.5f, 0, -.1f}, {.5f, 1.55f, .1f}},
                      .margin = .02f};
      // Set before the shot, since Seat gets the doll with its moment.
      poster.dolls[i].moment = kDollPoses[i];
      Stand(sheet, studio.Shoot(shot, [&](Node& stage) { Seat(stage, poster.dolls[i]); }), shadow, kDollPlaces[i]);
    }
    // After the dolls, so that pets cover them where they meet.
    for (size_t i = 0; i < poster.pets.size(); ++i) {
      const std::string& pet = poster.pets[i];
      const auto sit = [&](Node& stage) {
        Freeze(PlaceModel(stage, "cast/pets/" + pet), {"pets/" + pet, "Idle", .3f});
      };
      Stand(sheet, studio.Shoot({.size = {310, 310}, .yaw = i == 0 ? 204.0f : 156.0f}, sit), shadow, kPetPlaces[i]);
    }
    oven.Write(fmt::format("textures/Posters/Poster_{:02}.png", ++number), sheet.EncodePng());
  }
}

// The set drops repeats, since drawings may share a defs.svg, and gives the inputs in a fixed
// order.
std::vector<std::string> InputsOf(const Cookbook& book, const std::vector<std::string>& drawings) {
  std::set<std::string> inputs;
  for (const std::string& file : drawings) {
    for (const std::string& input : SvgInputs(book.root(), file)) inputs.insert(input);
  }
  return {inputs.begin(), inputs.end()};
}

// The logo over the plate that carries the motto. The motto itself is written over it in the reader's language, so
// every language has the same picture.
void AddLogo(Cookbook& book, const std::string& language) {
  const std::string plate = "art/posters/motto.svg", name = "textures/Logos/splash_logo_" + language;
  // Plate and name are captured by value, so the job does not depend on this function's locals. It
  // reads the baked logo, hence the wait for kLogo.
  book.Add({.name = name, .inputs = InputsOf(book, {plate}), .after = {kLogo}, .run = [plate, name](Oven& oven) {
              Image sheet = RenderSvg(oven, plate);
              const Image logo = Baked(oven, kLogo);
              // The upper right corner, since y counts from the bottom.
              Lay(sheet, logo, sheet.size() - logo.size());
              oven.Write(name + ".png", sheet.Shrunk(2).EncodePng());
            }});
}

const Recipes kRecipes([](Cookbook& book) {
  // The list holds the beginnings of names: animators/Baby covers both Baby_Animator and
  // BabyDresser_Animator of kDollPoses. What a poster newly uses must fall under one of them.
  AddSitting(book, "textures/Posters",
             {"models/cast/doll", "models/cast/hair/", "models/cast/wear/", "models/cast/pets/", "materials/cast/",
              "animators/Baby", "animators/pets/", "sprites/backdrops/Backdrop"},
             PrintPosters, InputsOf(book, {kMat, kTrimmings, kShadow}));
  for (const char* language : {"en", "es"}) AddLogo(book, language);
});

}  // namespace
}  // namespace bawl::art
