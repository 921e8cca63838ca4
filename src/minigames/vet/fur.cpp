/*
 * Carries the fur treatment from scattering to the uncovering of fleas and spray zones.
 * ObjectRandPosGenerator casts a grid of rays, places clumps where they can be seen and reached,
 * and flags some of them. Brushing a clump with a held Sponge marks it done and spawns what its
 * flags ask for, so any redraw of the flags has to come before that. Clumps and fleas add
 * themselves to a static count as they wake and take themselves off if destroyed unfinished.
 */
#include "minigames/vet/fur.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "minigames/vet/sponge.h"
#include "minigames/vet/vet_manager.h"

namespace bawl {
namespace {

constexpr float kGrowTime = 0.3f;
constexpr float kMostGrowDelay = 2;
constexpr float kClumpVanishTime = 0.4f;
constexpr float kZoneFadeTime = 0.2f;
constexpr float kLooseDrift = 0.03f;
constexpr float kLooseTime = 1.2f;
constexpr float kZoneSpin = 50;  // Degrees a second.
const Vec3 kFleaScale{1, 1, 3};
// After a clump gets a flag, this many that follow keep theirs.
constexpr int kSkip = 5;
// How far from the wanted point a ray may land and still count as having met it.
constexpr float kSightSlack = 0.004f;

}  // namespace

// --- Spray zones -----------------------------------------------------------------------------------------------------

void ImportantZone::WhenStarted() {
  const Vec3 target = node().LocalScale();
  // One delay serves both tweens, so a zone's fade and growth start together while separate zones
  // appear at different moments.
  const float delay = random().Range(0.0f, kMostGrowDelay);
  node().SetLocalScale(0);
  if (sprite) {
    sprite->material().SetColor("_MainColor", Color(1, 1, 1, 0));
    Tweens()
        .Run(0, 1, kZoneFadeTime,
             [renderer = sprite](float alpha) {
               if (renderer) renderer->material().SetColor("_MainColor", Color(1, 1, 1, alpha));
             })
        .SetDelay(delay)
        .SetEase(Ease::InOutSine);
  }
  Tweens().Scale(node(), target, kGrowTime).SetDelay(delay).SetEase(Ease::InOutSine).OnComplete([this] {
    // Incremental adds another 50 degrees with each one-second loop instead of jumping back to the
    // first angle.
    Tweens()
        .By(LocalEulerOf(node()), Vec3(0, 0, kZoneSpin), 1)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, Tween::Loop::Incremental);
  });
}

// --- Fur clumps ------------------------------------------------------------------------------------------------------

void FuurObject::WhenWoken() {
  ++count.totalAmount;
  counted = true;
  if (_furSphereTransform) {
    // Saved before the ball is hidden, because ShowFur grows it back to this scale.
    _initScaleFur = _furSphereTransform->LocalScale();
    _furSphereTransform->SetLocalScale(0);
  }
  if (trigger) Listen(trigger->onTriggerEnter, &FuurObject::OnContact);
}

void FuurObject::WhenActivated() { ListenWhileActive(EventsManager::OnShowFuur, &FuurObject::ShowFur); }

void FuurObject::WhenDestroyed() {
  // A clump already brushed stays in the total, so the destruction that follows fastDestroy
  // changes nothing here.
  if (counted && !brushed) {
    --count.totalAmount;
    if (VetManager::instance) VetManager::instance->TargetLeft();
  }
}

void FuurObject::ShowFur() {
  // The same event serves two moments: before brushing importantZone is null and the ball grows;
  // afterwards a clump that hid a spot shows its zone.
  if (importantZone) {
    importantZone->node().SetActive(true);
  } else if (freeFuur && _furSphereTransform) {
    Tweens()
        .Scale(*_furSphereTransform, _initScaleFur, kGrowTime)
        .SetDelay(random().Range(0.0f, kMostGrowDelay))
        .SetEase(Ease::InOutSine);
  }
}

