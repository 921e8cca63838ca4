/*
 * Every active prop hears each touch and casts the ray for itself, then passes a hit on its own
 * node to its OnTouchThis.
 */
#include "home/props/interactable.h"

#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "home/directors/game_director.h"
#include "home/directors/home_director.h"

namespace bawl {

void Interactable::WhenActivated() { ListenWhileActive(EventsManager::OnTouchDown, &Interactable::OnTouchDown); }

void Interactable::OnTouchDown(const Ray& ray) {
  using enum Structs::MiniGames;
  const GameDirector& game = *GameDirector::instance;
  if (!game.homeReady && game.currentMinigame != Sculpture && game.currentMinigame != Party) return;
  // Each touch that gets this far replaces _hit, even with a miss, so an override of OnTouchThis
  // finds the present hit in it.
  _hit = engine().physics().Raycast(ray);
  if (_hit && _hit->node == &node()) OnTouchThis();
}

void Bathtub::OnTouchThis() { HomeDirector::instance->OnClickBath(); }

void Carriage::OnTouchThis() { HomeDirector::instance->OnClickSleep(); }

}  // namespace bawl
