/*
 * Turns closed outlines into evenly spaced rims, and builds the shapes that follow them. A rim
 * resamples its outline once, when it is constructed, and its edge, outward direction, bands and
 * lined-up copies are all worked out from those points. Tier and ForEveryRim build on that, for
 * one rim or for the whole list. AddPiece then shades a finished piece, scales it to metres and
 * registers it together with its picture, which Pose sets up from the baked models.
 */
#include "art/cake/cake_form.h"

#include "art/cast/photos/sitting.h"
#include "art/pictures/atlas.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_asset.h"
#include "engine/scene/node.h"

namespace bawl::art::cake {
namespace {

constexpr int kRimPoints = 360;
constexpr int kBandColumns = 54;
constexpr int kIconSize = 216;

// Goes from +x towards +y, which is the way round that Rim::Outward needs.
Outline Polar(const std::function<float(float)>& radiusAt) {
  Outline outline;
  for (int i = 0; i < kRimPoints; ++i) {
    const float angle = 2 * kPi * i / kRimPoints;
    outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * radiusAt(angle));
  }
  return outline;
}

float SquareRadius(float angle) {
  const float turned = angle + 0.45f;  // With a corner to the front, two sides are seen.
  // A rounded square: the radius is 0.9 in the middle of a side and about 1.13 at a corner, where
  // the two sixth powers add up to 1/4.
  return 0.9f / std::pow(std::pow(std::cos(turned), 6.0f) + std::pow(std::sin(turned), 6.0f), 1 / 6.0f);
}

Outline Hexagon() {
  Outline corners;
  for (int i = 0; i < 6; ++i) {
    const Vec2 from = Clock(90 - 60.0f * i) * 1.1f, to = Clock(30 - 60.0f * i) * 1.1f;
    // Two more points on each side give Rounded something to hold the straight parts by. The far
    // corner is left out, since the next side begins with it.
    for (float share : {0.0f, 0.33f, 0.67f}) corners.push_back(glm::mix(from, to, share));
  }
  return Rounded(corners, 4);
}

Outline PlumpHeart() {
  const Outline corners{{0, -1.3f}, {0.75f, -0.62f}, {1.2f, 0.1f},   {1.1f, 0.85f}, {0.45f, 1.08f},
                        {0, 0.56f}, {-0.45f, 1.08f}, {-1.1f, 0.85f}, {-1.2f, 0.1f}, {-0.75f, -0.62f}};
  return Rounded(corners, 5);
}

void ToMetres(Piece& piece) {
  piece.shape = piece.shape.Scale(kMetresPerUnit);
  // Only lengths are converted. A child's own scale is a ratio and stays: the middle floor moves
  // from 0.34 to 0.085 up, but keeps its 0.75.
  piece.position *= kMetresPerUnit;
  for (Piece& child : piece.children) ToMetres(child);
}

void Pose(Node& stage, const std::string& model, const Portrayal& portrayal) {
  Node& piece = PlaceModel(stage, model);
  Node* sample = piece.Find(SampleRim().name);
  // Pieces made for several rims have their children hidden, so one is switched on for the
  // picture: the sample if there is one, or else the round one. Other pieces have neither and are
  // shown as they are.
  if (Node* shown = sample ? sample : piece.Find("Round")) shown->SetActive(true);
  if (!portrayal.onFloorOfScale) return;
  PlaceModel(stage, "cake/sample_floor").SetLocalScale(*portrayal.onFloorOfScale);
  if (portrayal.onTop) piece.SetLocalPosition(kUp * kHeight * kMetresPerUnit * *portrayal.onFloorOfScale);
}

}  // namespace