void FuurObject::OnContact(Collider& other) {
  const Sponge* brush = other.node().Get<Sponge>();
  if (brushed || !brush || !brush->InHand()) return;
  brushed = true;
  count.Done();
  if (freeFuur) {
    PlaySound(SoundBank::brushSoft);
    freeFuur->SetActive(true);
    // The loose fur drifts off the coat and is gone.
    Tweens().By(LocalPositionOf(*freeFuur), kUp * kLooseDrift, kLooseTime).SetEase(Ease::OutSine);
    Tweens().Scale(*freeFuur, 0, kLooseTime).SetEase(Ease::InSine).OnComplete([loose = freeFuur] {
      if (loose) loose->SetActive(false);
    });
    if (_furSphereTransform) {
      // The ball may still be growing, up to 2.3 seconds after ShowFur, and that tween would pull
      // against the shrinking.
      Tweens().Kill(*_furSphereTransform);
      Tweens()
          .Scale(*_furSphereTransform, 0, kGrowTime)
          .SetEase(Ease::InOutSine)
          .OnComplete([ball = _furSphereTransform] {
            if (ball) ball->Destroy();
          });
    }
  }
  if (hasFlea && fleaPrefab) {
    Node& flea = fleaPrefab->Copy(node());
    flea.SetLocalPosition(Vec3(0)).SetLocalScale(kFleaScale).SetActive(true);
  }
  if (hasImportanZone && sprayZonePrefab) {
    Node& zone = sprayZonePrefab->Copy(node());
    zone.SetPosition(node().Position()).SetRotation(node().Rotation());
    // It counts from now on, and shows only in the spray phase.
    zone.SetActive(true);
    importantZone = zone.Get<ImportantZone>();
    zone.SetActive(false);
  }
  if (cleanZone) cleanZone->SetActive(true);
  if (trigger) trigger->SetEnabled(false);
  if (fastDestroy) {
    Tweens().Scale(node(), 0, kClumpVanishTime).SetEase(Ease::InBack).OnComplete([this] { node().Destroy(); });
  }
}

// --- Fleas -----------------------------------------------------------------------------------------------------------

void Flea::WhenWoken() {
  ++count.totalAmount;
  // Destruction does not take the entry off again, so IsFlea tests each reference before using it.
  plague.push_back(*this);
  if (_fleaTransform) _initRot = _fleaTransform->LocalEuler();
  alive = true;
  // The flea is passed as a parameter because a coroutine keeps parameters in its own frame, while
  // captures would die with the lambda object.
  StartTask([](Ref<Flea> self) -> Task<> {
    while (self && self->alive) {
      Random& dice = self->random();
      // The turn lasts d, the rest after it p, and a is added on all three axes. Angles start from
      // _initRot, so the wobble does not wander off over time.
      const float d = dice.Range(0.0f, 2.0f), p = dice.Range(0.0f, 2.0f), a = dice.Range(-15.0f, 15.0f);
      if (self->_fleaTransform) {
        self->Tweens().To(LocalEulerOf(*self->_fleaTransform), self->_initRot + Vec3(a), d).SetEase(Ease::InOutSine);
      }
      co_await Seconds(d + p);
    }
  }(*this));
}

void Flea::WhenDestroyed() {
  // Set only when the death spin ends, so a flea destroyed during the spin still comes off the
  // total.
  if (!done) {
    --count.totalAmount;
    if (VetManager::instance) VetManager::instance->TargetLeft();
  }
}

Flea* Flea::IsFlea(const Node* object) {
  for (const Ref<Flea>& flea : plague) {
    if (flea && &flea->node() == object) return flea.Get();
  }
  return nullptr;
}

