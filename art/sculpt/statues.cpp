// The three statues that the child frees from the ice: a swan, a seal with a ball on its nose and a little bear. Each
// stands with its foot on the plinth's top, faces -z, and is carved whole from one clay form, so it reads as ice that
// was cut and not as toys stuck together. Under it hangs its picture on the plinth's front, shown when it is chosen.
#include "art/sculpt/sculpt_form.h"

namespace bawl::art::sculpt {
namespace {

using namespace clay;

constexpr int kStatueTriangles = 2800;
// Where the picture of the statue hangs: on the plinth's front, below its rim.
const Vec3 kPlaque{0, kStatueFoot - 0.3f, -0.66f};

// The low drift of snow that every statue rises from.
Clay Drift() { return Egg({0, kStatueFoot + 0.04f, 0}, {0.56f, 0.12f, 0.5f}); }

Shape Carved(const Clay& form, const Clay& dimples) {
  return Sculpt(form, kStatueTriangles).Fade(kGlacier, kFrost).PaintWhere(dimples, kDeepIce).With(StatueIce());
}

Clay SwanForm() {
  const Clay body = Egg({0, -0.42f, 0.08f}, {0.36f, 0.27f, 0.46f});
  const Clay neck = Limb({0, -0.3f, -0.28f}, {0, -0.02f, -0.4f}, 0.13f, 0.095f)
                        .Blend(Limb({0, -0.02f, -0.4f}, {0, 0.3f, -0.3f}, 0.095f, 0.08f), 0.05f);
  const Clay head = Ball({0, 0.36f, -0.33f}, 0.12f).Blend(Limb({0, 0.34f, -0.42f}, {0, 0.29f, -0.56f}, 0.05f, 0.02f));
  // Raised half open, as a swan shows off.
  const Clay wing = Egg({0, 0, 0}, {0.09f, 0.3f, 0.4f}).Turn(-35, 0, -28).At(0.3f, -0.18f, 0.16f);
  const Clay tail = Limb({0, -0.36f, 0.46f}, {0, -0.14f, 0.62f}, 0.12f, 0.03f);
  return body.Blend(neck, 0.08f).Blend(head, 0.03f).Blend(wing.Paired(), 0.06f).Blend(tail, 0.06f).Blend(Drift(), 0.1f);
}

Clay SwanMarks() { return Ball({0.075f, 0.4f, -0.39f}, 0.028f).Paired().Blend(Ball({0, 0.3f, -0.54f}, 0.035f)); }

Clay SealForm() {
  const Clay body = Limb({0, -0.58f, 0.16f}, {0, 0.02f, -0.06f}, 0.34f, 0.2f);
  const Clay head = Ball({0, 0.2f, -0.12f}, 0.19f).Blend(Egg({0, 0.15f, -0.29f}, {0.11f, 0.085f, 0.09f}), 0.04f);
  const Clay flipper = Egg({0, 0, 0}, {0.07f, 0.22f, 0.12f}).Turn(0, 0, 40).At(0.3f, -0.42f, -0.1f);
  const Clay tail = Egg({0, 0, 0}, {0.16f, 0.06f, 0.22f}).Turn(0, 30, 0).At(0.14f, -0.74f, 0.42f);
  // The ball that it balances, carved with it.
  const Clay ball = Ball({0, 0.48f, -0.3f}, 0.15f).Blend(Limb({0, 0.2f, -0.34f}, {0, 0.34f, -0.31f}, 0.03f, 0.03f));
  return body.Blend(head, 0.08f)
      .Blend(flipper.Paired(), 0.05f)
      .Blend(tail.Paired(), 0.05f)
      .Blend(ball, 0.02f)
      .Blend(Drift(), 0.1f);
}

Clay SealMarks() {
  return Ball({0.085f, 0.25f, -0.28f}, 0.03f)
      .Paired()
      .Blend(Ball({0, 0.19f, -0.38f}, 0.03f))
      .Blend(Stripes(glm::normalize(Vec3(1, 1, 0)), 0.05f).Within(Ball({0, 0.48f, -0.3f}, 0.16f)));
}

Clay BearForm() {
  const Clay body = Egg({0, -0.42f, 0.04f}, {0.36f, 0.4f, 0.32f});
  const Clay head = Ball({0, 0.16f, -0.04f}, 0.28f)
                        .Blend(Egg({0, 0.08f, -0.28f}, {0.12f, 0.09f, 0.1f}), 0.05f)
                        .Blend(Ball({0.19f, 0.41f, 0}, 0.09f).Paired(), 0.03f);
  const Clay arm = Limb({0.28f, -0.18f, -0.06f}, {0.2f, -0.42f, -0.28f}, 0.1f, 0.09f);
  const Clay leg = Limb({0.2f, -0.66f, -0.08f}, {0.26f, -0.7f, -0.36f}, 0.13f, 0.11f);
  return body.Blend(head, 0.08f).Blend(arm.Paired(), 0.05f).Blend(leg.Paired(), 0.05f).Blend(Drift(), 0.1f);
}

Clay BearMarks() {
  return Ball({0.1f, 0.23f, -0.25f}, 0.035f)
      .Paired()
      .Blend(Ball({0, 0.12f, -0.38f}, 0.04f))
      .Blend(Ball({0.26f, -0.72f, -0.46f}, 0.06f).Paired());
}

// The picture is the statue itself, small and flat, in deep blue on a round plaque of milk.
Shape Plaque(const Clay& form) {
  const Detail small(0.5f);
  const Shape figure = Sculpt(form, 900).Paint(kNavy).Scale(0.28f, 0.28f, 0.04f).At(0, 0.02f, -0.06f);
  const Shape disc = Cylinder(0.22f, 0.04f).Turn(-90, 0, 0).Paint(kMilk) +
                     art::Ring(0.22f, 0.022f).Turn(90, 0, 0).At(0, 0, -0.04f).Paint(kSky);
  return (disc + figure).With(Glossy());
}

Piece Statue(const char* name, const Clay& form, const Clay& marks) {
  Piece statue(name);
  statue.Attach({"Statue", Carved(form, marks)}).apart = true;
  Piece& icon = statue.Attach({"Icon", Plaque(form)}, kPlaque);
  icon.hidden = true;
  return statue;
}

// The statue sparkles up as the tear polishes it, and then goes on glittering.
Controller Polishing() {
  Clip frosted("Frosted", 1), polish("Polish", 1.6f), shining("Shining", 2);
  polish.Number("Statue", "_Polish", {{0, 0}, {1.4f, 1, Timing::SlowDown}});
  polish.Swell("Statue", {{0, Vec3(0)}, {0.25f, Vec3(0.06f, -0.04f, 0.06f)}, {0.9f, Vec3(0), Timing::Spring}});
  shining.Loop().Number("Statue", "_Polish", 1.0f);
  Controller controller("SculptStatue");
  controller.State(frosted).State(polish).State(shining);
  controller.Go("Frosted", "Polish").On("Polish").Fade(0);
  controller.Go("Polish", "Shining").AtEnd().Fade(0);
  return controller;
}

const Recipes kRecipes([](Cookbook& book) {
  AddModel(book, "sculpt/swan", [] { return Statue("Swan", SwanForm(), SwanMarks()); });
  AddModel(book, "sculpt/seal", [] { return Statue("Seal", SealForm(), SealMarks()); });
  AddModel(book, "sculpt/bear", [] { return Statue("Bear", BearForm(), BearMarks()); });
  AddController(book, Polishing(), [] { return Statue("Swan", SwanForm(), SwanMarks()); });
});

}  // namespace
}  // namespace bawl::art::sculpt
