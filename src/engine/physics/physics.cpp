/*
 * Answers ray casts and finds overlaps by going through the active colliders one by one, and steps
 * the rigid bodies in a Bullet world of their own. Each query asks a collider for its body, which
 * catches up with its node at that moment. Triggers work from memory: a listening collider keeps
 * the list of those it touched at its last report, and comparing it with the present list decides
 * between enter, stay and exit.
 */
#include "engine/physics/physics.h"

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/body.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace bawl {
namespace {

// Bullet reserves both pools up front, with thousands of entries by default, and turns to the heap
// when one runs out.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
  return info;
}

struct ContactFinder : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet may also report points that are close but still apart, with a positive distance.
    // Exactly touching counts as an overlap.
    found |= contact.getDistance() <= 0;
    return 0;
  }
  bool found = false;
};

bool Contains(const std::vector<Ref<Collider>>& list, const Ref<Collider>& collider) {
  return std::ranges::find(list, collider) != list.end();
}

}  // namespace

// A scene has a few dozen colliders, so they are tested pair by pair and the collision world itself stays empty. Only
// rigid bodies live in the dynamics world.
struct Physics::World {
  // Comes first because the dispatchers and worlds below keep a pointer to it: they are built
  // after it and destroyed before it.
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld collisions{&dispatcher, &broadphase, &configuration};
  btCollisionDispatcher bodyDispatcher{&configuration};
  btDbvtBroadphase bodyBroadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&bodyDispatcher, &bodyBroadphase, &solver, &configuration};
};

Physics::Physics() : world(std::make_unique<World>()) { world->dynamics.setGravity({0, kGravity, 0}); }

Physics::~Physics() = default;

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) const {
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) const {
  std::vector<RaycastHit> hits;
  for (const Ref<Collider>& collider : colliders) {
    // Checked first, so that colliders on other layers are not brought up to date for nothing.
    if (!(MaskOf(collider->node().layer) & layers)) continue;
    if (const auto hit = collider->body().Cast(ray, maxDistance)) {
      hits.push_back({collider, collider->node(), ray.At(hit->distance), hit->normal, hit->distance, hit->uv});
    }
  }
  // Raycast relies on this order when it takes the front as the nearest hit. Hits at equal
  // distances come in no particular order.
  std::ranges::sort(hits, {}, &RaycastHit::distance);
  return hits;
}

btDiscreteDynamicsWorld& Physics::Dynamics() { return world->dynamics; }

void Physics::Step(float seconds) {
  if (bodies.empty()) return;
  for (const Ref<RigidBody>& body : std::vector(bodies)) body->BeforeStep();
  // The engine's own fixed step, not Bullet's: no sub-steps, no interpolation.
  world->dynamics.stepSimulation(seconds, 0, seconds);
  for (const Ref<RigidBody>& body : std::vector(bodies)) {
    if (body) body->AfterStep();
  }
}

void Physics::ReportTriggers() {
  // Gathered first, since a handler may switch colliders on and off.
  std::vector<Ref<Collider>> listening;
  for (const Ref<Collider>& collider : colliders) {
    if (collider->onTriggerEnter.HasSubscribers() || collider->onTriggerStay.HasSubscribers() ||
        collider->onTriggerExit.HasSubscribers()) {
      listening.push_back(collider);
    }
  }
  for (const Ref<Collider>& collider : listening) {
    if (collider && collider->IsActive()) ReportTriggersOf(*collider);
  }
}

void Physics::ReportTriggersOf(Collider& collider) {
  std::vector<Ref<Collider>> now;
  for (const Ref<Collider>& other : colliders) {
    if (other != &collider && (collider.isTrigger || other->isTrigger) && Overlap(collider, *other))
      now.push_back(other);
  }
  // Stored before any handler runs. If a handler switches this collider off, its cleared list then
  // stays cleared.
  const std::vector<Ref<Collider>> before = std::exchange(collider.touching, now);
  const auto report = [&](Event<Collider&>& event, const Ref<Collider>& other) {
    if (collider.IsActive() && other && other->IsActive()) event.RaiseGuarded("a trigger", *other);
  };
  // With A and B before and B and C now, the reports are an exit for A, a stay for B and an enter
  // for C.
  for (const Ref<Collider>& other : before) {
    if (!Contains(now, other)) report(collider.onTriggerExit, other);
  }
  for (const Ref<Collider>& other : now) {
    report(Contains(before, other) ? collider.onTriggerStay : collider.onTriggerEnter, other);
  }
}

bool Physics::Overlap(Collider& a, Collider& b) {
  const Bounds first = a.WorldBounds();
  const Bounds second = b.WorldBounds();
  // Spares pairs whose boxes lie apart the costlier test. Boxes that merely touch go on to it.
  if (glm::any(glm::lessThan(first.max, second.min)) || glm::any(glm::lessThan(second.max, first.min))) return false;
  ContactFinder contacts;
  world->collisions.contactPairTest(&a.body().object(), &b.body().object(), contacts);
  return contacts.found;
}

}  // namespace bawl