void Flea::ReciveDamage() {
  if (!alive) return;
  // With _tap2Death at 1, the first tap leaves 0 and only jolts the flea; the second leaves -1 and
  // kills it.
  if (--_tap2Death >= 0) {
    Tweens().Punch(ScaleOf(node()), Vec3(0.4f), 0.3f);
    return;
  }
  PlaySound(SoundBank::chof);
  // Further taps now return at the top, and the wobble loop ends at its next check.
  alive = false;
  if (_deathPrefab) {
    // Copied under the flea's parent, so it does not shrink along with the flea.
    Node& puff = _deathPrefab->Copy(*node().parent());
    puff.SetPosition(node().Position()).SetRotation(node().Rotation()).SetActive(true);
  }
  Tweens().Kill(node());
  Tweens().Scale(node(), 0, _deathEffectTime).SetEase(Ease::InQuart);
  Tweens().By(LocalEulerOf(node()), Vec3(0, 0, 360), _deathEffectTime).SetEase(Ease::InOutSine).OnComplete([this] {
    done = true;
    count.Done();
  });
}

void TapAndDestroy::WhenActivated() { ListenWhileActive(EventsManager::OnTouchDown, &TapAndDestroy::OnTouchDown); }

void TapAndDestroy::OnTouchDown(const Ray& ray) {
  _ray = ray;
  _hit = engine().physics().Raycast(_ray, kInfinity, _maskToTap);
  if (!_hit) return;
  // The node hit must be the flea's own; a hit on a child of it finds nothing.
  if (Flea* flea = Flea::IsFlea(_hit->node.Get())) flea->ReciveDamage();
}

// --- Scattering ------------------------------------------------------------------------------------------------------

std::vector<FuurObject*> ObjectRandPosGenerator::Clumps() const {
  std::vector<FuurObject*> clumps;
  for (Node& child : node().Children()) {
    if (!child.IsAlive()) continue;
    if (auto* clump = child.Get<FuurObject>()) clumps.push_back(clump);
  }
  return clumps;
}

// The grid's rays run side by side, so some meet fur that the eye at their middle cannot see; and the child looks
// from the close-up, higher up, which cannot see under his chin. A clump, or the spot it hides, that either eye
// misses could never be brushed or sprayed; and one under his eyes would cover them.
bool ObjectRandPosGenerator::InSight(Vec3 point) const {
  for (const Node* from : {cam.Get(), seenFrom.Get()}) {
    if (!from) continue;
    const Vec3 eye = from->Position();
    const auto seen = engine().physics().Raycast({eye, glm::normalize(point - eye)}, kInfinity, layerMask | hides);
    // Something else met first fails the point: an ear 0.01 in front of it is beyond the slack of
    // 0.004.
    if (!seen || (MaskOf(seen->node->layer) & hides) || glm::distance(seen->point, point) >= kSightSlack) return false;
  }
  return true;
}

bool ObjectRandPosGenerator::InReach(const RaycastHit& hit) const {
  if (!seenFrom) return true;
  if (hit.point.y - node().Position().y < lowest) return false;
  const Vec3 eye = seenFrom->Position();
  const Vec3 away = hit.point - eye;
  const float depth = glm::dot(away, seenFrom->Forward());
  // Testing depth first also keeps a zero vector from being normalized. A facing of 0.4 allows up
  // to about 66 degrees between the normal and the way to the eye.
  if (depth <= 0 || glm::dot(hit.normal, -glm::normalize(away)) < facing) return false;
  const Quat turn = seenFrom->Rotation();
  // The limits widen with depth: at 0.5 units a reach of 0.16 by 0.2 allows 0.08 across and 0.1
  // up.
  if (std::abs(glm::dot(away, turn * kRight)) > reach.x * depth ||
      std::abs(glm::dot(away, turn * kUp)) > reach.y * depth)
    return false;
  // The fur goes on around it, without a step: a ray that misses him, or meets an ear far behind, would take the
  // tool off the fur there.
  for (const Vec3& side : {kRight, -kRight, kUp, -kUp}) {
    const Vec3 beside = hit.point + turn * side * inside;
    const auto met = engine().physics().Raycast({eye, glm::normalize(beside - eye)}, kInfinity, layerMask);
    // Coat that curves away is accepted up to 0.034 from the expected point, with inside at 0.01.
    if (!met || glm::distance(met->point, beside) > kSightSlack + 3 * inside) return false;
  }
  return true;
}

