// The bathroom: the bath, and the bird.
#include "app/sound/sound_bank.h"
#include "core/components/outline_tween.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "home/care/shower_controller.h"
#include "home/props/bird_controller.h"
#include "scenes/cast/animals.h"
#include "scenes/home/house.h"
#include "scenes/props/effects.h"
#include "scenes/props/idle_motion.h"
#include "scenes/widgets/widgets.h"

namespace bawl::house {
namespace {

using enum Room::Motion;
using Gesture = HintHand::Gesture;

ParticleSettings Lather() {
  return {.speck = Speck::Puff,
          .ratePerDistance = 22,
          .area = Vec3(0.07f),
          .direction = -kUp,
          .speed = {0.01f, 0.05f},
          .lifetime = {1.8f, 2.8f},
          .size = {0.13f, 0.22f},
          .tilt = {0, 360},
          .growIn = 0.06f};
}

// A steady rate and starting alone exclude each other here. The bath's bubbles pass rate 4 and
// wait to be started; the sponge's suds pass rate 0 with 7 per distance, so they play from the
// moment their node is active.
ParticleSettings SoapBubbles(float rate, float ratePerDistance, Vec3 area) {
  return {.speck = Speck::Bubble,
          .colors = {kWhite, Rgb(0xD8F3FF), Rgb(0xFFE0F0)},
          .playsWhenActivated = rate == 0,
          .rate = rate,
          .ratePerDistance = ratePerDistance,
          .area = area,
          .spread = 35,
          .speed = {0.15f, 0.35f},
          .lifetime = {1.5f, 3},
          .size = {0.07f, 0.16f},
          .sway = 0.06f,
          .fadeOut = 0.08f};
}

// Drops live 0.55 seconds under a pull of 4.5. One thrown straight up at 1.5 climbs 1.5 * 1.5 / 9
// = 0.25 and ends about 0.14 above its start, so the splashes stay close to the water.
ParticleSettings Water(Vec3 area, Vec3 direction, float spread, float rate) {
  return {.speck = Speck::Drop,
          .colors = {Rgb(0x86D3FA), Rgb(0xC8EEFF), kWhite},
          .rate = rate,
          .area = area,
          .direction = direction,
          .spread = spread,
          .speed = {1, 1.5f},
          .lifetime = 0.55f,
          .size = {0.05f, 0.09f},
          .gravity = {0, -4.5f, 0}};
}

// A pulsing edge around a prop, for as long as its node is active.
OutlineTween& Highlight(Node& prop) {
  const MeshRenderer& own = prop.Require<MeshRenderer>();
  Node& node = prop.AddChild("Highlight").SetActive(false);
  auto& outline = node.Add<OutlineTween>();
  // The outline draws the prop's own mesh with a copy of its material, so a change made to the
  // copy does not show on the prop itself.
  outline.meshRenderer =
      node.Add<MeshRenderer>(own.mesh(), MaterialList{std::make_shared<Material>(*own.sharedMaterial())});
  outline.meshRenderer->canMerge = outline.meshRenderer->castShadows = false;
  outline.value = 0.03f;
  outline._effectTime = 0.6f;
  return outline;
}

// The hand stays where it is while the prop is carried about, so it follows the highlight from outside.
class ShownWith : public Component {
 public:
  // The follower is hidden at once, because the highlight it goes on is still inactive and no
  // deactivation will come to hide it before the first showing.
  explicit ShownWith(Node& follower) : follower(follower.SetActive(false)) {}

 private:
  void WhenActivated() override { follower->SetActive(true); }
  void WhenDeactivated() override { follower->SetActive(false); }

