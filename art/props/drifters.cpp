// What floats by on the air and the water. Each faces right, the way it travels.

#include "art/kit/kit.h"
#include "art/props/outdoors.h"
#include "art/props/revolve.h"

namespace bawl::art {
namespace {

Piece SkyCloud() {
  Piece cloud("Cloud", Cloud(.3f).Fade(0xE9EEFF, 0xFFFFFF).With(Matte().Named("Cloud").Set("_Glow", .55f)));
  cloud.castsShadows = false;
  return cloud;
}

Piece HotAirBalloon() {
  // Comes before the shapes, so that Gores and the rest are cut coarser, and needs its name to
  // outlast its own statement.
  Detail distant(0.7f);
  const Outline envelope = Rounded({{.04f, .12f}, {.17f, .27f}, {.17f, .44f}, {0, .47f}}, 2, false);
  // The ropes run from just under the basket's rim at .055 to the mouth of the envelope at .12,
  // where its radius is .04.
  Piece balloon("Balloon", Gores(envelope, 10, kPink, kCream) + Cone(.036f, .048f, .055f).Paint(kToffee) +
                               Ring(.044f, .012f).Paint(kYellow).At(0, .125f, 0) +
                               Rod({.036f, .05f, 0}, {.04f, .12f, 0}, .004f).Paint(kCocoa).Paired());
  balloon.castsShadows = false;
  return balloon;
}

Piece SailingBoat() {
  Detail distant(0.7f);
  // Turned upside down, the dome has its rim at y = 0; lifting it by .06 puts the deck there and
  // leaves .03 of the hull below y = 0.
  const Shape hull = Dome(.1f, .09f).Turn(180, 0, 0).Scale(1.9f, 1, .8f).Paint(kCoral).At(0, .06f, 0);
  // The pennant is mast and flag in one. The flag spans about .345 to .425 on the right, so the
  // sail on that side stops at .3.
  return {"Boat", hull + Pennant(.44f, kYellow) +
                      Puff({{-.015f, .09f}, {-.015f, .35f}, {-.1f, .24f}, {-.17f, .09f}}, .04f).Paint(kMilk) +
                      Puff({{.015f, .09f}, {.015f, .3f}, {.15f, .09f}}, .03f).Paint(kMint)};
}

Piece Duck() {
  Detail distant(0.8f);
  // The tail is blended in while both are clay, which rounds the joint, before Wrap makes a
  // surface of them.
  const Clay body = clay::Egg({0, .025f, 0}, {.075f, .05f, .055f}).Blend(clay::Ball({-.07f, .06f, 0}, .02f), .03f);
  return {"Duck", (Wrap(body, 10) + Ball(.042f).At(.04f, .1f, 0)).Paint(kYellow) +
                      Egg({.026f, .01f, .02f}).Paint(kOrange).At(.083f, .094f, 0) +
                      Ball(.007f).Paint(kInk).At(.058f, .112f, 0).Row(2, {0, 0, .07f})};
}

Piece Whale() {
  const Shape body = Egg({.24f, .17f, .17f}).Paint(kBlue).PaintWhere(clay::Below(.012f), kIce);
  const Shape tail = Tube(Curve({{-.15f, 0, 0}, {-.29f, .04f, 0}, {-.34f, .15f, 0}}), {.09f, .05f, .025f}) +
                     Heart(.075f).At(-.345f, .2f, 0);
  const Shape face = Ball(.02f).Paint(kInk).At(.11f, .07f, -.128f) + Ball(.007f).At(.114f, .079f, -.146f) +
                     Egg({.026f, .015f, .008f}).Paint(kPink).At(.07f, .04f, -.157f);
  Piece whale("Whale", (body + tail.Paint(kBlue) + face).With(Glossy()).At(0, .02f, 0));
  // A bare mark on top of the back: the body's .17 plus the .02 by which the mesh is lifted. It
  // must follow if either changes.
  whale.Child("Spout", {.04f, .19f, 0});
  return whale;
}

Piece Penguin() {
  Detail distant(0.8f);
  const Shape body = Egg({.07f, .095f, .065f})
                         .At(0, .09f, 0)
                         .Paint(kNavy)
                         .PaintWhere(clay::Egg({0, .085f, -.05f}, {.052f, .075f, .05f}), kMilk);
  const Shape bird = body + Egg({.014f, .05f, .026f}).Paint(kNavy).Turn(0, 0, 35).At(.078f, .085f, 0).Paired() +
                     Ball(.008f).Paint(kInk).At(.021f, .128f, -.055f).Paired() +
                     Egg({.015f, .008f, .02f}).Paint(kOrange).At(0, .112f, -.066f) +
                     Egg({.022f, .009f, .03f}).Paint(kOrange).At(.03f, .005f, -.035f).Paired();
  // The floe's top is at .035, the height by which the bird is lifted, and its foot reaches .02
  // below y = 0.
  return {"Penguin", bird.At(0, .035f, 0) + Lathe({{.17f, -.02f}, {.16f, .035f}, {0, .035f}}, 0, 7).Paint(kMilk)};
}

const Recipes kRecipes([](Cookbook& book) {
  // The makers are handed over uncalled, and each sets its own Detail while it runs.
  AddModel(book, "props/cloud", SkyCloud, {.reach = -1});
  AddModel(book, "props/hot_air_balloon", HotAirBalloon);
  AddModel(book, "props/sailing_boat", SailingBoat);
  AddModel(book, "props/duck", Duck);
  AddModel(book, "props/whale", Whale);
  AddModel(book, "props/penguin", Penguin);
});

}  // namespace
}  // namespace bawl::art
