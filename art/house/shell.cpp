/*
 * Builds what the rooms have in common: walls, floor, windows, rugs, garlands and shelves. A room
 * starts with RoomShell, which creates the piece and attaches a child named "Shell"; AddEndWall
 * and AddRug look that child up to add to it, so they must be called afterwards. AddWindow puts
 * its frame into the room and its views into pieces of their own. Garland returns a shape already
 * in room coordinates, while Shelf and Roundel are built round the origin for the caller to place.
 * The back wall is at kWallZ, and the room lies in front of it, towards negative z.
 */
#include "art/house/shell.h"

#include "art/props/outdoors.h"

namespace bawl::art {
namespace {

constexpr float kWallHeight = 3.6f;
constexpr float kFloorDepth = 5;
constexpr float kPartitionDepth = 0.8f;
constexpr float kEndWallLength = 2.6f;
constexpr float kEndWallTurn = 40;
// Garland divides the ends of the bunting by this and then scales the result up by it, so the
// flags grow while the ends stay where they were asked for.
constexpr float kFlagScale = 2.8f;

// A stretch of wall in the xy plane, with its rail and its skirting board.
Shape Wall(float width, Flooring flooring) {
  const bool tiled = flooring == Flooring::Tiles;
  const float rail = tiled ? 1.0f : 0.62f;
  // Repeats are worked out from the size, so the picture keeps its scale on walls of any width: a
  // room 6.6 wide gets 6.6 / 0.825 = 8 of them.
  const Shape paper = Plane({width, kWallHeight - rail}, Vec2(width, kWallHeight - rail) / 0.825f, 0.22f)
                          .With(Backdrop("textures/house/wall_clouds.png").Named("Wallpaper"));
  const Shape dado = tiled ? Plane({width, rail}, {width / 0.55f, 2}, 0.22f).With(Backdrop("textures/house/tiles.png"))
                           : Plane({width, rail}, {width / 0.275f, 1}, 0.22f)
                                 .With(Backdrop("textures/house/stripes.png").Named("Dado").Tint(0xDFD1FA));
  const Shape boards = Box({width, 0.06f, 0.08f}, 0.022f, 0.5f).At(0, rail, 0) +
                       Box({width, 0.14f, 0.07f}, 0.025f, 0.5f).At(0, 0.05f, 0);
  // The planes are centred on their origin, so each is raised to the middle of its stretch. With
  // the rail at 0.62 the paper is centred at 2.11 and covers 0.62 to 3.6.
  return boards.Paint(kMilk) + paper.At(0, (kWallHeight + rail) / 2, 0) + dado.At(0, rail / 2, 0);
}

Shape Ground(float width, Flooring flooring) {
  const bool tiled = flooring == Flooring::Tiles;
  // The picture repeats every 1.1 or 2.2, and both divide the room's 6.6 and the end wall's 2.2
  // evenly, so the pattern runs on across the seam.
  return Floor({width, kFloorDepth}, Vec2(width, kFloorDepth) / (tiled ? 1.1f : 2.2f), 0.2f)
      .With(Backdrop(tiled ? "textures/house/tiles.png" : "textures/house/planks.png"))
      .At(0, 0, kWallZ - kFloorDepth / 2);
}

// Built with the post at z = 0 and the wall running back from it; RoomShell shifts it so that its
// far end meets the back wall.
Shape Partition(HouseStyle style) {
  const Shape wall = Box({0.16f, kWallHeight, kPartitionDepth}, 0.04f, 0.6f).Grounded().At(0, 0, kPartitionDepth / 2);
  Shape post;
  if (style == HouseStyle::Lodge) {
    for (int block = 0; block < 8; ++block) {
      // Blocks 0.46 tall at steps of 0.45 overlap a little, and eight of them reach 3.61, just
      // over the wall's height. The turn alternates between -8 and 8 degrees.
      post += Box({0.3f, 0.46f, 0.3f}, 0.08f, 1)
                  .Paint(block % 2 ? kIce : 0xC4E6FB)
                  .Turn(0, block % 2 * 16 - 8, 0)
                  .At(0, 0.23f + block * 0.45f, 0);
    }
    return wall.Paint(kIce) + post.With(Glossy());
  }
  post = Lathe(
      {{0.19f, 0}, {0.19f, 0.16f}, {0.12f, 0.22f}, {0.12f, 0.55f}, {0.12f, 1.2f}, {0.12f, 2}, {0.12f, kWallHeight}}, 1,
      14);
  if (style == HouseStyle::Cottage)
    return (wall + post).Paint(kMilk) + Ring(0.125f, 0.04f).With(Accent()).At(0, 0.62f, 0);
  return (wall + post).Paint(kWood) + Ring(0.13f, 0.03f).Paint(kCream).Row(3, {0, 0.06f, 0}).At(0, 0.7f, 0);
}

// What stands in a window is lit from outside.
Finish Sunlit() { return Satin().Named("Sunlit").Set("_Glow", 0.6f); }

// One side; the other is its mirror image.
Shape Curtain() {
  Shape folds;
  for (int fold = 0; fold < 4; ++fold) {
    const float z = -0.1f - 0.015f * (fold % 2);
    // Each fold runs from the pole down to the hem. The folds stand 0.105 apart at the top but
    // only 0.045 at the tie, where the tube is also thinnest, so the cloth looks gathered. Odd
    // folds lie slightly nearer.
    folds += Tube(Curve({{0.37f + 0.105f * fold, 0.53f, z},
                         {0.45f + 0.085f * fold, 0.15f, z},
                         {0.58f + 0.045f * fold, -0.14f, z},
                         {0.54f + 0.072f * fold, -0.52f, z}},
                        3),
                  {0.062f, 0.05f, 0.033f, 0.05f});
  }
  return folds.With(Fabric()) + Box({0.23f, 0.056f, 0.11f}, 0.027f).Paint(kPink).At(0.648f, -0.15f, -0.11f) +
         Ball(0.055f).Paint(kPink).At(0.82f, 0.56f, -0.1f);
}

Shape WindowFrame(HouseStyle style) {
  const Shape cross = Box({0.036f, 0.92f, 0.04f}, 0.015f, 1) + Box({1, 0.036f, 0.038f}, 0.015f, 1);
  if (style == HouseStyle::Cottage) {
    const Shape frame = Box({0.08f, 0.98f, 0.09f}, 0.03f, 1).At(0.5f, 0, 0).Paired() +
                        Box({1.04f, 0.08f, 0.09f}, 0.03f, 1).At(0, 0.46f, 0) +
                        Box({1.16f, 0.08f, 0.18f}, 0.035f, 1).At(0, -0.47f, -0.02f) + cross;
    return frame.Paint(kMilk).With(Sunlit()).At(0, 0, -0.02f) + Curtain().Paired() +
           Rod({-0.8f, 0.56f, -0.1f}, {0.8f, 0.56f, -0.1f}, 0.022f).Paint(kWood);
  }
  const Shape ring = Ring(0.5f, 0.075f).Turn(90, 0, 0).At(0, 0, -0.03f);
  if (style == HouseStyle::Cabin) {
    return (ring.Paint(kGold) + Ball(0.028f).Paint(kCream).At(0, 0.095f, 0.5f).Around(8).Turn(-90, 0, 0))
        .With(Glossy());
  }
  Shape drift;
  // Five heaps of snow along the top of the ring, each tilted to follow its curve.
  for (float angle : {-48, -24, 0, 24, 48})
    drift += Egg({0.16f, 0.1f, 0.1f}).Turn(0, 0, -angle).At(Vec3(Clock(angle) * 0.54f, -0.06f));
  return ring.With(Accent()) + (cross.At(0, 0, -0.02f) + drift).Paint(0xFFFFFF).With(Sunlit());
}

Shape View(HouseStyle style, const std::string& picture) {
  // The disc takes its picture coordinates from its position: x from -0.5 to 0.5 becomes 0 to 1,
  // and likewise for y, so the round windows show the picture undistorted.
  const Shape pane = style == HouseStyle::Cottage
                         ? Plane({1, 0.92f}, Vec2(1), 1)
                         : Disc(0.5f, 0.25f).Turn(-90, 0, 0).Projected(kRight, kUp, Vec2(0.5f));
  // The wall has no opening, so the view has to lie a little in front of the paper to be seen.
  return pane.With(Backdrop("textures/house/view_" + picture + ".png").Shader("unlit")).At(0, 0, -0.012f);
}

}  // namespace

Piece RoomShell(const std::string& name, HouseStyle style, Flooring flooring) {
  Piece room(name);
  const Shape partition = Partition(style).At(kRoomWidth / 2, 0, kWallZ - kPartitionDepth);
  room.Attach({"Shell", partition + Wall(kRoomWidth, flooring).At(0, 0, kWallZ) + Ground(kRoomWidth, flooring)})
      .castsShadows = false;
  return room;
}

void AddEndWall(Piece& room, float side, Flooring flooring) {
  // Shifted by half its length first, so that the turn pivots on the end that joins the back wall
  // and not on the middle. `side` is 1 for the right and -1 for the left, and also sets the
  // direction of the turn.
  const Shape wall = Wall(kEndWallLength, flooring).At(side * kEndWallLength / 2, 0, 0).Turn(0, side * kEndWallTurn, 0);
  room.Find("Shell").Add(wall.At(side * kRoomWidth / 2, 0, kWallZ) +
                         Ground(2.2f, flooring).At(side * (kRoomWidth + 2.2f) / 2, 0, 0));
}

void AddWindow(Piece& room, HouseStyle style, Vec2 at, bool night) {
  const Vec3 place(at, kWallZ);
  room.Add(WindowFrame(style).At(place));
  // A night window has one view, visible from the start. A day window gets three in the same
  // place, all hidden, and the scene must show one, such as "ViewOrbelWorld".
  if (night) {
    room.Attach({"Night", View(style, "night")}, place).castsShadows = false;
    return;
  }
  for (const auto& [world, picture] :
       {std::pair("WorldParvenne", "meadow"), {"OrbelWorld", "snow"}, {"WenlooWorld", "tropical"}}) {
    Piece& view = room.Attach({std::string("View") + world, View(style, picture)}, place);
    view.hidden = true;
    view.castsShadows = false;
  }
}

void AddRug(Piece& room, Vec3 at, float radius) {
  // Dividing by the diameter and adding a half maps -radius to 0 and radius to 1, so the picture
  // covers the rug exactly once at any size.
  const Shape weave = Disc(radius).Projected(kRight / (2 * radius), kForward / (2 * radius), Vec2(0.5f));
  // The hem becomes part of the shell; only the weave is a separate piece. Both are lifted 0.012,
  // which keeps the weave clear of the floor's own plane.
  room.Find("Shell").Add(Ring(radius, 0.03f).Paint(kMilk).With(Matte()).At(at + kUp * 0.012f));
  // Apart, or its own hem and the floor just beneath would darken it.
  const Finish wool = Backdrop("textures/house/rug.png").Named("Rug").Tint(0x98EED6);
  Piece& piece = room.Attach({"Rug", weave.With(wool)}, at + kUp * 0.012f);
  piece.apart = true;
  piece.castsShadows = false;
}

Shape Garland(HouseStyle style, float fromX, float toX, float height) {
  const float z = kWallZ - 0.06f;
  // About one charm for every 0.3, rounded down: from -3.1 to 0 gives 10. `toX` must be the
  // larger; a span under 0.3 gives a string without charms.
  const int count = static_cast<int>((toX - fromX) / 0.3f);
  if (style == HouseStyle::Cabin)
    return Bunting(kRight * fromX / kFlagScale, kRight * toX / kFlagScale, count + 2)
        .Scale(kFlagScale)
        .At(0, height + 0.1f, z);

  const auto at = [&](float share) {
    // The sag is zero at both ends and deepest halfway, at 0.7 * 0.25 = 0.175.
    return Vec3(std::lerp(fromX, toX, share), height - 0.7f * share * (1 - share), z);
  };
  Shape garland = Tube(Curve({at(0), at(0.25f), at(0.5f), at(0.75f), at(1)}, 3), 0.009f).Paint(kMilk);
  for (int i = 0; i < count; ++i) {
    // The half step centres each charm in its share of the string: with ten they hang at 0.05,
    // 0.15 and so on up to 0.95, clear of both ends.
    const float share = (i + 0.5f) / count;
    // Stars lean with the string, from nearly -14 degrees at one end to nearly 14 at the other.
    // The lodge gets icicles that alternate in length and colour.
    const Shape charm = style == HouseStyle::Cottage
                            ? Star(0.085f).Paint(kAccents[i % 6]).Turn(0, 0, 28 * share - 14).At(0, -0.08f, 0)
                            : Rod({}, {0, -0.15f - 0.08f * (i % 2), 0}, 0.042f, 0.012f)
                                  .Paint(i % 2 ? 0xFFFFFF : 0xA8DCFA)
                                  .With(Glossy());
    garland += charm.At(at(share));
  }
  return garland;
}

Shape Shelf(float width) {
  // The origin is on the wall at the level of the board's upper face, so whatever is placed at
  // height 0 stands on the shelf.
  return Box({width, 0.056f, 0.27f}, 0.026f).Paint(kWood).At(0, -0.028f, -0.135f) +
         Box({0.05f, 0.14f, 0.12f}, 0.024f).Paint(kMilk).At(width * 0.34f, -0.11f, -0.06f).Paired();
}

Shape Roundel(float radius, Hex ground, Hex frame) {
  // Made lying flat and then stood up to face the room, so callers put ornaments on its face with
  // a small negative z.
  return (Cylinder(radius, 0.02f, 0).Paint(ground) + Ring(radius, 0.03f).Paint(frame).At(0, 0.02f, 0)).Turn(-90, 0, 0);
}

}  // namespace bawl::art
