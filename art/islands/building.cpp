/*
 * Makes the windows and doorways of the islands' buildings and joins them to a body. Windows and
 * doors alike start as an outline, which becomes a glowing slab with a tube around it. Building
 * adds a fixed porch to the body, then hangs the door as a piece of its own so that it can move.
 * AddBuilding hands the cookbook a function that builds the whole at lower detail.
 */
#include "art/islands/building.h"

namespace bawl::art {
namespace {

constexpr float kDoorWidth = .2f, kDoorHeight = .28f;
constexpr Hex kLamplight = 0xFFF6C4;

Shape Pane(const Outline& outline) { return Slab(outline, .03f, 0).Fade(0xFFF6CC, 0xA8E2FF).With(Glowing()); }

// Runs a tube along the outline, a little in front of it. A closed frame repeats the first point
// and so needs an outline that isn't empty; the door's frame stays open to keep the threshold
// free.
Shape Frame(const Outline& outline, float thickness, bool closed) {
  Path path;
  for (const Vec2& point : outline) path.emplace_back(point, -.014f);
  if (closed) path.push_back(path.front());
  return Tube(path, thickness);
}

// The bars cross at the origin and span twice `half`, so the outline must be centred there.
Shape CrossedWindow(const Outline& outline, Vec2 half, Hex frame) {
  const Shape bars = Box({2 * half.x, .011f, .04f}, 0) + Box({.011f, 2 * half.y, .04f}, 0);
  return Pane(outline) + (Frame(outline, .015f, true) + bars).Paint(frame);
}

}  // namespace

// Goes from the left foot over the arc to the right foot. A width of .2 and height of .28 give a
// radius of .1 about y = .18. The height must be at least half the width, or the arc starts below
// the feet.
Outline ArchOutline(float width, float height) {
  const float radius = width / 2;
  Outline arch{{-radius, 0}};
  for (int degrees = -90; degrees <= 90; degrees += 18)
    arch.push_back(Vec2(0, height - radius) + Clock(degrees) * radius);
  arch.emplace_back(radius, 0);
  return arch;
}

Shape RoundWindow(float radius, Hex frame) {
  Outline circle;
  for (int degrees = 0; degrees < 360; degrees += 24) circle.push_back(Clock(degrees) * radius);
  return CrossedWindow(circle, Vec2(radius), frame);
}

Shape ArchWindow(float width, Hex frame) {
  const float height = width * 1.25f;
  Outline arch = ArchOutline(width, height);
  // The arch stands on y = 0, so it is lowered by half its height to centre it on the bars.
  for (Vec2& point : arch) point.y -= height / 2;
  return CrossedWindow(arch, Vec2(width, height) / 2.0f, frame) +
         Box({width + .05f, .024f, .06f}).Paint(frame).At(0, -height / 2, -.012f);
}

Shape HeartWindow(float radius, Hex frame) {
  return Pane(HeartOutline(radius)) + Frame(HeartOutline(radius), .014f, true).Paint(frame);
}

Shape OnWall(const Shape& shape, float radius, float degrees, float height) {
  // Moving out comes before turning, so the shape swings round the wall and still faces outwards.
  // A positive turn would carry -z to the left, hence the minus.
  return shape.At(0, height, -radius).Turn(0, -degrees, 0);
}

Piece Building(std::string name, const Shape& body, const Entrance& entrance, float badgeHeight) {
  const Outline opening = ArchOutline(kDoorWidth, kDoorHeight);
  // Both arcs have their centre at y = .18, with radii .1 and .115, so the surround is an even
  // .015 wide.
  const Outline surround = ArchOutline(kDoorWidth + .03f, kDoorHeight + .015f);
  const Shape porch = (Slab(surround, .12f, 0).At(0, 0, .055f) + Frame(surround, .022f, false)).Paint(entrance.frame) +
                      Slab(opening, .02f, 0).Fade(kLamplight, kOrange).With(Glowing()) +
                      Cylinder(.15f, .025f).Scale(1, 1, .7f).Paint(entrance.frame).At(0, -.018f, -.03f);
  const Shape leaf = Slab(opening, .02f).Fade(entrance.door, Lighter(entrance.door, .2f)) +
                     Ball(.015f).Paint(kGold).With(Glossy()).At(.062f, .115f, -.018f) +
                     entrance.emblem.At(0, .19f, -.012f);

  Piece building(std::move(name), body + porch.At(entrance.at));
  const Vec3 leafAt = entrance.at + Vec3(0, .004f, -.02f);
  // The hinge is at the left edge of the leaf, half a door's width from its middle. For a
  // threshold at {0, .01, -.33} that is {-.1, .014, -.35}.
  building.Hinge("Door", leafAt - kRight * kDoorWidth / 2.0f, leaf.At(leafAt)).apart = true;
  building.Child("Badges", {0, badgeHeight, 0});
  return building;
}

void AddBuilding(Cookbook& book, const std::string& name, std::function<Piece()> building) {
  const auto seenFromAfar = [building = std::move(building)] {
    // It must stay a named local: its effect has to last until the building is made.
    Detail distant(0.8f);
    return building();
  };
  AddModel(book, "islands/" + name, seenFromAfar, {.reach = .09f, .onGround = true});
}

}  // namespace bawl::art