void ObjectRandPosGenerator::Activate() {
  node().DestroyChildren();
  // InSight can only notice the face while its collider is on, so it stays enabled until the last
  // ray is cast.
  if (cover) cover->SetEnabled(true);
  numberOfPlates = 0;
  int skip = 0;
  const auto place = [&](const RaycastHit& hit, int r) {
    Node& clump = Prefab->Copy(node());
    clump.SetPosition(hit.point).SetRotation(LookRotation(hit.normal));
    clump.name = "Clump" + std::to_string(numberOfPlates++);
    auto& fur = clump.Require<FuurObject>();
    if (hasSubObjects && skip <= 0 && r < _percetageOfSubobject) fur.hasFlea = true;
    if (hasSubObjects2) {
      skip = -1;
      if (r < _percetageOfSubobject2) {
        fur.hasImportanZone = true;
        skip = kSkip;
      }
    } else {
      skip = 0;
    }
    // Done last, so that an inactive copy wakes with its pose and flags already set.
    clump.SetActive(true);
  };
  // The places the draw passed over, one of which takes a clump if the draw leaves him with none.
  std::vector<RaycastHit> passed;
  const int n = NumberOfRayXrow;
  const Vec3 forward = cam->Forward();
  for (int i = -n; i < n; ++i) {
    for (int j = -n; j < n; ++j) {
      // Offsets follow the world's x and y. With n at 5 and a rectSize of 1 they run from -1 to
      // 0.8 in steps of 0.2, which makes 100 rays.
      const Vec3 origin = cam->Position() + Vec3(i * rectSize.x / n, j * rectSize.y / n, 0);
      const auto hit = engine().physics().Raycast({origin, forward}, 1000, layerMask);
      if (!hit) continue;
      // One draw decides both place and flags. With the defaults, 70 passes the spot over, 40
      // places a plain clump, and 20 places one that also qualifies for a flag.
      const int r = _randomPositions ? random().Range(0, 100) : 0;
      if (hit->node->layer != animalLayer || !InSight(hit->point) || !InReach(*hit)) continue;
      if (r < _randomProbability) {
        place(*hit, r);
      } else {
        passed.push_back(*hit);
      }
    }
  }
  // A draw of 0 lies below any positive percentage, so this lone clump gets each kind that is
  // switched on.
  if (numberOfPlates == 0 && !passed.empty()) place(passed[random().Range(0, static_cast<int>(passed.size()))], 0);
  if (cover) cover->SetEnabled(false);
}

void ObjectRandPosGenerator::RegenerateSubObjectRandom() {
  if (!hasSubObjects) return;
  const auto redraw = [this](int chance, bool FuurObject::* flag) {
    int left = 0;
    for (FuurObject* clump : Clumps()) {
      // After a flagged clump left is 5, so the next five count it down to 0 and are skipped; the
      // sixth is drawn again.
      if (--left >= 0) continue;
      clump->*flag = random().Range(0, 100) < chance;
      if (clump->*flag) left = kSkip;
    }
  };
  // Each flag has its own pass and countdown, so one clump may end up with both.
  redraw(_percetageOfSubobject, &FuurObject::hasFlea);
  if (hasSubObjects2) redraw(_percetageOfSubobject2, &FuurObject::hasImportanZone);
}

// Has to run after Activate or RegenerateSubObjectRandom, as both set the flags anew. Clumps with
// fastDestroy are left out, since they would take a flea or zone away with them.
void ObjectRandPosGenerator::EnsureEveryKind() {
  std::vector<FuurObject*> staying = Clumps();
  std::erase_if(staying, [](const FuurObject* clump) { return clump->fastDestroy; });
  if (staying.empty()) return;
  for (bool FuurObject::* flag : {&FuurObject::hasFlea, &FuurObject::hasImportanZone}) {
    if (std::ranges::none_of(staying, [flag](const FuurObject* clump) { return clump->*flag; })) {
      staying[random().Range(0, static_cast<int>(staying.size()))]->*flag = true;
    }
  }
}

}  // namespace bawl
