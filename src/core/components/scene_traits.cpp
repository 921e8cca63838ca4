/*
 * Each trait does its work in one step of its component's life: uniqueness is settled on waking,
 * before activation starts timers, sorting or listening.
 */
#include "core/components/scene_traits.h"

#include "core/events/events_manager.h"
#include "core/singleton/claim_instance.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace bawl {

Routine DestroyAfter::WaitAndDestroy() {
  co_await Seconds(time);
  node().Destroy();
}

void DestroyMeIfExist::WhenWoken() { ClaimInstance(instance, *this); }

void ItCanOnlyBeOne::WhenWoken() {
  // An `id` equal to Life() means that none has claimed the place yet.
  if (*id != Life()) return node().Destroy();
  id = node().life();
  // Under the persistent node, a change of scene does not take it along.
  node().SetParent(engine().scenes().Persistent());
}

void RendererSorting::Set() {
  // Replaces whatever was assigned to `renderer` beforehand.
  renderer = node().Require<Visual>();
  renderer->sortingLayer = sortingLayerID;
  renderer->sortingOrder = sortingOrder;
}

void Unparent::WhenActivated() { ListenWhileActive(EventsManager::OnLoadSceneProps, &Unparent::DoUnparent); }

void Unparent::DoUnparent() { node().SetParent(node().SceneRoot()); }

void DropdownSortingLayer::WhenStarted() { canvas->sortingLayer = layer; }

}  // namespace bawl