Rim::Rim(std::string name, const Outline& outline, float size) : name(std::move(name)), size(size) {
  // The distance covered on reaching each corner, with one entry more than there are corners,
  // because the last closes the loop. The outline must have some length.
  std::vector<float> travelled{0};
  const auto corner = [&](size_t i) { return outline[i % outline.size()]; };
  for (size_t i = 0; i < outline.size(); ++i) {
    travelled.push_back(travelled.back() + glm::distance(corner(i), corner(i + 1)));
  }
  for (int i = 0; i < kRimPoints; ++i) {
    const float goal = travelled.back() * i / kRimPoints;
    // Finds the last corner at or before the goal. For corners that coincide, upper_bound passes
    // over all of them, so the stretch divided by below is never 0. The goal stays short of the
    // full length, so from + 1 exists.
    const size_t from = std::ranges::upper_bound(travelled, goal) - travelled.begin() - 1;
    const float share = (goal - travelled[from]) / (travelled[from + 1] - travelled[from]);
    points.push_back(glm::mix(corner(from), corner(from + 1), share) * kRadius * size);
  }
}

Vec3 Rim::Edge(float share) const {
  // The share wraps, so -0.006 is read as 0.994. A tiny negative share can round up to exactly 1,
  // which is why the index is wrapped as well.
  const float place = glm::fract(share) * kRimPoints;
  const int index = static_cast<int>(place);
  const Vec2 point = glm::mix(points[index % kRimPoints], points[(index + 1) % kRimPoints], place - index);
  return {point.x, 0, point.y};
}

Vec3 Rim::Outward(float share) const {
  // Taken across about four points of the rim, which softens the turn at sharp corners. The result
  // points outwards only if the outline runs from +x towards +y: at (1, 0) the way along is +z,
  // which gives +x.
  const Vec3 along = glm::normalize(Edge(share + 0.006f) - Edge(share - 0.006f));
  return {along.z, 0, -along.x};
}

Vec3 Rim::At(float share, float out, float height) const { return Edge(share) + Outward(share) * out + kUp * height; }

Shape Rim::Lined(int count, const std::function<Shape(int)>& make) const {
  // Rounded up, so that a small rim still gets something: 18 on the sample rim, of size 0.39,
  // become 8. `make` sees only indices below the reduced count.
  count = static_cast<int>(std::ceil(count * size));
  Shape all;
  for (int i = 0; i < count; ++i) {
    const float share = static_cast<float>(i) / count;
    all += make(i).Facing(Outward(share)).At(At(share));
  }
  return all;
}

Shape Rim::Band(const Outline& profile, bool lid) const {
  const int last = static_cast<int>(profile.size()) - 1;
  Shape band = Surface(kBandColumns, last, [&](float u, float v) {
    // At v = 1 the row would be the last point, which has no successor, so it is held one lower
    // and the mix reaches that point with a share of 1. The profile needs at least two points.
    const int row = std::min(static_cast<int>(v * last), last - 1);
    const Vec2 point = glm::mix(profile[row], profile[row + 1], v * last - row);
    return At(u, point.x, point.y);
  });
  if (!lid) return band;
  const Vec2 top = profile.back();
  return band + Surface(kBandColumns, 2, [&](float u, float v) { return At(u, top.x) * (1 - v) + kUp * top.y; });
}

const std::vector<Rim>& Rims() {
  // The round one must stay first, as the sample floor is made from it. The names become those of
  // child pieces and of pictures. The flower has six petals, with radii from 0.92 to 1.06 and one
  // petal to the front.
  static const std::vector<Rim> kRims{
      {"Round", Polar([](float) { return 1.0f; })},
      {"Heart", PlumpHeart()},
      {"Square", Polar(SquareRadius)},
      {"Hexagon", Hexagon()},
      {"Flower", Polar([](float angle) { return 0.99f - 0.07f * std::cos(6 * angle); })}};
  return kRims;
}

const Rim& SampleRim() {
  static const Rim kSample("Sample", Polar([](float) { return 1.0f; }), 0.39f);
  return kSample;
}