  Ref<Node> follower;
};

// The highlight's position is brought into the room's space, since the canvas is a child of the
// room, and then moved 0.75 towards the viewer so that the hand stands in front of the prop.
void AddHint(const Room& room, OutlineTween& highlight, Gesture gesture, Vec2 reach) {
  const Vec3 before = room.node.ToLocal(highlight.node().Position()) - kForward * 0.75f;
  Node& canvas = widgets::WorldCanvas(room.node, "Hint", before, {400, 400}, 0.8f).node();
  widgets::Hint(canvas, "Hand", At({0, 30}, 100), gesture, reach);
  highlight.node().Add<ShownWith>(canvas);
}

// Needs the resident and the main camera to exist already, as it copies the director's character
// and adds its point to the path director. The tub's position is the base for the doll's place and
// for the water effects, so they move together if the model's tub does.
void AddBath(const Room& room) {
  Node& tub = room.Touchable("Bathtub");
  tub.Add<Bathtub>();
  const Vec3 inTub = tub.LocalPosition();
  room.Point(Structs::Activities::Bath, inTub + kUp * 0.26f, 0.9f,
             room.Shot("BathView", {0.95f, 1.6f, -4.2f}, {0.95f, 1, 0.85f}));

  auto& bath = room.Marker("Bath", {}).Add<ShowerController>();
  bath.character = room.house.director.character;
  bath.mainCam = room.house.cameras.mainCamera;
  bath._smoothEffectTime = 0.07f;
  bath._spongeFloatingZDistance = 4.4f;
  bath.vfxBubbles = AddEffect(room.node, "Bubbles", SoapBubbles(4, 0, {0.75f, 0, 0.4f}), inTub + kUp * 0.55f);

  Node& sponge = room.Touchable("Sponge");
  bath.sponge = sponge;
  // The holder marks where the sponge lies at the start. It is the room's child and not the
  // sponge's, so it stays behind when the sponge is carried off.
  bath.spongeHolder = room.Marker("SpongeHolder", sponge.LocalPosition());
  // Both of these hang on the sponge and give off specks by distance travelled, so it lathers as
  // it is rubbed about.
  bath._spongeParticles = AddEffect(sponge, "Lather", Lather());
  bath._spongeParticles2 = AddEffect(sponge, "Suds", SoapBubbles(0, 7, Vec3(0.1f)));
  bath.outlineSponge = Highlight(sponge);
  AddHint(room, *bath.outlineSponge, Gesture::Drag, {480, 170});

  Node& shower = room.Touchable("Shower");
  bath.shower = shower;
  bath._showerPs = AddEffect(shower, "Spray", Water({0.12f, 0.03f, 0.12f}, {-0.9f, -0.35f, -0.35f}, 16, 130),
                             {-0.03f, -0.05f, -0.08f});
  // The spray belongs to the shower head, but the splashes belong to the room, just above the tub.
  bath._waterPs = AddEffect(room.node, "Splashes", Water({0.6f, 0, 0.45f}, kUp, 40, 45), inTub + kUp * 0.52f);
  bath.outlineShower = Highlight(shower);
  AddHint(room, *bath.outlineShower, Gesture::Tap, {});
  room.house.director.showerController = bath;
}

void AddPerch(const Room& room) {
  Node& perch = room.node.At("Perch");
  perch.Add<Collider>(SphereShape{.radius = 0.25f, .center = {0, 0.15f, 0}});
  auto& bird = perch.Add<BirdController>();
  bird.zone = room.zone;
  bird.anim = AddBird(perch);
  // Only the bird's own node is hidden. The collider and the controller sit on the perch, which
  // stays active and can be touched while no bird is seen.
  bird.anim->node().SetActive(false);
}

}  // namespace

void FurnishBathroom(const Room& room) {
  AddBath(room);
  AddPerch(room);
  room.Toy("Duck", Squash, SoundBank::buttonBoing, Speck::Drop);
  room.Toy("Mirror", Rock, SoundBank::sparkle, Speck::Sparkle);
  room.Toy("Towel", Rock, SoundBank::brushSoft, Speck::Heart);
  room.Toy("Toy", Hop, SoundBank::boing, Speck::Drop);
  room.Toy("Soaps", Squash, SoundBank::bubbleBirth, Speck::Bubble);
  idle::Bob(room.node.At("Duck"), 0.02f, 1.1f);
}

}  // namespace bawl::house
