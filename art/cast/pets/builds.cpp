#include "art/cast/pets/builds.h"

#include <cmath>

#include "art/kit/shapes.h"

namespace bawl::art::builds {
namespace {

Clay Skull() {
  return clay::Egg({}, {.185f, .165f, .16f}).Blend(clay::Egg({0, -.055f, .02f}, {.185f, .105f, .135f}), .03f);
}

// From its pivot down to the ground.
Shape Leg(float length, float radius, const Coat& coat) {
  return Rod({}, {0, .045f - length, 0}, radius * 1.1f, radius * .92f).Paint(coat.fur) +
         Egg({radius * 1.1f, .036f, radius * 1.3f}).At(0, .034f - length, .014f).Paint(coat.paws);
}

Shape PearBody(const Coat& coat, float width) {
  const Clay pear =
      clay::Egg({0, .15f, 0}, {width, .135f, width * .95f}).Blend(clay::Ball({0, .25f, .01f}, width * .7f), .05f);
  return Wrap(pear, 18).Paint(coat.fur).PaintWhere(clay::Egg({0, .16f, .12f}, {width * .66f, .115f, .1f}), coat.belly);
}

Shape Flipper(float length, Hex color) {
  return Egg({length * .55f, .022f, length * .34f}).At(length * .42f, 0, 0).Paint(color);
}

}  // namespace

Creature FourLegged(const Coat& coat) {
  const Clay barrel = clay::Egg({0, .19f, -.06f}, {.122f, .112f, .175f}).Blend(clay::Ball({0, .235f, .04f}, .1f), .04f);
  return {
      .body = Wrap(barrel, 16).Paint(coat.fur).PaintWhere(clay::Egg({0, .15f, .1f}, {.075f, .13f, .12f}), coat.belly),
      .tail = {{0, .23f, -.21f}},
      .fore = {{.066f, .17f, .055f}, Leg(.17f, .044f, coat)},
      .hind = {{.078f, .17f, -.14f}, Leg(.17f, .047f, coat)},
      .headAt = {0, .42f, .09f}};
}

Creature Woolly(const Coat& coat) {
  Creature sheep = FourLegged(coat);
  sheep.body = Fleece({.115f, .095f, .155f}, 26, .062f).At(0, .215f, -.05f).Paint(coat.belly);
  sheep.fore.shape = sheep.hind.shape = Leg(.17f, .034f, coat);
  sheep.tail = {{0, .25f, -.25f}, Ball(.045f).Paint(coat.belly)};
  sheep.headAt.z = .12f;
  return sheep;
}

Creature LongNecked(const Coat& coat) {
  Creature tall = FourLegged(coat);
  tall.body = tall.body.At(0, .04f, 0) + Rod({0, .27f, .04f}, {0, .48f, .08f}, .085f, .066f).Paint(coat.fur);
  for (Creature::Limb* leg : {&tall.fore, &tall.hind}) *leg = {leg->pivot + kUp * .04f, Leg(.21f, .038f, coat)};
  tall.tail.pivot.y += .04f;
  tall.headAt.y = .59f;
  return tall;
}

Creature Hopper(const Coat& coat) {
  const Shape haunch = Egg({.062f, .08f, .092f}).Paint(coat.fur) +
                       Egg({.046f, .03f, .088f}).Turn(0, 18, 0).At(.025f, -.065f, .06f).Paint(coat.paws);
  return {.body = PearBody(coat, .135f).At(0, -.01f, -.02f),
          .tail = {{0, .09f, -.15f}},
          .fore = {{.055f, .19f, .075f}, Leg(.19f, .032f, coat).Turn(-10, 0, 0)},
          .hind = {{.115f, .095f, -.03f}, haunch},
          .headAt = {0, .41f, .03f}};
}

Creature Upright(const Coat& coat) {
  return {.body = PearBody(coat, .14f).At(0, .045f, 0),
          .tail = {{0, .13f, -.11f}},
          .fore = {{.095f, .29f, .02f}, Rod({}, {.075f, -.09f, .04f}, .042f, .038f).Paint(coat.fur)},
          .hind = {{.074f, .12f, 0}, Leg(.12f, .053f, coat)},
          .headAt = {0, .47f, .02f}};
}

Creature Feathered(const Coat& coat) {
  const Shape foot =
      Rod({}, {0, -.04f, 0}, .016f) + Heart(.052f).Turn(90, 12, 0).Scale(1, .7f, 1.2f).At(.005f, -.046f, .045f);
  return {.body = PearBody(coat, .165f).At(0, .015f, 0),
          .tail = {{0, .1f, -.13f},
                   (Leaf(.13f, .07f).Turn(0, 0, 28).Paired() + Leaf(.15f, .07f)).Turn(-58, 0, 0).Paint(coat.fur)},
          .fore = {{.13f, .27f, 0}, Flipper(.17f, Darker(coat.fur, .07f)).Scale(1, 1.3f, 1.15f).Turn(0, 0, -58)},
          .hind = {{.07f, .06f, .03f}, foot.Paint(coat.paws)},
          .headAt = {0, .385f, .02f},
          .mouth = {}};
}

Creature Swimmer(const Coat& coat) {
  const Shape body = Tube(Curve({{0, .15f, .02f}, {0, .115f, -.13f}, {0, .1f, -.26f}}), {.15f, .115f, .055f});
  const Shape flukes =
      Rod({}, {0, .07f, -.06f}, .054f, .03f) + Flipper(.14f, coat.fur).Turn(55, 0, 28).At(0, .075f, -.06f).Paired();
  return {.body = body.Paint(coat.fur).PaintWhere(clay::Egg({0, .06f, .13f}, {.11f, .15f, .16f}), coat.belly),
          .tail = {{0, .1f, -.26f}, flukes.Paint(coat.fur)},
          .fore = {{.11f, .08f, .06f}, Flipper(.16f, coat.paws).Turn(0, -22, -20)},
          .headAt = {0, .32f, .07f}};
}

Creature Tentacled(const Coat& coat) {
  const Shape arm =
      Tube(Curve({{0, 0, 0}, {0, -.085f, .06f}, {0, -.1f, .14f}, {0, -.055f, .2f}}), {.055f, .044f, .032f, .018f})
          .Fade(coat.belly, coat.fur);
  return {.body = Egg({.135f, .075f, .125f}).At(0, .15f, 0).Paint(coat.fur) +
                  arm.At(0, .135f, .06f).Turn(0, 22, 0).Paired(),
          .tail = {{0, .135f, -.05f}, arm.Turn(0, 158, 0).Paired()},
          .fore = {{.07f, .135f, .03f}, arm.Turn(0, 68, 0)},
          .hind = {{.07f, .135f, -.03f}, arm.Turn(0, 114, 0)},
          .headAt = {0, .32f, .01f}};
}

Creature Shelled(const Coat& coat) {
  Shape shell = Dome(.2f, .2f).Paint(coat.belly) + Ring(.195f, .026f).Paint(kCream);
  shell +=
      (Egg({.07f, .022f, .07f}).At(0, .187f, 0) + Egg({.062f, .022f, .056f}).At(0, .187f, 0).Turn(54, 0, 0).Around(6))
          .Paint(coat.paws);
  const Coat skin{coat.fur, coat.fur, coat.fur};
  return {.body = shell.Scale(1.15f, 1.3f, 1.15f).At(0, .125f, -.13f).With(Glossy()) +
                  Egg({.17f, .06f, .19f}).At(0, .1f, -.09f).Paint(coat.fur),
          .tail = {{0, .08f, -.3f}, Rod({}, {0, .01f, -.07f}, .028f, .01f).Paint(coat.fur)},
          .fore = {{.125f, .08f, .01f}, Leg(.08f, .044f, skin)},
          .hind = {{.13f, .08f, -.2f}, Leg(.08f, .044f, skin)},
          .headAt = {0, .31f, .2f}};
}

Creature Gliding(const Coat& coat) {
  const Shape coil = Tube(Spiral(.15f, .008f, .085f, 2), {.05f, .045f, .035f})
                         .At(0, .05f, 0)
                         .Turn(0, 0, -90)
                         .Paired()
                         .Paint(coat.paws);
  const Shape foot =
      Tube(Curve({{0, .24f, .1f}, {0, .09f, .07f}, {0, .06f, -.1f}, {0, .04f, -.27f}}), {.08f, .09f, .065f, .04f});
  return {.body = foot.Scale(1.2f, 1, 1).Paint(coat.fur) +
                  (coil + Egg({.125f, .215f, .215f}).Paint(coat.belly)).At(0, .3f, -.22f).With(Glossy()),
          .tail = {{0, .04f, -.27f}, Rod({}, {0, 0, -.09f}, .04f, .014f).Paint(coat.fur)},
          .headAt = {0, .33f, .16f}};
}

Shape RoundHead(Hex fur) { return Wrap(Skull(), 24).Paint(fur); }

Shape MuzzledHead(Hex fur, Hex muzzle) {
  const Clay head = Skull().Blend(clay::Egg({0, -.058f, .125f}, {.075f, .053f, .058f}), .025f);
  return Wrap(head.Turn(-90, 0, 0), 26)
      .Turn(90, 0, 0)
      .Paint(fur)
      .PaintWhere(clay::Egg({0, -.075f, .16f}, {.078f, .064f, .1f}), muzzle);
}

Shape ButtonNose(Hex color) {
  return (Egg({.026f, .015f, .016f}) + Ball(.012f).At(0, -.009f, .002f))
      .At(0, -.028f, .18f)
      .Paint(color)
      .With(Glossy());
}

Shape Beak(Hex color) {
  const Shape upper = Rod({0, 0, .14f}, {0, -.012f, .2f}, .04f, .01f).Scale(1, .62f, 1).At(0, -.036f, 0);
  const Shape lower = Rod({0, 0, .14f}, {0, -.02f, .178f}, .03f, .01f).Scale(1, .55f, 1).At(0, -.058f, 0);
  return (upper.Paint(color) + lower.Paint(Darker(color, .12f))).With(Glossy());
}

Shape Tuft(Hex color) {
  return (Rod({0, .14f, .03f}, {-.012f, .215f, .05f}, .028f, .01f) +
          Rod({.02f, .14f, .03f}, {.045f, .195f, .04f}, .022f, .008f) +
          Rod({-.02f, .14f, .03f}, {-.055f, .185f, .04f}, .02f, .008f))
      .Paint(color);
}

Shape UprightEar(float length, float width, Hex fur, Hex lining) {
  return Leaf(length, width).Scale(1, 1, 1.5f).At(0, -length * .2f, 0).Paint(fur) +
         Leaf(length * .68f, width * .58f).At(0, -length * .06f, width * .165f).Paint(lining);
}

Shape RoundEar(float radius, Hex fur, Hex lining) {
  return (Egg(Vec3(1, 1, .42f) * radius).Paint(fur) +
          Egg(Vec3(.64f, .64f, .25f) * radius).At(0, 0, radius * .25f).Paint(lining))
      .At(0, radius * .55f, 0);
}

Shape Collar(const Creature& creature, Hex color, const Shape& charm) {
  return (Ring(.092f, .02f).Paint(color) + charm.At(0, -.028f, .112f))
      .Turn(14, 0, 0)
      .At(creature.headAt + Vec3(0, -.162f, -.02f));
}

Shape Fleece(Vec3 radii, int count, float curl) {
  const Detail coarse(0.75f);
  Shape fleece = Egg(radii);
  for (int i = 0; i < count; ++i) {
    const float height = 1 - 2 * (i + .5f) / count;
    fleece += Ball(curl).At((Compass(i * 137.508f) * std::sqrt(1 - height * height) + kUp * height) * radii * .9f);
  }
  return fleece;
}

}  // namespace bawl::art::builds