Shape Tier(const Rim& rim) {
  // A bulge in three points from the bottom up, whose middle one lies exactly `depth` out. For the
  // berry layer that is -0.002, at a height of 0.127.
  const auto layer = [](float from, float to, float depth) {
    const float middle = (from + to) / 2, half = (to - from) / 2;
    Outline bulge;
    for (float angle : {150, 90, 30}) bulge.push_back(Vec2(depth - half, middle) + Clock(angle) * half);
    return bulge;
  };
  Outline upper{{-0.03f, 0.185f}, {-0.008f, 0.19f}, {0, 0.21f}};
  for (float angle : {90, 60, 30, 0}) upper.push_back(Vec2(-kShoulder, kHeight - kShoulder) + Clock(angle) * kShoulder);
  upper.push_back({-kShoulder - 0.01f, kHeight});
  // The two halves of the sponge leave a gap from 0.12 to 0.185, and the berry and cream layers
  // cover it. That is why the lower half needs no lid.
  const Outline lower{{-0.015f, 0}, {0, 0.025f}, {0, 0.095f}, {-0.008f, 0.115f}, {-0.03f, 0.12f}};

  const Shape sponge = rim.Band(lower).Fade(0xF0DED6, 0xFFFFFF) + rim.Band(upper, true);
  return sponge.With(Satin().Named("Sponge").Tint(kSponge).Gloss(0.2f).Set("_Skin", 0.5f)) +
         rim.Band(layer(0.112f, 0.142f, -0.002f)).Paint(kBerry).With(Glossy()) +
         rim.Band(layer(0.134f, 0.194f, 0.002f)).Paint(kMilk).With(Satin());
}

Shape Swirl(float radius, Hex color) {
  const auto piped = [](float u, float v) {
    // The width starts at about 0.59, swells, and falls to 0 at v = 1, which closes the tip.
    const float belly = std::sin(kPi * std::pow(0.04f + 0.96f * v, 0.5f)) * (1 - 0.35f * v);
    // Six flutes, which twist as they rise. The count must be whole for the seam at u = 0 and 1 to
    // meet, and the columns are a multiple of 6, so that each flute gets the same number.
    const float flutes = 1 + 0.15f * std::cos(12 * kPi * u + 9 * v);
    return Compass(-360 * u) * belly * flutes + kUp * 1.5f * v;
  };
  return Surface(6 * Detail::Scaled(3, 2), Detail::Scaled(8, 5), piped)
      .Scale(radius)
      .Fade(color, Lighter(color, 0.5f))
      .With(Satin());
}

Piece ForEveryRim(const std::function<Shape(const Rim&)>& make) {
  Piece body("Body");
  for (const Rim& rim : Rims()) {
    Piece& fitted = body.Attach({rim.name, make(rim)});
    fitted.hidden = true;
    fitted.castsShadows = false;  // The floor that it hugs casts the same one.
  }
  return body;
}

void AddPiece(Cookbook& book, const std::string& name, std::function<Piece()> model, Portrayal portrayal) {
  const std::string path = "cake/pieces/" + name;
  const auto inMetres = [model] {
    Piece piece = model();
    // Shaded before scaling, because the reach is in modelling units. kAlreadyShaded goes with the
    // model below for that reason.
    Shade(piece, {.reach = 0.07f});
    ToMetres(piece);
    return piece;
  };
  AddModel(book, path, inMetres, kAlreadyShaded);
  // Both models are listed because Pose places them from their baked files.
  AddSitting(
      book, "sprites/cake/" + name, {"models/" + path, "models/cake/sample_floor"}, [=](Oven& oven, Studio& studio) {
        const Shot shot{.size = IVec2(kIconSize), .yaw = portrayal.yaw, .pitch = portrayal.pitch};
        SaveIcon(oven, "cake", "Cake" + name, studio.Shoot(shot, [&](Node& stage) { Pose(stage, path, portrayal); }));
      });
}

const Recipes kRecipes([](Cookbook& book) {
  AddModel(book, "cake/sample_floor", [] { return Piece("Floor", Tier(Rims().front()).Scale(kMetresPerUnit)); });
  AddAtlas(book, "cake");
});

}  // namespace bawl::art::cake
